#include "DRVMain.h"

#include "Conversions.h"
#include "DayText.h"
#include "ErrorBox.h"
#include "FormOrders.h"
#include "SheetClipboard.h"
#include "SheetPrinting.h"
#include "Startup.h"
#include "SystemPalette.h"
#include "TextFit.h"
#include "WindowPlace.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

namespace {
// A fixed frame with the system menu, minimise and close, but no maximise.
constexpr Qt::WindowFlags kWindowFlags =
    Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// A count is read from the field's text as it stands, typed or formatted.
int32_t CountOf(const TNumberEdit& field) {
    return conversions::ParseCount(field.text().toStdString());
}

// Disabled, and bound to a person's choice only: the case is shown, not chosen.
void ShowCase(QComboBox& box, int index, const char* text) {
    box.setCurrentIndex(index);
    box.setEditText(QString::fromUtf8(text));
    // Fitted afresh in the window's font.
    box.lineEdit()->setFont(QFont());
}

// Up to 2024 the housing note ran on over both lines, broken where the window's design broke it
// (at no width a rule could give); those rows keep their lines. From 2025 each note has a line.
constexpr CalendarDay kEachNoteItsLineFrom = {2025, 1, 1};
// Where the second line of those rows begins; a new row adds none.
constexpr const char* kSecondLinesUpTo2024[] = {
    "117/1995 Sb. ve znění",               // 2007
    "na základě nájemní smlouvy",          // 2008
    "Nezabavitelná částka",                // 2009 to 2021
    "1 120 Kč podle zákona",               // January to September 2022
    "podle zákona 17/2022 Sb. a polovina", // October to December 2022
    "ve znění NV 466/2022 Sb.;",           // 2023 and 2024
};

struct NoteLines {
    QString first;
    QString second;
};

NoteLines NoteLinesOf(const LawPeriod& period) {
    const QString housing = QString::fromUtf8(period.housingNote);
    if (period.first >= kEachNoteItsLineFrom) {
        return {housing, QString::fromUtf8(period.spouseNote)};
    }
    for (const char* second : kSecondLinesUpTo2024) {
        const qsizetype at = housing.indexOf(' ' + QString::fromUtf8(second));
        if (at >= 0) {
            return {housing.left(at), housing.mid(at + 1)};
        }
    }
    return {housing, QString()};
}
} // namespace

TFormMain::TFormMain(Clock today, QWidget* parent)
    : QWidget(parent, kWindowFlags), m_today(std::move(today)),
      m_startPeriod(PeriodInForceOn(CalendarDayOf(m_today()))) {
    setupUi(this);
    SystemPaletteFollower::Install(*this);
    m_spouseDescription = CHBWife->accessibleDescription();
    m_periodDescription = CBPeriod->accessibleDescription();
    FindResultFields();
    ListPeriods();
    UseWindowFontSize(*this);
    ShowPeriod(SelectedPeriod());
    FitTexts(*this);
    // Qt would give the first focus to the first focusable control in creation order.
    CHBWife->setFocus();
    CentreOnScreen();
    FormCreate();
}

// The calculator is a member, created with the window before any binding can fire.
void TFormMain::FormCreate() {
    m_calculate.SetSubsistence(SelectedPeriod().subsistence);
    // Changes the field's text, whose binding runs the first pass.
    ESubsistence->setValue(m_calculate.GetSubsistence());
}

// The recalculation pass: every input into the calculator, every result out, in a fixed order.
void TFormMain::Button1Click() {
    const LawPeriod& period = SelectedPeriod();
    // A typed subsistence is put back first, which runs one nested pass through its binding.
    ESubsistence->setValue(period.subsistence);
    const PassInputs inputs = ReadInputs(period);
    const PassResults results = RunPass(m_calculate, inputs);
    for (std::size_t result = 0; result < results.size(); ++result) {
        m_resultFields[result]->setValue(results[result]);
    }
    Q_EMIT passCompleted(results, inputs.netEarnings, period);
}

