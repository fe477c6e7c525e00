/*
 * Qt Test suite that checks what the accessibility layer reports for ordinary widgets: roles,
 * states, names, caption relations, mnemonics, character rectangles, selection, editing, actions
 * and modal message boxes. initTestCase calls InstallAccessibility once, before any window exists.
 * After that, init builds a fresh TestWindow before each test and cleanup destroys it, so no test
 * sees another's changes. Interface fetches a widget's accessible interface, and NamesOf turns a
 * relation into sorted object names so results can be compared as plain string lists.
 */
#include "Accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {
QAccessibleInterface* Interface(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// Keeps the object name of each target of the relation, duplicates included. The list is sorted so
// that a comparison does not depend on the order in which the interface reports relations.
QStringList NamesOf(const QAccessibleInterface* accessible, QAccessible::Relation relation) {
    QStringList names;
    for (const auto& [target, kind] : accessible->relations(relation)) {
        names.append(target->object()->objectName());
    }
    names.sort();
    return names;
}

// A window as the window description builds one: a group box with captions, a row and a
// column heading over a grid cell, fields, a check box, a combo box and a footnote marker.
struct TestWindow {
    QWidget window;
    QFrame* panel = new QFrame(&window);
    QGroupBox* group = new QGroupBox(QStringLiteral("Skupina"), panel);
    QLabel* caption = new QLabel(QStringLiteral("Částka:"), group);
    QLineEdit* input = new QLineEdit(group);
    QLabel* row = new QLabel(QStringLiteral("Řádek:"), group);
    QLabel* column = new QLabel(QStringLiteral("Sloupec:"), group);
    QLineEdit* cell = new QLineEdit(group);
    QCheckBox* check = new QCheckBox(QStringLiteral("Zaškrtni:"), group);
    QComboBox* combo = new QComboBox(group);
    QLabel* marker = new QLabel(QStringLiteral("*"), group);

    // Gives every child of the group a name made of its class name and its vertical offset, in
    // creation order. So caption becomes QLabel0, input QLineEdit25, row QLabel50 and column
    // QLabel75. The names must differ, because relations are compared by object name.
    TestWindow() {
        int top = 0;
        for (QObject* child : group->children()) {
            auto* widget = static_cast<QWidget*>(child);
            widget->setObjectName(QString::fromLatin1(widget->metaObject()->className()) +
                                  QString::number(top));
            // Stacks the children 25 pixels apart, each 21 pixels high, so no two controls
            // overlap.
            widget->setGeometry(10, 20 + top, 160, 21);
            top += 25;
        }
        // Named after the loop, because the group is not its own child. The caption tests expect
        // this name among the Label relations of input and cell.
        group->setObjectName(QStringLiteral("group"));
        window.resize(300, 320);
        panel->setGeometry(window.rect());
        group->setGeometry(5, 5, 280, 300);
        // The buddy is what makes caption label input in both directions in captionRelations.
        caption->setBuddy(input);
        cell->setReadOnly(true);
        // Names the row and column headings by object name, which is why the naming loop above
        // must run first.
        cell->setProperty("labelledBy", QStringList{row->objectName(), column->objectName()});
        combo->addItems({QStringLiteral("první"), QStringLiteral("druhá")});
        combo->setAccessibleName(QStringLiteral("Výběr:"));
        // Index 1 makes the combo's Value "druhá" in namesAreTheControlsOwn.
        combo->setCurrentIndex(1);
        // Through this property the marker is expected to report the invisible state in
        // hiddenLabelIsNotShowing.
        marker->setProperty("accessibleHidden", true);
        window.show();
        // On failure QVERIFY records it and returns from the constructor, leaving a window that
        // was never exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    // The control a table of cases names.
    QWidget* Control(const QString& name) const {
        // A name missing from this table yields nullptr from QHash::value. The data tables use
        // only these five keys.
        const QHash<QString, QWidget*> controls = {{QStringLiteral("combo"), combo},
                                                   {QStringLiteral("check"), check},
                                                   {QStringLiteral("input"), input},
                                                   {QStringLiteral("caption"), caption},
                                                   {QStringLiteral("row"), row}};
        return controls.value(name);
    }
};
} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { InstallAccessibility(); }
    // Built anew for each test function and each data row, so changed texts, states and geometry
    // never carry over.
    void init() { m_window = std::make_unique<TestWindow>(); }
    void cleanup() { m_window.reset(); }

    void rolesOfWindowAndContainers();
    void fieldStates_data();
    void fieldStates();
    void disabledControlsAreNotFocusable_data();
    void disabledControlsAreNotFocusable();
    void captionRelations();
    void namesAreTheControlsOwn();
    void mnemonicMarkIsNotRead_data();
    void mnemonicMarkIsNotRead();
    void hiddenLabelIsNotShowing();
    void characterRectsFollowTheAlignment_data();
    void characterRectsFollowTheAlignment();
    void selectionThroughTheInterface();
    void editingThroughTheInterface();
    void toggleActionTicksTheBox();
    void errorBoxIsModal();

private:
    std::unique_ptr<TestWindow> m_window;
};

