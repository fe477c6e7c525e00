#include "PaymentsCsv.h"

#include <gtest/gtest.h>

namespace {

Payment PaymentTo(const QString& creditor, Amount amount, const QString& debtor) {
    return {
        creditor, QStringLiteral("19-2000145399/0800"), QStringLiteral("1234"), amount, 1, debtor,
        2,        QStringLiteral("120 EX 1/24")};
}

TEST(PaymentsCsvTest, AmountsHaveTheDecimalCommaAndNoThousandsSeparator) {
    EXPECT_EQ(CsvAmount(Amount(123456789) / 100), QStringLiteral("1234567,89"));
    EXPECT_EQ(CsvAmount(Amount(5) / 100), QStringLiteral("0,05"));
    EXPECT_EQ(CsvAmount(0), QStringLiteral("0,00"));
    EXPECT_EQ(CsvAmount(Amount(-150)), QStringLiteral("-150,00"));
}

// Semicolons, quotes and line ends are quoted; a cell a spreadsheet would run as a formula
// starts with an apostrophe.
TEST(PaymentsCsvTest, EveryCellIsReadBackAsTextAndNoneRunsAsAFormula) {
    MonthPayments payments;
    payments.payments = {
        PaymentTo(QStringLiteral("Banka; a. s."), Amount(123450) / 100,
                  QStringLiteral("Jan Novák")),
        PaymentTo(QStringLiteral("=HYPERLINK(\"x\")"), 50, QStringLiteral("+420 Novák")),
        PaymentTo(QStringLiteral("-1"), 1, QStringLiteral("@SUM(A1)")),
        PaymentTo(QStringLiteral(" mezera"), 2, QStringLiteral("řádek\nnový")),
    };
    const QByteArray expected = "\xEF\xBB\xBF"
                                "Věřitel;Číslo účtu;Variabilní symbol;Částka;Dlužník;Spisová "
                                "značka\r\n"
                                "\"Banka; a. s.\";19-2000145399/0800;1234;1234,50;Jan Novák;120 "
                                "EX 1/24\r\n"
                                "\"'=HYPERLINK(\"\"x\"\")\";19-2000145399/0800;1234;50,00;'+420 "
                                "Novák;120 EX 1/24\r\n"
                                "'-1;19-2000145399/0800;1234;1,00;'@SUM(A1);120 EX 1/24\r\n"
                                "\" mezera\";19-2000145399/0800;1234;2,00;\"řádek\nnový\";120 "
                                "EX 1/24\r\n";
    EXPECT_EQ(PaymentsCsv(payments), expected);
}

} // namespace