PassInputs TFormMain::ReadInputs(const LawPeriod& period) const {
    PassInputs in;
    in.period = &period;
    in.subsistence = period.subsistence;
    in.netEarnings = ENetEarnings->value();
    in.housing = {CBDomicial->currentIndex(), CBLiving->currentIndex(),
                  CBPersonInHome->currentIndex()};
    in.household = {CHBDeptor->isChecked(), CHBWife->isChecked(), CountOf(*ECountKids),
                    CountOf(*ECountPerson)};
    in.priorityTotal = EPriorityClaimAmount->value();
    in.otherTotal = ENoPriorityClaimAmount->value();
    return in;
}

// The description names the result each field shows.
void TFormMain::FindResultFields() {
    for (TNumberEdit* field : findChildren<TNumberEdit*>()) {
        const QByteArray name = field->property("result").toByteArray();
        const auto found = std::find(kPassResultNames.begin(), kPassResultNames.end(),
                                     std::string_view(name.constData(), name.size()));
        if (found != kPassResultNames.end()) {
            m_resultFields[found - kPassResultNames.begin()] = field;
        }
    }
    Q_ASSERT(std::find(m_resultFields.begin(), m_resultFields.end(), nullptr) ==
             m_resultFields.end());
}

// Newest first; the window opens on the law in force today.
void TFormMain::ListPeriods() {
    const QSignalBlocker blocker(CBPeriod);
    const auto periods = LawPeriods();
    for (auto period = periods.rbegin(); period != periods.rend(); ++period) {
        CBPeriod->addItem(QString::fromUtf8(period->label), DateOfDay(period->first));
    }
    CBPeriod->setCurrentIndex(CBPeriod->findData(DateOfDay(m_startPeriod.period.first)));
}

const LawPeriod& TFormMain::SelectedPeriod() const {
    const LawPeriod* period = LawPeriodOn(CalendarDayOf(CBPeriod->currentData().toDate()));
    return period != nullptr ? *period : DescribedPeriod();
}

void TFormMain::CBPeriodChange() {
    ShowPeriod(SelectedPeriod());
    FitCaptions(*this);
    Button1Click();
}

// A figure typed but not yet taken would not match the results: the field being edited takes
// its number first, as on leaving it, and the pass runs on it. A text that is no number is
// reported as on leaving the field, and nothing is copied or printed.
bool TFormMain::CommitFocusedField() {
    auto* field = qobject_cast<TNumberEdit*>(focusWidget());
    if (field == nullptr) {
        return true;
    }
    bool taken = false;
    RunReportingErrors(field, [&] {
        field->ExitStep();
        taken = true;
    });
    if (taken) {
        Button1Click();
    }
    return taken;
}

void TFormMain::CopyCalculation() {
    if (!CommitFocusedField()) {
        return;
    }
    CopySheet(Sheet());
}

void TFormMain::PrintCalculation() {
    if (CommitFocusedField()) {
        RunReportingErrors(this, [this] { PreviewSheet(Sheet(), this); });
    }
}

// Not modal: the orders window follows every pass from the one that makes it on.
TFormOrders& TFormMain::OrdersWindow() {
    if (m_orders == nullptr) {
        m_orders = new TFormOrders(m_today, this);
        connect(this, &TFormMain::passCompleted, m_orders, &TFormOrders::FollowPass);
        connect(&m_orders->Orders(), &TOrdersModel::ordersChanged, this,
                &TFormMain::ShowOrdersNote);
        Button1Click();
    }
    return *m_orders;
}

void TFormMain::ShowOrders() {
    OrdersWindow();
    if (!m_orders->isVisible()) {
        PlaceBeside(*m_orders, *this);
    }
    m_orders->show();
    m_orders->raise();
    m_orders->activateWindow();
}

// The split between the two totals is the window's own, as its description fixes it; the orders
// window splits by each order's kind and place, with rules two totals cannot hold (four orders,
// the payer's lump sum, debt relief). While orders are listed the two may differ: this says which
// to follow.
void TFormMain::ShowOrdersNote() { LabelOrdersNote->setVisible(m_orders->Orders().rowCount() > 0); }