void AccessibilityTest::rolesOfWindowAndContainers() {
    QCOMPARE(Interface(&m_window->window)->role(), QAccessible::Window);
    QCOMPARE(Interface(m_window->panel)->role(), QAccessible::Pane);
    // A label is a frame too, but no pane.
    QCOMPARE(Interface(m_window->caption)->role(), QAccessible::StaticText);
    QCOMPARE(Interface(m_window->combo)->role(), QAccessible::ComboBox);
    QCOMPARE(Interface(m_window->check)->role(), QAccessible::CheckBox);
}

// Both read-only and disabled make a field non-editable. The disabled row keeps readOnly false, so
// it still expects an editable-text interface.
void AccessibilityTest::fieldStates_data() {
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("editable");
    QTest::addRow("writable") << false << true << true;
    QTest::addRow("read-only") << true << true << false;
    QTest::addRow("disabled") << false << false << false;
}

void AccessibilityTest::fieldStates() {
    QFETCH(bool, readOnly);
    QFETCH(bool, enabled);
    QFETCH(bool, editable);
    m_window->input->setReadOnly(readOnly);
    m_window->input->setEnabled(enabled);
    QAccessibleInterface* field = Interface(m_window->input);
    QCOMPARE(bool(field->state().editable), editable);
    QCOMPARE(bool(field->state().readOnly), readOnly);
    // Whether the editable-text interface is offered follows readOnly alone, not enabled.
    QCOMPARE(field->editableTextInterface() != nullptr, !readOnly);
    QVERIFY(field->textInterface());
}

void AccessibilityTest::disabledControlsAreNotFocusable_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("enabled");
    // Makes six rows, an enabled and a disabled one for each of the three controls.
    for (const char* name : {"combo", "check", "input"}) {
        QTest::addRow("%s enabled", name) << QString::fromLatin1(name) << true;
        QTest::addRow("%s disabled", name) << QString::fromLatin1(name) << false;
    }
}

void AccessibilityTest::disabledControlsAreNotFocusable() {
    QFETCH(QString, control);
    QFETCH(bool, enabled);
    QWidget* widget = m_window->Control(control);
    // Setting a focus policy first means only the disabled state can remove the focusable flag.
    widget->setFocusPolicy(Qt::ClickFocus);
    widget->setEnabled(enabled);
    QCOMPARE(bool(Interface(widget)->state().focusable), enabled);
}

void AccessibilityTest::captionRelations() {
    TestWindow& w = *m_window;
    // The enclosing group counts as a caption of the field, alongside its buddy label.
    QStringList inputCaptions{w.caption->objectName(), w.group->objectName()};
    inputCaptions.sort();
    QCOMPARE(NamesOf(Interface(w.input), QAccessible::Label), inputCaptions);
    QStringList cellCaptions{w.row->objectName(), w.column->objectName(), w.group->objectName()};
    cellCaptions.sort();
    QCOMPARE(NamesOf(Interface(w.cell), QAccessible::Label), cellCaptions);
    // row labels only the cell, through the labelledBy list, and nothing else.
    QCOMPARE(NamesOf(Interface(w.row), QAccessible::Labelled), QStringList{w.cell->objectName()});
    QCOMPARE(NamesOf(Interface(w.caption), QAccessible::Labelled),
             QStringList{w.input->objectName()});
}

