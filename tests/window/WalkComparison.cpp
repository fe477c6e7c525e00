#include "Walk.h"

#include "XKeyboard.h"

#include "Conversions.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>

#include <algorithm>

namespace walk {
bool Walk::Settled() {
    return !QApplication::activeModalWidget() && ui::FocusedName() == ExpectedFocus();
}

std::optional<QString> Walk::Compare() {
    // The window gets the keyboard back from a closed box through the window system.
    if (!Settled()) {
        // On X Qt may take no window for active once a popup has closed, later than the check
        // there.
        if (m_popupClosed && xkeys::OnXServer() && QApplication::activeWindow() != ActiveWindow()) {
            Activate(ActiveWindow());
        }
        WaitUntil([this] { return Settled(); });
    }
    m_popupClosed = false;
    QStringList differences;
    const auto differ = [&](const QString& what, const QString& shown, const QString& expected) {
        if (shown != expected) {
            differences
                << QStringLiteral("%1 is \"%2\", expected \"%3\"").arg(what, shown, expected);
        }
    };
    // The focus in the window that has the keyboard, and where it stays in the other.
    differ("the focus", ui::FocusedName(), ExpectedFocus());
    if (m_model.OrdersActive()) {
        const QWidget* focus = m_window->focusWidget();
        differ("the main window's focus", focus ? focus->objectName() : QString(), m_model.Focus());
    }
    for (const WindowModel::Field& expected : m_model.Fields()) {
        const TNumberEdit* field = FieldWidget(expected.name);
        const QString name = QLatin1String(expected.name);
        differ(name, field->text(), expected.text);
        if (field->value() != expected.value) {
            differences << QStringLiteral("%1 holds %2, expected %3")
                               .arg(name,
                                    QString::fromStdString(
                                        conversions::FormatFixed(field->value(), 18, 6, ",")),
                                    QString::fromStdString(
                                        conversions::FormatFixed(expected.value, 18, 6, ",")));
        }
        differ(name + " cursor", QString::number(field->cursorPosition()),
               QString::number(expected.cursor));
        differ(name + " selection", field->selectedText(), expected.Selected());
    }
    differ("CHBWife",
           qobject_cast<QCheckBox*>(Control(*m_window, "CHBWife"))->isChecked() ? "on" : "off",
           m_model.SpouseTicked() ? "on" : "off");
    differ("CBPeriod", TextOf(*m_window, "CBPeriod"), m_model.PeriodText());
    const HousingCaseTexts texts = m_model.CaseTexts();
    differ("CBDomicial", TextOf(*m_window, "CBDomicial"), QString::fromUtf8(texts.domicile));
    differ("CBLiving", TextOf(*m_window, "CBLiving"), QString::fromUtf8(texts.living));
    differ("CBPersonInHome", TextOf(*m_window, "CBPersonInHome"), QString::fromUtf8(texts.persons));
    differ("the clipboard", QGuiApplication::clipboard()->text(), m_model.Clipboard());
    const bool ordersListed = m_model.Orders() && m_model.Orders()->RowCount() > 0;
    differ("the note on the orders' split",
           m_window->LabelOrdersNote->isVisibleTo(m_window.get()) ? "shown" : "hidden",
           ordersListed ? "shown" : "hidden");

    CompareOrders(differences);

    QStringList shown;
    for (; m_boxesCompared < m_boxes.Seen().size(); ++m_boxesCompared) {
        const ui::SeenBox& box = m_boxes.Seen()[m_boxesCompared];
        shown << box.text;
        if (box.caption != QLatin1String("Valmor software - Sekvora") ||
            box.icon != QMessageBox::Critical || box.buttonCount != 1) {
            differences
                << QStringLiteral("the box \"%1\" is captioned \"%2\"").arg(box.text, box.caption);
        }
    }
    QStringList expectedBoxes = m_model.TakeBoxes();
    if (m_model.Orders()) {
        expectedBoxes << m_model.Orders()->TakeBoxes();
    }
    differ("the error boxes", shown.join(" | "), expectedBoxes.join(" | "));
    if (differences.isEmpty()) {
        return std::nullopt;
    }
    return differences.join("; ");
}

// The orders window's rows with every computed cell, its current cell and focus, the split's
// figures, its notes and the three boxes.
void Walk::CompareOrders(QStringList& differences) {
    OrdersWindowModel* expected = m_model.Orders();
    TFormOrders* window = OrdersWindow();
    if (!expected) {
        if (window) {
            differences << QStringLiteral("an orders window is open");
        }
        return;
    }
    if (!window || !window->isVisible()) {
        differences << QStringLiteral("no orders window is shown");
        return;
    }
    const auto differ = [&](const QString& what, const QString& shown, const QString& wanted) {
        if (shown != wanted) {
            differences
                << QStringLiteral("orders: %1 is \"%2\", expected \"%3\"").arg(what, shown, wanted);
        }
    };
    const auto checks = [&] {
        for (int box = 0; box < OrdersWindowModel::BoxCount; ++box) {
            const auto* check = window->findChild<QCheckBox*>(
                OrdersWindowModel::BoxName(OrdersWindowModel::Box(box)));
            if (check->isChecked() != expected->Checked(OrdersWindowModel::Box(box))) {
                return false;
            }
        }
        return true;
    };
    // A mnemonic clicks its box after a moment.
    if (!checks()) {
        WaitUntil(checks);
    }
    if (!m_model.OrdersActive()) {
        const QWidget* focus = window->focusWidget();
        differ("the focus", focus ? focus->objectName() : QString(), expected->Focus());
    }
    const QAbstractItemModel& rows = *window->TableOrders->model();
    differ("the number of rows", QString::number(rows.rowCount()),
           QString::number(expected->RowCount()));
    for (int row = 0; row < std::min(rows.rowCount(), expected->RowCount()); ++row) {
        for (int column = 0; column < OrdersWindowModel::Columns; ++column) {
            differ(QStringLiteral("row %1, %2").arg(row + 1).arg(kColumnCaptions[column]),
                   rows.index(row, column).data().toString(), expected->Text(row, column));
        }
    }
    const QModelIndex current = window->TableOrders->currentIndex();
    differ("the current cell",
           current.isValid() ? QStringLiteral("%1, %2").arg(current.row() + 1).arg(current.column())
                             : QString(),
           expected->CurrentRow() >= 0 ? QStringLiteral("%1, %2")
                                             .arg(expected->CurrentRow() + 1)
                                             .arg(expected->CurrentColumn())
                                       : QString());
    differ("ESplitDeducted", window->ESplitDeducted->text(), expected->DeductedText());
    differ("ESplitEmployerFee", window->ESplitEmployerFee->text(), expected->EmployerFeeText());
    differ("ESplitAdministrator", window->ESplitAdministrator->text(),
           expected->AdministratorText());
    differ("ESplitDebtorKeeps", window->ESplitDebtorKeeps->text(), expected->DebtorKeepsText());
    differ("the rules", window->LabelRules->text(), expected->RulesText());
    differ("the paste's counts", window->LabelPasted->text(), expected->PastedText());
    differ("LabelPass", window->LabelPass->text(), expected->PassText());
    differ("the maintenance note",
           window->LabelMaintenanceNote->isVisibleTo(window) ? "shown" : "hidden",
           expected->MaintenanceNoteShown() ? "shown" : "hidden");
    for (int box = 0; box < OrdersWindowModel::BoxCount; ++box) {
        const auto which = OrdersWindowModel::Box(box);
        const auto* check = window->findChild<QCheckBox*>(OrdersWindowModel::BoxName(which));
        const auto state = [](bool checked, bool enabled) {
            return QStringLiteral("%1, %2").arg(checked ? "on" : "off",
                                                enabled ? "enabled" : "disabled");
        };
        differ(OrdersWindowModel::BoxName(which), state(check->isChecked(), check->isEnabled()),
               state(expected->Checked(which), expected->Enabled(which)));
    }
    return;
}
} // namespace walk
