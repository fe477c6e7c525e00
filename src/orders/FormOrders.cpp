#include "FormOrders.h"

#include "AmountText.h"
#include "ErrorBox.h"
#include "OrderChecks.h"
#include "SheetClipboard.h"
#include "SheetPrinting.h"
#include "Startup.h"
#include "SystemPalette.h"
#include "TextFit.h"
#include "WindowPlace.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>
#include <numeric>

namespace {
// Whether any order of the list is of the kind.
bool AnyOf(const TOrdersModel& orders, OrderKind kind) {
    for (int row = 0; row < orders.rowCount(); ++row) {
        if (orders.Row(row).kind == kind) {
            return true;
        }
    }
    return false;
}

// A box that does not apply is off, so that what it shows is what the split takes.
void Offer(QCheckBox& box, bool offered) {
    if (!offered) {
        box.setChecked(false);
    }
    box.setEnabled(offered);
}

// As wide as the longest number the field can hold, beside its cursor.
void FitToLongestNumber(TNumberEdit& field) {
    const int margins = field.width() - LineEditTextArea(field, field.rect()).width();
    field.setMinimumWidth(field.fontMetrics().horizontalAdvance(field.LongestText()) + 1 + margins);
}

// The note on each rule the split can apply, in the order the notes list them.
struct RuleNote {
    SplitRule rule;
    const char* text;
};

constexpr RuleNote kRuleNotes[] = {
    {SplitRule::DebtRelief, "oddlužení: vše, co lze srazit pro přednostní pohledávky, jde "
                            "insolvenčnímu správci; exekuce se nesrážejí"},
    {SplitRule::OrderOfClaims, "1. třetina všem pohledávkám podle pořadí doručení; 2. třetina "
                               "napřed běžnému výživnému, pak dlužnému, pak ostatním přednostním "
                               "pohledávkám podle pořadí"},
    {SplitRule::FourOrders, "4 a více exekucí: obě třetiny i pro nepřednostní pohledávky"},
    {SplitRule::FourOrdersDeclared, "dlužník má nejméně 4 exekuce (i u jiných plátců): obě "
                                    "třetiny i pro nepřednostní pohledávky"},
    {SplitRule::PensionException, "výjimka pro důchodce: 2. třetina jen přednostním pohledávkám "
                                  "i při 4 a více exekucích"},
    {SplitRule::AboveTheLimit, "část nad limitem se sráží celá, podle pořadí doručení"},
    {SplitRule::EmployerFee, "paušální náhrada plátci z 1. třetiny, před věřiteli"},
};

QString WithoutColon(const QString& caption) {
    return caption.endsWith(u':') ? caption.chopped(1) : caption;
}

// The rows as the split takes them, the first place first.
std::vector<int> RowsByPlace(const TOrdersModel& orders) {
    std::vector<int> rows(static_cast<size_t>(orders.rowCount()));
    std::iota(rows.begin(), rows.end(), 0);
    std::stable_sort(rows.begin(), rows.end(), [&orders](int one, int other) {
        return orders.PlaceOf(one) < orders.PlaceOf(other);
    });
    return rows;
}
} // namespace