void AccessibilityTest::namesAreTheControlsOwn() {
    TestWindow& w = *m_window;
    // Qt would name them after the group box.
    QCOMPARE(Interface(w.check)->text(QAccessible::Name), QStringLiteral("Zaškrtni:"));
    QCOMPARE(Interface(w.row)->text(QAccessible::Name), QStringLiteral("Řádek:"));
    QCOMPARE(Interface(w.combo)->text(QAccessible::Name), QStringLiteral("Výběr:"));
    // The Value of a combo box is the text of its current item.
    QCOMPARE(Interface(w.combo)->text(QAccessible::Value), QStringLiteral("druhá"));
    w.cell->setText(QStringLiteral("12,50"));
    QCOMPARE(Interface(w.cell)->text(QAccessible::Value), QStringLiteral("12,50"));
}

void AccessibilityTest::mnemonicMarkIsNotRead_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    // The check box's toggle, bound to its mnemonic.
    QTest::addColumn<QString>("keys");
    QTest::addRow("check box, first letter") << "check"
                                             << "&Oddlužení"
                                             << "Oddlužení"
                                             << "Alt+O";
    QTest::addRow("check box, inner letter") << "check"
                                             << "Výjimka pro &důchodce"
                                             << "Výjimka pro důchodce"
                                             << "Alt+D";
    // A doubled mark shows one literal ampersand and binds no key.
    QTest::addRow("check box, doubled mark") << "check"
                                             << "Ano && ne"
                                             << "Ano & ne"
                                             << "";
    QTest::addRow("check box, no mnemonic") << "check"
                                            << "Zaškrtni:"
                                            << "Zaškrtni:"
                                            << "";
    QTest::addRow("label with a buddy") << "caption"
                                        << "&Exekuce:"
                                        << "Exekuce:"
                                        << "";
    // Without a buddy the label shows the mark as it is.
    QTest::addRow("label without a buddy") << "row"
                                           << "A & B"
                                           << "A & B"
                                           << "";
}

void AccessibilityTest::mnemonicMarkIsNotRead() {
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(QString, keys);
    QWidget* widget = m_window->Control(control);
    // Only the check box rows are caught here. Every other row in the table names a label, which
    // the static_cast relies on.
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        box->setText(text);
    } else {
        static_cast<QLabel*>(widget)->setText(text);
    }
    // QTEST compares against the "name" column without a QFETCH for it.
    QTEST(Interface(widget)->text(QAccessible::Name), "name");
    QCOMPARE(Interface(widget)->actionInterface()->keyBindingsForAction(
                 QAccessibleActionInterface::toggleAction()),
             keys.isEmpty() ? QStringList() : QStringList{keys});
}

void AccessibilityTest::hiddenLabelIsNotShowing() {
    QVERIFY(Interface(m_window->marker)->state().invisible);
    QVERIFY(!Interface(m_window->caption)->state().invisible);
}

void AccessibilityTest::characterRectsFollowTheAlignment_data() {
    QTest::addColumn<int>("alignment");
    QTest::addRow("left") << int(Qt::AlignLeft);
    QTest::addRow("centre") << int(Qt::AlignHCenter);
    QTest::addRow("right") << int(Qt::AlignRight);
}

