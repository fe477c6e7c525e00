#include "DRVMain.h"
#include "ShownText.h"
#include "Startup.h"
#include "WindowTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>

#include <cstddef>

namespace {
// Colours as the window shows them; the system ones are whatever the style provides.
enum class Colour { PaleBlue, DarkBlue, Black, ButtonFace, WindowBase, WindowText };

QColor ExpectedColour(Colour colour) {
    const QPalette system = QApplication::palette();
    switch (colour) {
    case Colour::PaleBlue:
        return {221, 237, 253};
    case Colour::DarkBlue:
        return {51, 48, 120};
    case Colour::Black:
        return {0, 0, 0};
    case Colour::ButtonFace:
        return system.color(QPalette::Active, QPalette::Window);
    case Colour::WindowBase:
        return system.color(QPalette::Active, QPalette::Base);
    case Colour::WindowText:
        return system.color(QPalette::Active, QPalette::WindowText);
    }
    return {};
}

QString KindOf(const QObject* object) {
    return QString::fromLatin1(object->metaObject()->className());
}

QColor ShownColour(const QWidget* widget, QPalette::ColorRole role) {
    return widget->palette().color(QPalette::Active, role);
}

struct ContainerRow {
    const char* name;
    const char* kind;
    const char* parent;
    QRect geometry;
    const char* title;
    bool paintsOwnBackground;
    Colour background;
    Colour text;
};

// clang-format off
const ContainerRow kContainers[] = {
    {"Panel1", "QFrame", "FormMain", {0, 0, 742, 601}, "", false, Colour::ButtonFace,
     Colour::WindowText},
    {"Panel3", "QFrame", "Panel1", {1, 1, 740, 598}, "", true, Colour::PaleBlue, Colour::DarkBlue},
    {"Group1", "QGroupBox", "Panel3", {14, 13, 710, 170}, "Parametry", true, Colour::PaleBlue,
     Colour::DarkBlue},
    {"Group2", "QGroupBox", "Panel3", {14, 201, 710, 144}, "Rozklad mzdy", true, Colour::PaleBlue,
     Colour::DarkBlue},
    {"GroupBox3", "QGroupBox", "Panel3", {14, 359, 710, 140}, "Srážky", false, Colour::PaleBlue,
     Colour::DarkBlue},
    {"GroupBox1", "QGroupBox", "Panel3", {14, 513, 710, 70}, "Poznámky", false, Colour::PaleBlue,
     Colour::DarkBlue},
};
// clang-format on

// A caption label ends at its x, beside its field; any other label starts there.
enum class Edge { Right, Left };

struct LabelRow {
    const char* name;
    const char* parent;
    Edge edge;
    int x;
    int y;
    const char* text;
    bool visible;
    Colour colour;
    const char* buddy;
};

constexpr Edge R = Edge::Right;
constexpr Edge L = Edge::Left;

// clang-format off
const LabelRow kLabels[] = {
    {"Label2", "FormMain", L, 421, 551, "Zbývá z čisté mzdy:", true, Colour::WindowText, ""},
    {"Label1", "Group1", R, 145, 27, "Životní minimum:", true, Colour::Black, "ESubsistence"},
    {"LabelDomicial", "Group1", R, 145, 54, "Bydliště:", true, Colour::Black, "CBDomicial"},
    {"Label7", "Group1", L, 318, 57, "*", true, Colour::DarkBlue, ""},
    {"LabelTypeLiving", "Group1", R, 145, 81, "Typ bydlení:", true, Colour::Black, "CBLiving"},
    {"Label11", "Group1", L, 318, 83, "*", true, Colour::DarkBlue, ""},
    {"LCountKids", "Group1", R, 480, 81, "Vyživ děti:", true, Colour::Black, "ECountKids"},
    {"LPersonInHome", "Group1", R, 145, 108, "Osob v domácnosti:", true, Colour::Black,
     "CBPersonInHome"},
    {"Label12", "Group1", L, 318, 110, "*", true, Colour::DarkBlue, ""},
    // Shown for the periods in which a spouse counts only with a pension.
    {"LabelWifeMarker", "Group1", L, 654, 55, "**", false, Colour::DarkBlue, ""},
    {"LCountPerson", "Group1", R, 480, 108, "Ostatní vyživ. osoby:", true, Colour::Black,
     "ECountPerson"},
    {"LabelSpendingOnLiving", "Group1", R, 145, 135, "Náklady na bydlení:", true, Colour::Black,
     "ESpendingOnLiving"},
    {"LNCT", "Group1", R, 480, 135, "Nezabav. částky celkem:", true, Colour::Black, "ENCT"},
    {"Label13", "Group1", L, 31, 161, "", true, Colour::DarkBlue, ""},
    {"LabelSubTotal", "Group1", R, 145, 161, "Mezisoučet:", false, Colour::Black, "ESubTotal"},
    {"LabelNetEarnings", "Group2", R, 145, 27, "Čistá mzda:", true, Colour::Black,
     "ENetEarnings"},
    {"LabelPeriod", "Group2", R, 480, 27, "&Období:", true, Colour::Black, "CBPeriod"},
    {"LRestOfSubsistence", "Group2", R, 480, 25, "Zbývá z čisté mzdy:", false, Colour::Black,
     "ERestOfSubsistence"},
    {"LPriorityClaim", "Group2", R, 145, 54, "Zabavitelné přednostní:", true, Colour::Black,
     "EPriorityClaim"},
    {"LFullConfiscate", "Group2", R, 480, 52, "Plně zabavitelná část:", false, Colour::Black,
     "EFullConfiscate"},
    {"LOtherClaim", "Group2", R, 145, 81, "Zabavitelné ostatní:", true, Colour::Black,
     "ENoPriorotyClaim"},
    {"LSubsistenceWithoutNCT", "Group2", R, 480, 79, "Mzda bez zakl. č.:", false, Colour::Black,
     "ESubsistenceWithoutNCT"},
    {"Label5", "Group2", R, 145, 108, "Zbývá:", true, Colour::Black, "ENCFNetEarnings"},
    {"LTretRestOfSubsistence", "Group2", R, 480, 106, "Z toho 1/3:", false, Colour::Black,
     "ETretRestOfSubsistence"},
    {"Label3", "GroupBox3", L, 160, 25, "Celkové pohledávky:", true, Colour::Black, ""},
    {"Label4", "GroupBox3", L, 327, 25, "Srazit:", true, Colour::Black, ""},
    {"Label6", "GroupBox3", L, 495, 25, "Zbývá zaplatit:", true, Colour::Black, ""},
    {"Label8", "GroupBox3", R, 145, 47, "Přednostní:", true, Colour::Black,
     "EPriorityClaimAmount"},
    {"Label9", "GroupBox3", R, 145, 74, "Ostatní:", true, Colour::Black, "ENoPriorityClaimAmount"},
    {"Label10", "GroupBox3", R, 314, 101, "Čistá mzda po srážkách:", true, Colour::Black,
     "ENetEarningsTakeHome"},
    {"Label14", "GroupBox1", L, 8, 22, "*", true, Colour::DarkBlue, ""},
    {"LabelSpouseMarker", "GroupBox1", L, 4, 39, "**", false, Colour::DarkBlue, ""},
    {"Label15", "GroupBox1", L, 19, 20,
     "Podle nařízení vlády 595/2006 Sb. § 1 odst. 1 se částka normativních nákladů na bydlení "
     "pro jednu osobu stanoví pro byt užívaný",
     true, Colour::DarkBlue, ""},
    {"Label16", "GroupBox1", L, 19, 37,
     "na základě nájemní smlouvy v obci od  50 000 do 99 999 obyvatel.", true, Colour::DarkBlue,
     ""},
    // Shown only where the table of the law does not reach the day the window opens on.
    {"LabelLawNote", "GroupBox1", L, 19, 54, "", false, Colour::DarkBlue, ""},
    // Shown while the orders window lists orders.
    {"LabelOrdersNote", "GroupBox3", L, 19, 123,
     "Rozdělení podle dvou součtů je jen odhad; srážky podle jednotlivých exekucí ukazuje okno "
     "Věřitelé.",
     false, Colour::DarkBlue, ""},
};
// clang-format on

struct FieldStyle {
    bool readOnly;
    Qt::FocusPolicy focus;
    int digits;
    int decimals;
    TNumberType numberType;
    Colour background;
    Colour text;
};

const FieldStyle kOutput{
    true, Qt::ClickFocus, 16, 2, TNumberEdit::ntReal, Colour::PaleBlue, Colour::DarkBlue};
const FieldStyle kAmountInput{
    false, Qt::StrongFocus, 16, 2, TNumberEdit::ntReal, Colour::WindowBase, Colour::Black};
const FieldStyle kCountInput{
    false, Qt::StrongFocus, 2, 0, TNumberEdit::ntInteger, Colour::WindowBase, Colour::Black};
const FieldStyle kSubsistence{
    false, Qt::ClickFocus, 4, 2, TNumberEdit::ntReal, Colour::PaleBlue, Colour::DarkBlue};

struct FieldRow {
    const char* name;
    const char* parent;
    QRect geometry;
    const FieldStyle& style;
    bool visible;
    const char* accessibleName;
};

// clang-format off
const FieldRow kFields[] = {
    {"ESubsistence", "Group1", {159, 24, 155, 21}, kSubsistence, true, "Životní minimum:"},
    {"EDeptor", "Group1", {524, 24, 126, 21}, kOutput, true, "Jednotlivec (dlužník), částka"},
    {"EWife", "Group1", {524, 51, 126, 21}, kOutput, true, "Vyživ. manžel/ka, částka"},
    {"ECountKids", "Group1", {495, 78, 21, 21}, kCountInput, true, "Vyživ děti:"},
    {"EKids", "Group1", {524, 78, 126, 21}, kOutput, true, "Vyživ děti, částka"},
    {"ECountPerson", "Group1", {495, 105, 21, 21}, kCountInput, true, "Ostatní vyživ. osoby:"},
    {"EPerson", "Group1", {524, 105, 126, 21}, kOutput, true,
     "Ostatní vyživ. osoby, částka"},
    {"ESpendingOnLiving", "Group1", {159, 132, 155, 21}, kOutput, true, "Náklady na bydlení:"},
    {"ENCT", "Group1", {495, 132, 155, 21}, kOutput, true, "Nezabav. částky celkem:"},
    {"ESubTotal", "Group1", {159, 158, 155, 21}, kOutput, false, "Mezisoučet:"},
    {"ENetEarnings", "Group2", {160, 24, 155, 21}, kAmountInput, true, "Čistá mzda:"},
    {"ERestOfSubsistence", "Group2", {495, 22, 155, 21}, kOutput, false, "Zbývá z čisté mzdy:"},
    {"EPriorityClaim", "Group2", {160, 51, 155, 21}, kOutput, true, "Zabavitelné přednostní:"},
    {"EFullConfiscate", "Group2", {495, 49, 155, 21}, kOutput, false, "Plně zabavitelná část:"},
    {"ENoPriorotyClaim", "Group2", {160, 78, 155, 21}, kOutput, true, "Zabavitelné ostatní:"},
    {"ESubsistenceWithoutNCT", "Group2", {495, 76, 155, 21}, kOutput, false,
     "Mzda bez zakl. č.:"},
    {"ENCFNetEarnings", "Group2", {160, 105, 155, 21}, kOutput, true, "Zbývá:"},
    {"ETretRestOfSubsistence", "Group2", {495, 103, 155, 21}, kOutput, false, "Z toho 1/3:"},
    {"EPriorityClaimAmount", "GroupBox3", {159, 44, 155, 21}, kAmountInput, true,
     "Přednostní, Celkové pohledávky"},
    {"EPriorityClaimCover", "GroupBox3", {327, 44, 155, 21}, kOutput, true,
     "Přednostní, Srazit"},
    {"EPriorityClaimRest", "GroupBox3", {495, 44, 155, 21}, kOutput, true,
     "Přednostní, Zbývá zaplatit"},
    {"ENoPriorityClaimAmount", "GroupBox3", {159, 71, 155, 21}, kAmountInput, true,
     "Ostatní, Celkové pohledávky"},
    {"ENoPriorityClaimCover", "GroupBox3", {327, 71, 155, 21}, kOutput, true, "Ostatní, Srazit"},
    {"ENoPriorityClaimRest", "GroupBox3", {495, 71, 155, 21}, kOutput, true,
     "Ostatní, Zbývá zaplatit"},
    {"ENetEarningsTakeHome", "GroupBox3", {327, 98, 155, 21}, kOutput, true,
     "Čistá mzda po srážkách:"},
};
// clang-format on

// Every period of the law's table by its label, newest first.
QStringList PeriodLabelsNewestFirst() {
    QStringList labels;
    for (const LawPeriod& period : LawPeriods()) {
        labels.prepend(QString::fromUtf8(period.label));
    }
    return labels;
}

struct ComboRow {
    const char* name;
    const char* parent;
    // The fixed housing case is shown in disabled editable boxes; the period is chosen.
    bool chosen;
    QRect geometry;
    QStringList items;
    int currentIndex;
    const char* currentText;
    const char* accessibleName;
};

// clang-format off
const ComboRow kCombos[] = {
    {"CBDomicial",
     "Group1",
     false,
     {159, 51, 155, 21},
     {"Praha", "nad 100 tis. obyvatel", "50 000 - 99 999 obyvatel", "10 000 - 49 999 obyvatel",
      "do 9 999 obyvatel"},
     2,
     "50 000 - 99 999 obyvatel",
     "Bydliště:"},
    {"CBLiving",
     "Group1",
     false,
     {159, 78, 155, 21},
     {"družstevní byt a byt ve vlastnictví", "nájemní byt"},
     1,
     "nájemní byt",
     "Typ bydlení:"},
    {"CBPersonInHome",
     "Group1",
     false,
     {159, 105, 155, 21},
     {"1", "2", "3", "4 a více"},
     0,
     "1",
     "Osob v domácnosti:"},
    {"CBPeriod",
     "Group2",
     true,
     {495, 24, 155, 21},
     PeriodLabelsNewestFirst(),
     int(PeriodLabelsNewestFirst().indexOf("mzda za 2008")),
     "mzda za 2008",
     "Období:"},
};
// clang-format on

struct CheckRow {
    const char* name;
    QRect geometry;
    const char* text;
    bool checked;
    bool enabled;
    Qt::FocusPolicy focus;
    Colour colour;
};

// clang-format off
const CheckRow kChecks[] = {
    {"CHBDeptor", {379, 26, 137, 17}, "Jednotlivec (dlužník):", true, false, Qt::ClickFocus,
     Colour::Black},
    {"CHBWife", {396, 53, 120, 17}, "Vyživ. manžel/ka:", false, true, Qt::StrongFocus,
     Colour::DarkBlue},
};
// clang-format on

struct ButtonRow {
    const char* name;
    const char* parent;
    QRect geometry;
    const char* text;
    // The window's shortcut for the same action; none where the mnemonic alone opens a window.
    const char* shortcut;
};

// In the empty right half of "Rozklad mzdy", beside the rows at y 51, 78 and 105; the debtors'
// book in the empty corner of "Srážky", beside the net wage taken home.
const ButtonRow kButtons[] = {
    {"BOrders", "Group2", {495, 50, 155, 23}, "&Věřitelé…", ""},
    {"BCopyCalculation", "Group2", {495, 77, 155, 23}, "&Kopírovat výpočet", "Ctrl+Shift+C"},
    {"BPrint", "Group2", {495, 104, 155, 23}, "&Tisk…", "Ctrl+P"},
    {"BDebtors", "GroupBox3", {495, 97, 155, 23}, "&Dlužníci…", ""},
};

template <typename Row, std::size_t N> void AddRows(const Row (&rows)[N]) {
    QTest::addColumn<int>("row");
    for (std::size_t index = 0; index < N; ++index) {
        QTest::newRow(rows[index].name) << int(index);
    }
}

template <typename Row, std::size_t N>
void CollectNames(const Row (&rows)[N], QSet<QString>& names) {
    for (const Row& row : rows) {
        names.insert(QString::fromLatin1(row.name));
    }
}

// Qt's own helper widgets (a combo box's editor and list) carry no name or a qt_ one.
bool IsComponent(const QWidget* widget) {
    const QString name = widget->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

bool IsField(const QWidget* widget) {
    return widget->inherits("TNumberEdit") || widget->inherits("TRvComboBox") ||
           widget->inherits("TRvCheckBox");
}

// Without the Tahoma-compatible font Qt falls back to the system sans.
bool UsesFallbackFont() { return qEnvironmentVariableIsSet("SEKVORA_FALLBACK_FONT"); }

QString ScreenshotName(const QWidget& window) {
    const int dpi = qRound(96 * window.devicePixelRatioF());
    const QString font = UsesFallbackFont() ? QStringLiteral("fallback-") : QString();
    return QStringLiteral("window-%1%2dpi.png").arg(font).arg(dpi);
}

int CountPixels(const QImage& image, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixelColor(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

// What each kind of control must show whole.
enum class Shown { LabelText, GroupTitle, ComboText, CheckText, ButtonText, LongestNumber };

// The widest text a field can come to show: all its digits nines, then its decimals after the
// Czech decimal comma.
QString LongestNumber(const TNumberEdit& field) {
    QString text(field.digits(), QLatin1Char('9'));
    if (field.numberType() == TNumberEdit::ntReal) {
        text += QLatin1Char(',') + QString(field.decimals(), QLatin1Char('0'));
    }
    return text;
}

ShownText InRoom(const QWidget& widget, Shown shown) {
    switch (shown) {
    case Shown::LabelText:
        return InLabel(static_cast<const QLabel&>(widget));
    case Shown::GroupTitle:
        return InGroupTitle(static_cast<const QGroupBox&>(widget));
    case Shown::ComboText: {
        const auto& combo = static_cast<const QComboBox&>(widget);
        return combo.isEditable() ? InLineEdit(*combo.lineEdit(), combo.currentText())
                                  : WidestItemInList(combo);
    }
    case Shown::CheckText:
        return InCheckBox(static_cast<const QCheckBox&>(widget));
    case Shown::ButtonText:
        return InPushButton(static_cast<const QPushButton&>(widget));
    case Shown::LongestNumber: {
        const auto& field = static_cast<const TNumberEdit&>(widget);
        return InLineEdit(field, LongestNumber(field));
    }
    }
    return {};
}

// The widget that draws the text: an editable combo box draws it in its editor.
const QWidget& Drawing(const QWidget& widget) {
    const auto* combo = qobject_cast<const QComboBox*>(&widget);
    return combo && combo->isEditable() ? *combo->lineEdit() : widget;
}

// A note is whole, and above the frame's bottom line of its group.
void CheckNoteFits(const QLabel& note) {
    const ShownText text = InLabel(note);
    QVERIFY(!text.text.isEmpty());
    QVERIFY2(text.FitsIn(text.font),
             qPrintable(QStringLiteral("needs %1 px, has %2 px").arg(text.Width()).arg(text.room)));
    const auto* group = static_cast<const QGroupBox*>(note.parentWidget());
    QStyleOptionGroupBox option;
    option.initFrom(group);
    const QRect frame = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                       QStyle::SC_GroupBoxFrame, group);
    QVERIFY(note.geometry().bottom() < frame.bottom());
}

template <typename Widget> void AddShownRows(const QWidget& window, Shown shown) {
    for (const Widget* widget : window.findChildren<Widget*>()) {
        QTest::newRow(qPrintable(widget->objectName())) << widget->objectName() << int(shown);
    }
}
} // namespace

class LayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void buildsWithoutWarnings();
    void everyComponentIsListed();
    void containers_data() { AddRows(kContainers); }
    void containers();
    void panelFrames();
    void labels_data() { AddRows(kLabels); }
    void labels();
    void labelTwoLiesUnderPanel1();
    void fields_data() { AddRows(kFields); }
    void fields();
    void comboBoxes_data() { AddRows(kCombos); }
    void comboBoxes();
    void checkBoxes_data() { AddRows(kChecks); }
    void buttons_data() { AddRows(kButtons); }
    void buttons();
    void lawNoteFits_data();
    void lawNoteFits();
    void ordersNoteFits();
    void checkBoxes();
    void windowSettings();
    void windowFont();
    void captionFits_data();
    void captionFits();
    void ownFontOnlyWhereNeeded();
    void noLabelOverlapsAField_data();
    void noLabelOverlapsAField();
    void centredWhenShown();
    void screenshot();

private:
    template <typename Widget = QWidget> Widget* Component(const char* name) const;
    void CheckPlace(const QWidget* widget, const char* parent) const;

    TFormMain m_window{On(kDayIn2008)};
};

template <typename Widget> Widget* LayoutTest::Component(const char* name) const {
    return m_window.findChild<Widget*>(QString::fromLatin1(name));
}

void LayoutTest::CheckPlace(const QWidget* widget, const char* parent) const {
    QVERIFY(widget->parentWidget());
    QCOMPARE(widget->parentWidget()->objectName(), QString::fromLatin1(parent));
}

void LayoutTest::buildsWithoutWarnings() {
    // A binding to a signal or slot that does not exist is only a warning at run time.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    TFormMain window(On(kDayIn2008));
    QCOMPARE(window.objectName(), QStringLiteral("FormMain"));
}

void LayoutTest::everyComponentIsListed() {
    QSet<QString> listed;
    CollectNames(kContainers, listed);
    CollectNames(kLabels, listed);
    CollectNames(kFields, listed);
    CollectNames(kCombos, listed);
    CollectNames(kChecks, listed);
    CollectNames(kButtons, listed);
    QCOMPARE(listed.size(), 77);

    QSet<QString> named;
    for (const QWidget* widget : m_window.findChildren<QWidget*>()) {
        if (IsComponent(widget)) {
            named.insert(widget->objectName());
        }
    }
    QCOMPARE(named, listed);
}

void LayoutTest::containers() {
    QFETCH(int, row);
    const ContainerRow& expected = kContainers[row];
    QWidget* widget = Component(expected.name);
    QVERIFY(widget);
    QCOMPARE(KindOf(widget), QLatin1String(expected.kind));
    CheckPlace(widget, expected.parent);
    QCOMPARE(widget->geometry(), expected.geometry);
    if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        QCOMPARE(group->title(), QString::fromUtf8(expected.title));
    }
    QCOMPARE(widget->autoFillBackground(), expected.paintsOwnBackground);
    QCOMPARE(ShownColour(widget, QPalette::Window), ExpectedColour(expected.background));
    QCOMPARE(ShownColour(widget, QPalette::WindowText), ExpectedColour(expected.text));
    QVERIFY(widget->isVisibleTo(&m_window));
    QVERIFY(widget->isEnabled());
    QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
}

