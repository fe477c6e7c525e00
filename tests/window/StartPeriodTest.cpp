#include "UiTestSupport.h"
#include "WindowTestSupport.h"

#include "Program.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QTest>

namespace {
// Started on `today`, past the table: the newest row stands in.
QString PastNewestNote(QDate today) {
    return QStringLiteral("Pozor: částky pro výplaty v roce %1 program ještě nemá, výpočet používá "
                          "částky pro výplaty v roce %2.")
        .arg(today.year())
        .arg(LawPeriods().back().first.year);
}
const QString kBeforeOldestNote =
    QStringLiteral("Pozor: datum v počítači (31. 12. 2006) je před rokem 2007, od kterého program "
                   "částky má; výpočet používá částky období „mzda za 2007“.");

QString AccessibleName(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

QString AccessibleDescription(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// The note on the table's end, shown and read with the period list and the window; none where
// `note` is empty.
void ExpectLawNote(TFormMain& window, const QString& note) {
    auto* shown = qobject_cast<QLabel*>(Control(window, "LabelLawNote"));
    QCOMPARE(shown->isVisible(), !note.isEmpty());
    if (!note.isEmpty()) {
        QCOMPARE(shown->text(), note);
        QCOMPARE(AccessibleName(shown), note);
        QCOMPARE(AccessibleDescription(Control(window, "CBPeriod")), note);
        QCOMPARE(AccessibleDescription(&window), note);
    }
}
} // namespace

class StartPeriodTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { SetUpApplication(*qApp); }
    void opensOnTheLawInForceToday_data();
    void opensOnTheLawInForceToday();
    void opensPastTheTableOnItsNewestRow_data();
    void opensPastTheTableOnItsNewestRow();
    void noteStaysWhileTheStandInPeriodIsShown();
};

void StartPeriodTest::opensOnTheLawInForceToday_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("subsistence");
    QTest::addColumn<QString>("housing");
    QTest::addColumn<QString>("debtor");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("note");
    // The year the window was first written for opens exactly as it did.
    QTest::newRow("2008") << kDayIn2008 << "mzda za 2008"
                          << "3126,00"
                          << "3155,00"
                          << "4187,33"
                          << "4188,00" << QString();
    QTest::newRow("today") << QDate(2026, 12, 17) << "výplata v roce 2026"
                           << "4860,00"
                           << "11730,00"
                           << "14101,50"
                           << "14102,00" << QString();
    // Until 2024 by the month the wage is for: the last day of a row and the first of the next.
    QTest::newRow("31.3.2020") << QDate(2020, 3, 31) << "mzda za 1–3/2020"
                               << "3410,00"
                               << "6502,00"
                               << "6608,00"
                               << "6608,00" << QString();
    QTest::newRow("1.4.2020") << QDate(2020, 4, 1) << "mzda za 4–6/2020"
                              << "3860,00"
                              << "6502,00"
                              << "6908,00"
                              << "6908,00" << QString();
    // From 2025 by the day the wage is paid.
    QTest::newRow("1.1.2025") << QDate(2025, 1, 1) << "výplata v roce 2025"
                              << "4860,00"
                              << "14680,00"
                              << "13026,67"
                              << "13027,00" << QString();
    QTest::newRow("before the oldest row") << QDate(2006, 12, 31) << "mzda za 2007"
                                           << "3126,00"
                                           << "2659,00"
                                           << "3856,67"
                                           << "3857,00" << kBeforeOldestNote;
}

void StartPeriodTest::opensOnTheLawInForceToday() {
    QFETCH(QDate, today);
    QFETCH(QString, period);
    const auto window = StartWindow(today);
    QCOMPARE(TextOf(*window, "CBPeriod"), period);
    QTEST(TextOf(*window, "ESubsistence"), "subsistence");
    QTEST(TextOf(*window, "ESpendingOnLiving"), "housing");
    QTEST(TextOf(*window, "EDeptor"), "debtor");
    QTEST(TextOf(*window, "ENCT"), "total");
    QCOMPARE(ui::FocusedName(), QStringLiteral("CHBWife"));

    QFETCH(QString, note);
    ExpectLawNote(*window, note);
}

// Past the table the window shows the newest row as on a day it covers, and says so.
void StartPeriodTest::opensPastTheTableOnItsNewestRow_data() {
    QTest::addColumn<QDate>("today");
    const QDate past = DateOf(DayPastTheTable());
    QTest::newRow("the first day past the newest row") << past;
    QTest::newRow("days later") << past.addDays(4);
    QTest::newRow("a year later") << past.addYears(1);
}

void StartPeriodTest::opensPastTheTableOnItsNewestRow() {
    QFETCH(QDate, today);
    const LawPeriod& newest = LawPeriods().back();
    const auto covered = StartWindow(DateOf(newest.last));
    const auto window = StartWindow(today);
    QCOMPARE(TextOf(*window, "CBPeriod"), QString::fromUtf8(newest.label));
    for (const char* field : {"ESubsistence", "ESpendingOnLiving", "EDeptor", "ENCT"}) {
        QCOMPARE(TextOf(*window, field), TextOf(*covered, field));
    }
    QCOMPARE(ui::FocusedName(), QStringLiteral("CHBWife"));
    ExpectLawNote(*covered, QString());
    ExpectLawNote(*window, PastNewestNote(today));
}

// Another period chosen is the user's own choice: the note on the table's end goes with it,
// and comes back with the period that stands in for today's.
void StartPeriodTest::noteStaysWhileTheStandInPeriodIsShown() {
    const QDate today = DateOf(DayPastTheTable());
    const auto window = StartWindow(today);
    QWidget* note = Control(*window, "LabelLawNote");
    QWidget* periods = Control(*window, "CBPeriod");
    const QString pastNewestNote = PastNewestNote(today);
    QCOMPARE(AccessibleDescription(periods), pastNewestNote);

    // Down to the row before the newest, and Up back to it.
    const auto rows = LawPeriods();
    ui::Press(Qt::Key_O, Qt::AltModifier);
    QCOMPARE(ui::Focused(), periods);
    ui::Press(Qt::Key_Down);
    QCOMPARE(TextOf(*window, "CBPeriod"), QString::fromUtf8(rows[rows.size() - 2].label));
    QVERIFY(!note->isVisible());
    QVERIFY(AccessibleDescription(periods) != pastNewestNote);
    QCOMPARE(AccessibleDescription(window.get()), QString());

    ui::Press(Qt::Key_Up);
    QCOMPARE(TextOf(*window, "CBPeriod"), QString::fromUtf8(rows.back().label));
    QVERIFY(note->isVisible());
    QCOMPARE(AccessibleDescription(periods), pastNewestNote);
}

QTEST_MAIN(StartPeriodTest)
#include "StartPeriodTest.moc"