TFormOrders::TFormOrders(Clock today, QWidget* parent)
    : QWidget(parent, Qt::Window), m_today(std::move(today)) {
    setupUi(this);
    UseWindowFontSize(*this);
    KeepLinesApart(*this);
    TableOrders->SetOrders(&m_orders);
    TableOrders->SetClock(m_today);
    // Both keys that redo elsewhere; a layout holds one shortcut an action.
    ARedo->setShortcuts({ARedo->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(&m_orders, &TOrdersModel::ordersChanged, this, &TFormOrders::Recalculate);
    connect(TableOrders, &TOrdersTable::pasted, this, [this](const QString& report) {
        LabelPasted->setText(report);
        LabelPasted->show();
        GrowToFit();
    });
    // Columns take their new widths after the change that needs them; the creditors' column
    // follows the window's width too.
    connect(TableOrders->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column) {
                if (column != TOrdersModel::Creditor) {
                    GrowToFit();
                }
            });
    SystemPaletteFollower::Install(*this);
    FitFieldWidths();
    ShowOptions();
}

void TFormOrders::FollowPass(const PassResults& results, Amount netEarnings,
                             const LawPeriod& period) {
    m_parts = SeizablePartsOf(results, netEarnings);
    m_period = &period;
    LabelPass->setText(QStringLiteral("Období: %1, čistá mzda: %2 (z hlavního okna)")
                           .arg(QString::fromUtf8(period.label), AmountText(netEarnings)));
    ShowOptions();
}

// The lump sum is offered from 2022 and not in debt relief; the pension exception and the four
// orders declared only where the four-orders rule is in force, and not in debt relief either.
void TFormOrders::ShowOptions() {
    const bool insolvency = CHBInsolvency->isChecked();
    {
        const QSignalBlocker feeBlocker(CHBEmployerFee);
        const QSignalBlocker pensionBlocker(CHBPensionException);
        const QSignalBlocker fourOrdersBlocker(CHBFourOrders);
        Offer(*CHBEmployerFee, m_period->employerFeeOffered && !insolvency);
        Offer(*CHBPensionException, m_period->fourOrdersRule && !insolvency);
        Offer(*CHBFourOrders, m_period->fourOrdersRule && !insolvency);
    }
    Recalculate();
}

SplitOptions TFormOrders::Options() const {
    return {.insolvency = CHBInsolvency->isChecked(),
            .pensionException = CHBPensionException->isChecked(),
            .employerFee = CHBEmployerFee->isChecked(),
            .atLeastFourOrders = CHBFourOrders->isChecked()};
}

void TFormOrders::Recalculate() {
    const std::vector<EnforcementOrder> orders = m_orders.Orders();
    m_split = SplitDeduction(*m_period, m_parts, orders, Options());
    m_orders.ShowSplit(m_split.orders);
    LabelMaintenanceNote->setVisible(AnyOf(m_orders, OrderKind::Maintenance));
    ShowDoubts();
    ShowSummary();
}

void TFormOrders::ShowDoubts() {
    m_orders.SetToday(m_today());
    const QStringList lines = DoubtLines(m_orders.Rows(), m_today());
    LabelDoubts->setText(QStringLiteral("Zkontrolujte:\n") + lines.join(u'\n'));
    LabelDoubts->setVisible(!lines.isEmpty());
}

void TFormOrders::ShowSummary() {
    ESplitDeducted->setValue(m_split.deducted);
    ESplitEmployerFee->setValue(m_split.employerFee);
    ESplitAdministrator->setValue(m_split.toAdministrator);
    ESplitDebtorKeeps->setValue(m_split.debtorKeeps);
    LabelRules->setText(RulesText());
    GrowToFit();
}

// A longer name or note needs more room: the window grows to show every column and every line
// of its notes whole, as far as its screen allows (beyond that its contents scroll). It never
// shrinks under the clerk's hands, and stays as narrow or low as the clerk made it until its
// contents need more room than before.
void TFormOrders::GrowToFit() {
    const QMargins margins = OrdersContent->layout()->contentsMargins();
    const QSize wanted = WholeContentsSize(
        *this, *OrdersScroll, TableOrders->WholeWidth() + margins.left() + margins.right());
    if (wanted == m_wanted) {
        return;
    }
    m_wanted = wanted;
    GrowToShow(*this, *OrdersScroll, wanted);
}

// Which rules of the split applied this month, one a line.
QString TFormOrders::RulesText() const {
    QStringList rules;
    for (const RuleNote& note : kRuleNotes) {
        if (m_split.rules.contains(note.rule)) {
            rules << QString::fromUtf8(note.text);
        }
    }
    return rules.join(u'\n');
}

void TFormOrders::CopyOrders() {
    if (!TableOrders->CommitEditor()) {
        return;
    }
    CopySheet(Sheet());
}

void TFormOrders::PrintOrders() {
    if (TableOrders->CommitEditor()) {
        RunReportingErrors(this, [this] { PreviewSheet(Sheet(), this); });
    }
}

TableSheet TFormOrders::Sheet() const {
    TableSheet sheet;
    sheet.title = windowTitle();
    for (int column = 0; column < TOrdersModel::Columns; ++column) {
        const bool amounts = TOrdersModel::IsAmount(column);
        sheet.columns.push_back(
            {TOrdersModel::Caption(column), amounts || column == TOrdersModel::Place, amounts});
    }
    for (const int row : RowsByPlace(m_orders)) {
        QStringList cells;
        for (int column = 0; column < TOrdersModel::Columns; ++column) {
            cells << m_orders.Text(row, column);
        }
        sheet.rows.push_back(cells);
    }
    sheet.summary.push_back(
        {QStringLiteral("Čistá mzda"), AmountText(m_parts.netEarnings), QString(), true});
    for (const TNumberEdit* field :
         {ESplitDeducted, ESplitEmployerFee, ESplitAdministrator, ESplitDebtorKeeps}) {
        sheet.summary.push_back(
            {WithoutColon(field->accessibleName()), field->text(), QString(), true});
    }
    sheet.period = QString::fromUtf8(m_period->label);
    sheet.acts = QString::fromUtf8(m_period->acts);
    sheet.notes = LabelRules->text().split(u'\n');
    if (LabelMaintenanceNote->isVisibleTo(this)) {
        sheet.notes << LabelMaintenanceNote->text();
    }
    if (LabelDoubts->isVisibleTo(this)) {
        sheet.notes << LabelDoubts->text().split(u'\n');
    }
    sheet.date = m_today();
    sheet.program = QApplication::applicationName() + ' ' + QApplication::applicationVersion();
    return sheet;
}

void TFormOrders::FitFieldWidths() {
    for (TNumberEdit* field : findChildren<TNumberEdit*>()) {
        FitToLongestNumber(*field);
    }
}