void LayoutTest::panelFrames() {
    auto* panel1 = Component<QFrame>("Panel1");
    auto* panel3 = Component<QFrame>("Panel3");
    QVERIFY(panel1 && panel3);
    QCOMPARE(panel1->frameShape(), QFrame::Panel);
    QCOMPARE(panel1->frameShadow(), QFrame::Raised);
    QCOMPARE(panel1->lineWidth(), 1);
    QCOMPARE(panel1->contentsRect(), QRect(1, 1, 740, 599));
    QCOMPARE(panel3->frameShape(), QFrame::NoFrame);
}

void LayoutTest::labels() {
    QFETCH(int, row);
    const LabelRow& expected = kLabels[row];
    auto* label = Component<QLabel>(expected.name);
    QVERIFY(label);
    QCOMPARE(KindOf(label), QLatin1String("QLabel"));
    CheckPlace(label, expected.parent);
    const QRect geometry = label->geometry();
    if (expected.edge == Edge::Right) {
        QCOMPARE(geometry.x() + geometry.width(), expected.x);
        QCOMPARE(label->alignment(), Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    } else {
        QCOMPARE(geometry.x(), expected.x);
        QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    }
    QCOMPARE(geometry.y(), expected.y);
    QCOMPARE(geometry.height(), 13);
    QCOMPARE(label->text(), QString::fromUtf8(expected.text));
    QCOMPARE(label->isVisibleTo(&m_window), expected.visible);
    QCOMPARE(ShownColour(label, QPalette::WindowText), ExpectedColour(expected.colour));
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    const QString buddy = label->buddy() ? label->buddy()->objectName() : QString();
    QCOMPARE(buddy, QString::fromLatin1(expected.buddy));
}

void LayoutTest::labelTwoLiesUnderPanel1() {
    auto* label2 = Component("Label2");
    auto* panel1 = Component("Panel1");
    QVERIFY(label2 && panel1);
    const QObjectList& stack = m_window.children();
    QVERIFY(stack.indexOf(label2) < stack.indexOf(panel1));
    QVERIFY(panel1->geometry().contains(label2->geometry()));
}

void LayoutTest::fields() {
    QFETCH(int, row);
    const FieldRow& expected = kFields[row];
    auto* field = Component<TNumberEdit>(expected.name);
    QVERIFY(field);
    QCOMPARE(KindOf(field), QLatin1String("TNumberEdit"));
    CheckPlace(field, expected.parent);
    QCOMPARE(field->geometry(), expected.geometry);
    QCOMPARE(field->isVisibleTo(&m_window), expected.visible);
    QVERIFY(field->isEnabled());
    QCOMPARE(field->isReadOnly(), expected.style.readOnly);
    QCOMPARE(field->focusPolicy(), expected.style.focus);
    QCOMPARE(int(field->digits()), expected.style.digits);
    QCOMPARE(int(field->decimals()), expected.style.decimals);
    QCOMPARE(field->numberType(), expected.style.numberType);
    QCOMPARE(field->alignment() & Qt::AlignHorizontal_Mask, Qt::Alignment(Qt::AlignRight));
    QCOMPARE(ShownColour(field, QPalette::Base), ExpectedColour(expected.style.background));
    QCOMPARE(ShownColour(field, QPalette::Text), ExpectedColour(expected.style.text));
    QCOMPARE(field->accessibleName(), QString::fromUtf8(expected.accessibleName));
}

void LayoutTest::comboBoxes() {
    QFETCH(int, row);
    const ComboRow& expected = kCombos[row];
    auto* combo = Component<QComboBox>(expected.name);
    QVERIFY(combo);
    QCOMPARE(KindOf(combo), QLatin1String("TRvComboBox"));
    CheckPlace(combo, expected.parent);
    QCOMPARE(combo->geometry(), expected.geometry);
    QStringList items;
    for (int index = 0; index < combo->count(); ++index) {
        items << combo->itemText(index);
    }
    QCOMPARE(items, expected.items);
    QCOMPARE(combo->currentIndex(), expected.currentIndex);
    QCOMPARE(combo->currentText(), QString::fromUtf8(expected.currentText));
    QCOMPARE(combo->isEditable(), !expected.chosen);
    QVERIFY(combo->isVisibleTo(&m_window));
    QCOMPARE(combo->isEnabled(), expected.chosen);
    QCOMPARE(combo->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(ShownColour(combo, QPalette::Text), ExpectedColour(Colour::Black));
    QCOMPARE(combo->accessibleName(), QString::fromUtf8(expected.accessibleName));
}

void LayoutTest::checkBoxes() {
    QFETCH(int, row);
    const CheckRow& expected = kChecks[row];
    auto* box = Component<QCheckBox>(expected.name);
    QVERIFY(box);
    QCOMPARE(KindOf(box), QLatin1String("TRvCheckBox"));
    CheckPlace(box, "Group1");
    QCOMPARE(box->geometry(), expected.geometry);
    QCOMPARE(box->text(), QString::fromUtf8(expected.text));
    QCOMPARE(box->isChecked(), expected.checked);
    QCOMPARE(box->isEnabled(), expected.enabled);
    QVERIFY(box->isVisibleTo(&m_window));
    QCOMPARE(box->focusPolicy(), expected.focus);
    QCOMPARE(ShownColour(box, QPalette::WindowText), ExpectedColour(expected.colour));

    // The caption stands left of the box, and the box ends at the box's right edge (x 516).
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator =
        box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    const QRect caption = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    QCOMPARE(box->x() + indicator.x() + indicator.width(), 516);
    QVERIFY(caption.x() + caption.width() <= indicator.x());
}

// Beside the fields, overlapping none that shows, and no focus stop: only the mouse, the
// mnemonic and the window's shortcut reach them.
void LayoutTest::buttons() {
    QFETCH(int, row);
    const ButtonRow& expected = kButtons[row];
    auto* button = Component<QPushButton>(expected.name);
    QVERIFY(button);
    CheckPlace(button, expected.parent);
    QCOMPARE(button->geometry(), expected.geometry);
    QCOMPARE(button->text(), QString::fromUtf8(expected.text));
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    QVERIFY(button->isVisibleTo(&m_window) && button->isEnabled());
    QVERIFY(!button->accessibleDescription().isEmpty());
    for (const QWidget* sibling :
         button->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (sibling != button && sibling->isVisibleTo(&m_window)) {
            QVERIFY2(!button->geometry().intersects(sibling->geometry()),
                     qPrintable(sibling->objectName()));
        }
    }
    const QKeySequence shortcut(QString::fromLatin1(expected.shortcut));
    if (shortcut.isEmpty()) {
        return;
    }
    const QList<QAction*> actions = m_window.actions();
    QVERIFY(std::any_of(actions.begin(), actions.end(),
                        [&](const QAction* action) { return action->shortcut() == shortcut; }));
}

void LayoutTest::lawNoteFits_data() {
    QTest::addColumn<QDate>("today");
    QTest::newRow("past the newest row") << DateOf(DayPastTheTable());
    QTest::newRow("before the oldest row") << QDate(2006, 12, 31);
}

// The note that the table does not reach today is whole in either font, at every scale.
void LayoutTest::lawNoteFits() {
    QFETCH(QDate, today);
    TFormMain window(On(today));
    const auto* note = window.findChild<QLabel*>(QStringLiteral("LabelLawNote"));
    QVERIFY(note->isVisibleTo(&window));
    CheckNoteFits(*note);
}

// So is the note on the orders window's split, under the deductions it is about.
void LayoutTest::ordersNoteFits() { CheckNoteFits(*Component<QLabel>("LabelOrdersNote")); }

void LayoutTest::windowSettings() {
    QCOMPARE(m_window.windowTitle(), QStringLiteral("Valmor software - Sekvora"));
    QVERIFY(m_window.isWindow());
    QCOMPARE(m_window.size(), QSize(742, 601));
    QCOMPARE(m_window.minimumSize(), QSize(742, 601));
    QCOMPARE(m_window.maximumSize(), QSize(742, 601));
    const Qt::WindowFlags flags = m_window.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
}

void LayoutTest::windowFont() {
    const QFont font = m_window.font();
    QCOMPARE(font.pixelSize(), 11);
    // The caption checks below run once with the Tahoma-compatible font of fonts-wine and once
    // with whatever Qt falls back to.
    const QString family = QFontInfo(font).family();
    if (UsesFallbackFont()) {
        QVERIFY2(family != QStringLiteral("Tahoma"), qPrintable(family));
    } else {
        QCOMPARE(family, QStringLiteral("Tahoma"));
    }
}

void LayoutTest::captionFits_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("shown");
    AddShownRows<QLabel>(m_window, Shown::LabelText);
    AddShownRows<QGroupBox>(m_window, Shown::GroupTitle);
    AddShownRows<QComboBox>(m_window, Shown::ComboText);
    AddShownRows<QCheckBox>(m_window, Shown::CheckText);
    AddShownRows<QPushButton>(m_window, Shown::ButtonText);
    AddShownRows<TNumberEdit>(m_window, Shown::LongestNumber);
}

void LayoutTest::captionFits() {
    QFETCH(QString, name);
    QFETCH(int, shown);
    const auto* widget = m_window.findChild<QWidget*>(name);
    QVERIFY(widget);
    const ShownText text = InRoom(*widget, Shown(shown));
    // Label13 is the one control without a text; the note on the law's table has one only where
    // the table does not reach today (lawNoteFits).
    QVERIFY(!text.text.isEmpty() || name == QStringLiteral("Label13") ||
            name == QStringLiteral("LabelLawNote"));
    QVERIFY2(text.FitsIn(text.font), qPrintable(QStringLiteral("\"%1\" needs %2 px, has %3 px")
                                                    .arg(text.text)
                                                    .arg(text.Width())
                                                    .arg(text.room)));
    // A text narrowed to fit is narrowed no more than it needs.
    if (text.font.stretch() != m_window.font().stretch()) {
        QFont wider = text.font;
        wider.setStretch(text.font.stretch() + 1);
        QVERIFY(!text.FitsIn(wider));
    }
}

// Only a text that does not fit is drawn in a font other than the window's: the same, condensed.
// (Qt's helper widgets, such as a combo box's list, are left to Qt.)
void LayoutTest::ownFontOnlyWhereNeeded() {
    const QFont windowFont = m_window.font();
    for (const QWidget* component : m_window.findChildren<QWidget*>()) {
        if (!IsComponent(component)) {
            continue;
        }
        QFont font = Drawing(*component).font();
        if (font == windowFont) {
            continue;
        }
        QVERIFY2(UsesFallbackFont(), qPrintable(component->objectName()));
        QVERIFY(font.stretch() >= QFont::Condensed && font.stretch() < QFont::Unstretched);
        font.setStretch(windowFont.stretch());
        QCOMPARE(font, windowFont);
    }
}

void LayoutTest::noLabelOverlapsAField_data() {
    QTest::addColumn<QString>("name");
    for (const QLabel* label : m_window.findChildren<QLabel*>()) {
        QTest::newRow(qPrintable(label->objectName())) << label->objectName();
    }
}

void LayoutTest::noLabelOverlapsAField() {
    QFETCH(QString, name);
    const auto* label = m_window.findChild<QLabel*>(name);
    QVERIFY(label);
    for (const QWidget* sibling :
         label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (IsField(sibling)) {
            QVERIFY2(!label->geometry().intersects(sibling->geometry()),
                     qPrintable(sibling->objectName()));
        }
    }
}

void LayoutTest::centredWhenShown() {
    m_window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_window));
    // Placed before a window manager frames it: the client area is centred, the frame a window
    // manager adds afterwards is not known then (offscreen there is none).
    const QRect available = m_window.screen()->availableGeometry();
    if (m_window.width() > available.width() || m_window.height() > available.height()) {
        // Larger than the screen (a small one at a large scale): its top left corner, and
        // with it the title bar, stays on the screen.
        QVERIFY2(available.contains(m_window.geometry().topLeft()),
                 qPrintable(QStringLiteral("placed at %1, %2")
                                .arg(m_window.geometry().left())
                                .arg(m_window.geometry().top())));
        return;
    }
    const QPoint offset = m_window.geometry().center() - available.center();
    QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
             qPrintable(QStringLiteral("off centre by %1, %2").arg(offset.x()).arg(offset.y())));
}

