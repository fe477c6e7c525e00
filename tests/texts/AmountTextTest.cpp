#include "AmountText.h"
#include "PageAmount.h"

#include "ConvertError.h"
#include "ErrorMessage.h"

#include <QTest>

// The number layer's texts, the same as QStrings: the decimal comma, the fields' 16 digits and
// 2 places by default, and texts beyond ASCII passed on as UTF-8.
class AmountTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void writesAsTheAmountFieldsDo_data();
    void writesAsTheAmountFieldsDo();
    void readsTheDecimalComma();
    void pageGroupsTheThousandsAndNamesTheCurrency_data();
    void pageGroupsTheThousandsAndNamesTheCurrency();
    void textThatIsNoNumberIsNamedInTheError_data();
    void textThatIsNoNumberIsNamedInTheError();
};

void AmountTextTest::writesAsTheAmountFieldsDo_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two places") << 20000.5 << 2 << "20000,50";
    QTest::newRow("half rounds away") << -0.125 << 2 << "-0,13";
    QTest::newRow("no places") << 2.5 << 0 << "3";
    QTest::newRow("beyond 16 digits") << 1e20 << 2 << "1E20";
}

void AmountTextTest::writesAsTheAmountFieldsDo() {
    QFETCH(double, value);
    QFETCH(int, decimals);
    QTEST(AmountText(Amount(value), 16, static_cast<uint16_t>(decimals)), "expected");
}

void AmountTextTest::readsTheDecimalComma() {
    QCOMPARE(AmountText(Amount(3126)), QStringLiteral("3126,00"));
    QVERIFY(AmountOf(QStringLiteral("20000,5")) == Amount(20000.5));
    QVERIFY(AmountOf(QStringLiteral(" -1,5E3")) == Amount(-1500));
}

void AmountTextTest::pageGroupsTheThousandsAndNamesTheCurrency_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("below a thousand") << "999,99"
                                      << "999,99\u00A0Kč";
    QTest::newRow("a thousand") << "1000,00"
                                << "1\u00A0000,00\u00A0Kč";
    QTest::newRow("millions") << "1234567,50"
                              << "1\u00A0234\u00A0567,50\u00A0Kč";
    QTest::newRow("below zero") << "-123456,00"
                                << "-123\u00A0456,00\u00A0Kč";
    QTest::newRow("whole") << "12345"
                           << "12\u00A0345\u00A0Kč";
    QTest::newRow("exponent kept") << "1E20"
                                   << "1E20\u00A0Kč";
}

void AmountTextTest::pageGroupsTheThousandsAndNamesTheCurrency() {
    QFETCH(QString, text);
    QTEST(AmountOnPage(text), "expected");
}

void AmountTextTest::textThatIsNoNumberIsNamedInTheError_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("point") << "20000.50";
    QTest::newRow("empty") << "";
    QTest::newRow("non-breaking blank") << "1\u00A0000";
    QTest::newRow("letters") << "žádná";
}

void AmountTextTest::textThatIsNoNumberIsNamedInTheError() {
    QFETCH(QString, text);
    QCOMPARE(ErrorMessage<EConvertError>([&] { AmountOf(text); }),
             u'\'' + text + QStringLiteral("' is not a valid floating point value"));
}

QTEST_GUILESS_MAIN(AmountTextTest)
#include "AmountTextTest.moc"
