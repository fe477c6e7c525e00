#include "DayText.h"
#include "ErrorMessage.h"

#include <QTest>

// Dates as Czech dates are written: "d. M. yyyy" out, with or without the blanks back in.
class DayTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void writesDayMonthYear_data();
    void writesDayMonthYear();
    void readsWithOrWithoutBlanks_data();
    void readsWithOrWithoutBlanks();
    void textThatIsNoDateIsNamedInTheError_data();
    void textThatIsNoDateIsNamedInTheError();
    void calendarDayIsTheSameDay();
};

void DayTextTest::writesDayMonthYear_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one digit each") << QDate(2025, 1, 1) << "1. 1. 2025";
    QTest::newRow("two digits each") << QDate(2026, 12, 17) << "17. 12. 2026";
    QTest::newRow("leap day") << QDate(2024, 2, 29) << "29. 2. 2024";
}

void DayTextTest::writesDayMonthYear() {
    QFETCH(QDate, date);
    QTEST(DateText(date), "expected");
}

void DayTextTest::readsWithOrWithoutBlanks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected");
    QTest::newRow("as written") << "10. 1. 2025" << QDate(2025, 1, 10);
    QTest::newRow("no blanks") << "1.6.2025" << QDate(2025, 6, 1);
    QTest::newRow("blanks around") << "  1. 6. 2025\t" << QDate(2025, 6, 1);
    QTest::newRow("blanks before the dots") << "1 . 6 . 2025" << QDate(2025, 6, 1);
    QTest::newRow("leading zeros") << "01.06.2025" << QDate(2025, 6, 1);
    QTest::newRow("leap day") << "29. 2. 2024" << QDate(2024, 2, 29);
}

void DayTextTest::readsWithOrWithoutBlanks() {
    QFETCH(QString, text);
    QTEST(DateOf(text), "expected");
}

void DayTextTest::textThatIsNoDateIsNamedInTheError_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("no such day") << "32. 1. 2025";
    QTest::newRow("no leap day") << "29. 2. 2025";
    QTest::newRow("no such month") << "1. 13. 2025";
    QTest::newRow("month's name") << "1. leden 2025";
    QTest::newRow("empty") << "";
    QTest::newRow("dashes") << "2025-06-01";
}

void DayTextTest::textThatIsNoDateIsNamedInTheError() {
    QFETCH(QString, text);
    QCOMPARE(ErrorMessage<EDateError>([&] { DateOf(text); }),
             u'\'' + text + QStringLiteral("' is not a valid date"));
}

// The law's table takes the day a date names, and gives it back as that date.
void DayTextTest::calendarDayIsTheSameDay() {
    const CalendarDay day = CalendarDayOf(QDate(2024, 2, 29));
    QCOMPARE(day.year, 2024);
    QCOMPARE(day.month, 2);
    QCOMPARE(day.day, 29);
    QCOMPARE(DateOfDay({2026, 12, 17}), QDate(2026, 12, 17));
    QCOMPARE(DateOfDay(CalendarDayOf(QDate(2007, 1, 1))), QDate(2007, 1, 1));
}

QTEST_GUILESS_MAIN(DayTextTest)
#include "DayTextTest.moc"