void LayoutTest::screenshot() {
    m_window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_window));
    const QString path =
        QCoreApplication::applicationDirPath() + QLatin1Char('/') + ScreenshotName(m_window);
    const QImage grabbed = m_window.grab().toImage();
    QVERIFY2(grabbed.save(path), qPrintable(path));

    QImage saved(path);
    QVERIFY2(!saved.isNull(), qPrintable(path));
    // A file holds pixels only; the ratio is the screen's.
    saved.setDevicePixelRatio(grabbed.devicePixelRatio());
    const qreal ratio = m_window.devicePixelRatioF();
    QCOMPARE(saved.size(), (QSizeF(m_window.size()) * ratio).toSize());
    QCOMPARE(saved, grabbed.convertToFormat(saved.format()));
    // Not a blank picture: the pale panel shows, and the dark blue texts on it.
    const QPoint onPanel = Component("Panel3")->mapTo(&m_window, QPoint(4, 4));
    QCOMPARE(saved.pixelColor(onPanel * ratio), ExpectedColour(Colour::PaleBlue));
    QVERIFY(CountPixels(saved, ExpectedColour(Colour::DarkBlue)) > 0);
}

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (!UsesFallbackFont()) {
        LoadWindowFont();
    }
    LayoutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "layout_test.moc"