CalculationSheet TFormMain::Sheet() const {
    CalculationSheet sheet;
    // The captions in the words of the law: OSŘ § 278 and 279, NV 595/2006 Sb. § 1, zákon
    // 110/2006 Sb. (životní minimum).
    sheet.sections = {
        SheetSectionOf(*Group1, {{ESubsistence, "Životní minimum jednotlivce"},
                                 {ESpendingOnLiving, "Normativní náklady na bydlení"},
                                 {ESubTotal},
                                 {EDeptor, "Nezabavitelná částka na dlužníka"},
                                 {CHBWife, "Vyživovaný manžel nebo manželka"},
                                 {EWife, "Nezabavitelná částka na manžela nebo manželku"},
                                 {ECountKids, "Počet vyživovaných dětí"},
                                 {EKids, "Nezabavitelná částka na vyživované děti"},
                                 {ECountPerson, "Počet ostatních vyživovaných osob"},
                                 {EPerson, "Nezabavitelná částka na ostatní vyživované osoby"},
                                 {ENCT, "Nezabavitelné částky celkem"}}),
        SheetSectionOf(*Group2, {{ENetEarnings},
                                 {ESubsistenceWithoutNCT, "Mzda bez základní částky"},
                                 {EFullConfiscate},
                                 {ERestOfSubsistence},
                                 {ETretRestOfSubsistence, "Z toho jedna třetina"},
                                 {EPriorityClaim, "Zabavitelné pro přednostní pohledávky"},
                                 {ENoPriorotyClaim, "Zabavitelné pro ostatní pohledávky"},
                                 {ENCFNetEarnings, "Zbývá po odečtení zabavitelných částek"}}),
        SheetSectionOf(*GroupBox3,
                       {{EPriorityClaimAmount, "Přednostní pohledávky celkem"},
                        {EPriorityClaimCover, "Srazit na přednostní pohledávky"},
                        {EPriorityClaimRest, "Z přednostních pohledávek zbývá zaplatit"},
                        {ENoPriorityClaimAmount, "Ostatní pohledávky celkem"},
                        {ENoPriorityClaimCover, "Srazit na ostatní pohledávky"},
                        {ENoPriorityClaimRest, "Z ostatních pohledávek zbývá zaplatit"},
                        {ENetEarningsTakeHome}}),
    };
    const LawPeriod& period = SelectedPeriod();
    sheet.period = QString::fromUtf8(period.label);
    sheet.acts = QString::fromUtf8(period.acts);
    sheet.footnotes = Footnotes();
    sheet.date = m_today();
    sheet.program = QApplication::applicationName() + ' ' + QApplication::applicationVersion();
    return sheet;
}

// Each figure under the caption a screen reader reads with it, without the colon, and under its
// caption in full; the spouse's box as ticked or not. The fields in Kč say so to a screen reader.
SheetSection TFormMain::SheetSectionOf(const QGroupBox& group,
                                       std::initializer_list<PageFigure> figures) const {
    SheetSection section{group.title(), {}};
    for (const auto& [figure, fullCaption] : figures) {
        const auto* box = qobject_cast<const QCheckBox*>(figure);
        const QString caption = box ? box->text() : figure->accessibleName();
        const QString value =
            box ? (box->isChecked() ? QStringLiteral("ano") : QStringLiteral("ne"))
                : static_cast<const TNumberEdit*>(figure)->text();
        section.lines.push_back({caption.endsWith(':') ? caption.chopped(1) : caption, value,
                                 QString::fromUtf8(fullCaption),
                                 figure->accessibleDescription() == QStringLiteral("Kč")});
    }
    return section;
}

// The notes as the window shows them, each after its marker.
QStringList TFormMain::Footnotes() const {
    QStringList notes{Label14->text() + ' ' + Label15->accessibleName()};
    if (LabelSpouseMarker->isVisibleTo(this)) {
        notes.append(LabelSpouseMarker->text() + ' ' + Label16->text());
    }
    for (const QLabel* note : {LabelLawNote, LabelOrdersNote}) {
        if (note->isVisibleTo(this)) {
            notes.append(note->text());
        }
    }
    return notes;
}