// Each character's rectangle lies where the field draws it: its centre lies between the
// cursor positions before and after that character, and the text keeps to the aligned edge.
void AccessibilityTest::characterRectsFollowTheAlignment() {
    QFETCH(int, alignment);
    QLineEdit* field = m_window->input;
    // Vertical centring stays fixed, so only the horizontal alignment differs between rows.
    field->setAlignment(Qt::Alignment(alignment) | Qt::AlignVCenter);
    field->setText(QStringLiteral("31 260,75"));
    // The field places its text, and so its positions, when it paints.
    field->repaint();
    QAccessibleTextInterface* text = Interface(field)->textInterface();
    // Held in global coordinates, because characterRect reports screen coordinates.
    const QRect fieldRect(field->mapToGlobal(QPoint(0, 0)), field->size());
    for (int offset = 0; offset < text->characterCount(); ++offset) {
        const QRect character = text->characterRect(offset);
        QVERIFY2(fieldRect.contains(character), qPrintable(QString::number(offset)));
        // The cursor goes to the nearer edge of the character under the point.
        const int atCentre = text->offsetAtPoint(character.center());
        QVERIFY2(atCentre == offset || atCentre == offset + 1, qPrintable(QString::number(offset)));
    }
    // The offset just past the last character has no rectangle and gives an empty QRect.
    QCOMPARE(text->characterRect(text->characterCount()), QRect());
    // The gaps between the text and each edge of the field. Left-aligned text has a small textLeft
    // and a large textRight. Right alignment reverses them, and centred text leaves them within 2
    // pixels of each other to allow for rounding.
    const int textLeft = text->characterRect(0).left() - fieldRect.left();
    const int textRight =
        fieldRect.right() - text->characterRect(text->characterCount() - 1).right();
    if (alignment == Qt::AlignLeft) {
        QVERIFY(textLeft < textRight);
    } else if (alignment == Qt::AlignRight) {
        QVERIFY(textRight < textLeft);
    } else {
        QVERIFY(qAbs(textLeft - textRight) <= 2);
    }
}

void AccessibilityTest::selectionThroughTheInterface() {
    QLineEdit* field = m_window->input;
    field->setText(QStringLiteral("4187,33"));
    QAccessibleTextInterface* text = Interface(field)->textInterface();
    QCOMPARE(text->selectionCount(), 0);
    // The end offset is exclusive. On "4187,33", offsets 2 to 5 select the characters at 2, 3 and
    // 4, which are "87,".
    text->setSelection(0, 2, 5);
    QCOMPARE(field->selectedText(), QStringLiteral("87,"));
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(start, 2);
    QCOMPARE(end, 5);
    QCOMPARE(text->text(start, end), QStringLiteral("87,"));
    // Removing selection 0 empties the list again, so the count falls back to zero.
    text->removeSelection(0);
    QCOMPARE(text->selectionCount(), 0);
    text->setCursorPosition(3);
    QCOMPARE(field->cursorPosition(), 3);
}

void AccessibilityTest::editingThroughTheInterface() {
    QLineEdit* field = m_window->input;
    field->setText(QStringLiteral("100,00"));
    QAccessibleEditableTextInterface* editing = Interface(field)->editableTextInterface();
    // On "100,00", replacing offsets 0 to 3 swaps "100" for "25". Inserting "1" at 0 then gives
    // "125,00", and deleting offsets 3 to 6 drops ",00".
    editing->replaceText(0, 3, QStringLiteral("25"));
    QCOMPARE(field->text(), QStringLiteral("25,00"));
    editing->insertText(0, QStringLiteral("1"));
    QCOMPARE(field->text(), QStringLiteral("125,00"));
    editing->deleteText(3, 6);
    QCOMPARE(field->text(), QStringLiteral("125"));
}

void AccessibilityTest::toggleActionTicksTheBox() {
    QAccessibleActionInterface* actions = Interface(m_window->check)->actionInterface();
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    // The box starts unchecked, since TestWindow never checks it, so one toggle must tick it.
    actions->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(m_window->check->isChecked());
    QVERIFY(Interface(m_window->check)->state().checked);
    // The same action interface is asked again. Once the box is disabled, toggle is no longer
    // listed.
    m_window->check->setEnabled(false);
    QVERIFY(!actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
}

void AccessibilityTest::errorBoxIsModal() {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Titulek"), QStringLiteral("Zpráva."),
                    QMessageBox::Ok, &m_window->window);
    bool modal = false;
    QAccessible::Role role = QAccessible::NoRole;
    // exec runs its own event loop, so the zero-delay timer queued before it fires inside that
    // loop while the box is shown. It reads the state and role, then accepts so that exec returns.
    // The captures by reference are valid because box and both variables outlive exec.
    QTimer::singleShot(0, &box, [&] {
        modal = Interface(&box)->state().modal;
        role = Interface(&box)->role();
        box.accept();
    });
    box.exec();
    QVERIFY(modal);
    // A Critical message box is expected to report the AlertMessage role.
    QCOMPARE(role, QAccessible::AlertMessage);
}

// QTEST_MAIN creates the QApplication that the widgets need and runs every private slot in order.
QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