void TFormMain::ShowPeriod(const LawPeriod& period) {
    ShowHousingCase(period);
    ShowFootnote(period);
    ShowLawNote(period);
    LabelWifeMarker->setVisible(period.spouseOnlyWithPension);
    LabelSpouseMarker->setVisible(period.spouseOnlyWithPension);
    CHBWife->setAccessibleDescription(
        period.spouseOnlyWithPension ? QString::fromUtf8(period.spouseNote) : m_spouseDescription);
}

// Where the table does not reach today, the row standing in for today's law says so for as
// long as it is shown: on screen among the notes, and with the period list and the window to
// a screen reader.
void TFormMain::ShowLawNote(const LawPeriod& period) {
    const bool standsIn =
        m_startPeriod.reach != TableReach::Covers && &period == &m_startPeriod.period;
    const QString note = standsIn ? LawNote() : QString();
    LabelLawNote->setText(note);
    LabelLawNote->setFont(QFont());
    LabelLawNote->setVisible(standsIn);
    CBPeriod->setAccessibleDescription(standsIn ? note : m_periodDescription);
    setAccessibleDescription(note);
}

QString TFormMain::LawNote() const {
    const LawPeriod& period = m_startPeriod.period;
    const QDate today = m_today();
    if (m_startPeriod.reach == TableReach::EndsBefore) {
        return QStringLiteral("Pozor: částky pro výplaty v roce %1 program ještě nemá, výpočet "
                              "používá částky pro výplaty v roce %2.")
            .arg(today.year())
            .arg(period.first.year);
    }
    return QStringLiteral("Pozor: datum v počítači (%1) je před rokem %2, od kterého program "
                          "částky má; výpočet používá částky období „%3“.")
        .arg(DateText(today))
        .arg(period.first.year)
        .arg(QString::fromUtf8(period.label));
}

void TFormMain::ShowHousingCase(const LawPeriod& period) {
    ShowCase(*CBDomicial, period.referenceCase.domicile, period.referenceCaseTexts.domicile);
    ShowCase(*CBLiving, period.referenceCase.living, period.referenceCaseTexts.living);
    ShowCase(*CBPersonInHome, period.referenceCase.persons, period.referenceCaseTexts.persons);
}

// The housing note is also what the three lists say to a screen reader, which reads the second
// line only where it is a note of its own.
void TFormMain::ShowFootnote(const LawPeriod& period) {
    const QString housingNote = QString::fromUtf8(period.housingNote);
    const QString spouseNote = QString::fromUtf8(period.spouseNote);
    const NoteLines lines = NoteLinesOf(period);
    Label15->setText(lines.first);
    Label15->setAccessibleName(housingNote);
    Label16->setText(lines.second);
    Label16->setProperty("accessibleHidden", spouseNote.isEmpty());
    Label16->setAccessibleName(spouseNote);
    for (QLabel* line : {Label15, Label16}) {
        line->setFont(QFont());
    }
    for (QComboBox* box : {CBDomicial, CBLiving, CBPersonInHome}) {
        box->setAccessibleDescription(housingNote);
    }
}

// The style draws the focus frame only once the keyboard has moved the focus, and showing a
// window forgets that it had; a user who starts typing must see where the keys go from the
// first paint.
void TFormMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    setAttribute(Qt::WA_KeyboardFocusChange);
}

// A window larger than the screen (a small one at a large scale) keeps its title bar on it:
// there the frame, not the client area, goes to the screen's edge.
void TFormMain::CentreOnScreen() {
    const QRect available = screen()->availableGeometry();
    const QRect centred = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), available);
    if (available.contains(centred)) {
        setGeometry(centred);
    } else {
        move(std::max(centred.left(), available.left()), std::max(centred.top(), available.top()));
    }
}

// The font is whatever the system had nearest to Tahoma.
void FitTexts(QWidget& window) {
    FitCaptions(window);
    for (TNumberEdit* field : window.findChildren<TNumberEdit*>()) {
        FitLineEdit(*field, field->LongestText());
    }
}
