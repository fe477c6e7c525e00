// The papers of the small book of PapersTestBook.h, every text written out as worked by hand.

#include "BookPapers.h"
#include "PapersTestBook.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace {

const PaperStamp kStamp{QDate(2026, 12, 17), QStringLiteral("Sekvora 1.0.0.0")};

QString Acts2025() {
    return QString::fromUtf8(PeriodOfWage(kJanuary2025, QDate(2025, 2, 10)).acts);
}

class BookPapersTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        BookResult<PapersTestBook> made =
            MakePapersTestBook(m_folder.filePath(QStringLiteral("kniha.sqlite")));
        ASSERT_TRUE(made.ok()) << made.error().toStdString();
        m_book = std::move(*made);
    }

    const TBook& Book() const { return *m_book.book; }

    // The sheet, or a failure of the test with the book's message.
    static TableSheet Sure(const BookResult<TableSheet>& sheet) {
        EXPECT_TRUE(sheet.ok()) << sheet.error().toStdString();
        return sheet ? *sheet : TableSheet{};
    }

    QTemporaryDir m_folder;
    PapersTestBook m_book;
};

TEST_F(BookPapersTest, HistoryListsEveryMonthsOrdersAndTheTotalsByCreditor) {
    const TableSheet sheet = Sure(LoadHistorySheet(Book(), m_book.novak, kStamp));
    EXPECT_EQ(sheet.title, QStringLiteral("Historie srážek ze mzdy"));
    EXPECT_EQ(
        SheetAsPlainText(sheet),
        QStringLiteral("Dlužník\tJan Novák\n"
                       "Rodné číslo\t800101/1234\n"
                       "Mzda za\tVýplata\tVěřitel\tSpisová značka\tDlužilo před srážkou\tSraženo\t"
                       "Zbývá\n"
                       "1/2025\t10. 2. 2025\tFinanční úřad\tFÚ 1234/24\t3000,00\t3000,00\t0,00\n"
                       "1/2025\t10. 2. 2025\tBanka\t120 EX 501/24\t10000,00\t1648,00\t8352,00\n"
                       "2/2025\t10. 3. 2025\tBanka\t120 EX 501/24\t8352,00\t2324,00\t6028,00\n"
                       "Sraženo celkem pro věřitele Banka\t3972,00\n"
                       "Sraženo celkem pro věřitele Finanční úřad\t3000,00\n"
                       "Sraženo celkem\t6972,00\n"
                       "Datum výpočtu\t17. 12. 2026\n"));
}

TEST_F(BookPapersTest, HistoryNotesEachCorrectionOfABalance) {
    const BookResult<DebtorRecord> debtor = Book().LoadDebtor(m_book.svobodova);
    ASSERT_TRUE(debtor.ok());
    const RecordId bank = debtor->orders.at(0).id;
    ASSERT_TRUE(
        m_book.book
            ->CorrectBalance(bank, QDate(2025, 3, 3), 48000, QStringLiteral("výpis věřitele"))
            .ok());
    const TableSheet sheet = Sure(LoadHistorySheet(Book(), m_book.svobodova, kStamp));
    EXPECT_EQ(sheet.notes,
              QStringList({"Oprava 3. 3. 2025, Banka (120 EX 777/24): 47676,00 Kč → 48000,00 Kč, "
                           "výpis věřitele"}));
    EXPECT_TRUE(SheetAsPage(sheet).contains(QStringLiteral("47676,00 Kč → 48000,00 Kč")));
}

TEST_F(BookPapersTest, HistoryOfADebtorWithoutClosedMonthsHasNoRowsAndNothingDeducted) {
    DebtorDetails details;
    details.name = QStringLiteral("Petr Malý");
    const BookResult<RecordId> added = m_book.book->AddDebtor(details);
    ASSERT_TRUE(added.ok());
    const TableSheet sheet = Sure(LoadHistorySheet(Book(), *added, kStamp));
    EXPECT_TRUE(sheet.rows.empty());
    EXPECT_EQ(SheetAsPlainText(sheet).section(u'\n', 3),
              QStringLiteral("Sraženo celkem\t0,00\nDatum výpočtu\t17. 12. 2026\n"));
}

TEST_F(BookPapersTest, PaymentsListWhomToPayForTheWholeBookWithTheSum) {
    const TableSheet sheet = Sure(LoadPaymentsSheet(Book(), kJanuary2025, kStamp));
    EXPECT_EQ(sheet.title, QStringLiteral("Platby věřitelům za mzdy za 1/2025"));
    EXPECT_EQ(SheetAsPlainText(sheet),
              QStringLiteral("Mzda za\t1/2025\n"
                             "Věřitel\tČíslo účtu\tVariabilní symbol\tČástka\tDlužník\t"
                             "Spisová značka\n"
                             "Banka\t19-2000145399/0800\t777\t2324,00\tEva Svobodová\t"
                             "120 EX 777/24\n"
                             "Banka\t19-2000145399/0800\t501\t1648,00\tJan Novák\t120 EX 501/24\n"
                             "Finanční úřad\t7720-77628031/0710\t8001011234\t3000,00\tJan Novák\t"
                             "FÚ 1234/24\n"
                             "Celkem k úhradě\t6972,00\n"
                             "Datum výpočtu\t17. 12. 2026\n"));
}

TEST_F(BookPapersTest, PaymentsOfAMonthNobodyClosedAreNone) {
    const TableSheet sheet = Sure(LoadPaymentsSheet(Book(), QDate(2025, 3, 1), kStamp));
    EXPECT_TRUE(sheet.rows.empty());
    EXPECT_TRUE(SheetAsPlainText(sheet).contains(QStringLiteral("\nCelkem k úhradě\t0,00\n")));
}

// The HTML copy and the page set the amounts in Kč with their thousands apart, words to the left.
TEST_F(BookPapersTest, PaymentsHtmlSetsAmountsInKc) {
    const TableSheet sheet = Sure(LoadPaymentsSheet(Book(), kJanuary2025, kStamp));
    for (const QString& html : {SheetAsHtml(sheet), SheetAsPage(sheet)}) {
        EXPECT_TRUE(html.contains(QStringLiteral("<td align=\"right\">2\u00A0324,00\u00A0Kč</td>")))
            << html.toStdString();
        EXPECT_TRUE(
            html.contains(QStringLiteral("<td align=\"right\">6\u00A0972,00\u00A0Kč</td>")));
        EXPECT_TRUE(html.contains(QStringLiteral("<td align=\"left\">Eva Svobodová</td>")));
    }
}

TEST_F(BookPapersTest, MonthPaperHoldsTheEmployerTheDebtorTheCalculationAndEachOrder) {
    const TableSheet sheet = Sure(LoadMonthPaperSheet(Book(), m_book.novak, kJanuary2025, kStamp));
    EXPECT_EQ(sheet.title, QStringLiteral("Srážky ze mzdy za 1/2025"));
    EXPECT_EQ(SheetAsPlainText(sheet),
              QStringLiteral("Plátce mzdy\tStrojírny Hradec s.r.o.\n"
                             "IČO\t25596641\n"
                             "Sídlo\tPrůmyslová 12, 500 02 Hradec Králové\n"
                             "Dlužník\tJan Novák\n"
                             "Rodné číslo\t800101/1234\n"
                             "Mzda za\t1/2025\n"
                             "Den výplaty\t10. 2. 2025\n"
                             "Vyživovaný manžel nebo manželka\tne\n"
                             "Počet vyživovaných dětí\t0\n"
                             "Počet ostatních vyživovaných osob\t0\n"
                             "Věřitel\tSpisová značka\tČíslo účtu\tVariabilní symbol\tSraženo\n"
                             "Finanční úřad\tFÚ 1234/24\t7720-77628031/0710\t8001011234\t"
                             "3000,00\n"
                             "Banka\t120 EX 501/24\t19-2000145399/0800\t501\t1648,00\n"
                             "Čistá mzda\t20000,00\n"
                             "Nezabavitelné částky celkem\t13027,00\n"
                             "Mzda bez základní částky\t6973,00\n"
                             "Plně zabavitelná část\t0,00\n"
                             "Z toho jedna třetina\t2324,00\n"
                             "Sraženo věřitelům celkem\t4648,00\n"
                             "Paušální náhrada plátci mzdy\t0,00\n"
                             "Insolvenčnímu správci\t0,00\n"
                             "Dlužníkovi zůstává\t15352,00\n"
                             "Období\tvýplata v roce 2025\n"
                             "Předpisy\t") +
                  Acts2025() + QStringLiteral("\nDatum výpočtu\t17. 12. 2026\n"));
}

// Who worked it out, the date and the signature are written on paper, not copied.
TEST_F(BookPapersTest, MonthPaperPageHasLinesToSign) {
    const TableSheet sheet = Sure(LoadMonthPaperSheet(Book(), m_book.novak, kFebruary2025, kStamp));
    const QString page = SheetAsPage(sheet);
    for (const QString& caption :
         {QStringLiteral("Vypracoval(a):"), QStringLiteral("Dne:"), QStringLiteral("Podpis:")}) {
        EXPECT_TRUE(page.contains(caption)) << caption.toStdString();
        EXPECT_FALSE(SheetAsPlainText(sheet).contains(caption)) << caption.toStdString();
    }
    EXPECT_TRUE(page.contains(QStringLiteral("Strojírny Hradec s.r.o.")));
    EXPECT_TRUE(page.contains(QStringLiteral("<td align=\"right\">2\u00A0324,00\u00A0Kč</td>")));
}

TEST_F(BookPapersTest, MonthPaperOfAMonthNotClosedIsRefusedNamingIt) {
    const BookResult<TableSheet> sheet =
        LoadMonthPaperSheet(Book(), m_book.svobodova, kFebruary2025, kStamp);
    ASSERT_FALSE(sheet.ok());
    EXPECT_EQ(sheet.error(), QStringLiteral("Dlužník Eva Svobodová nemá uzavřený měsíc 2/2025."));
}

TEST_F(BookPapersTest, OutlookGoesOnWithTheNewestMonthsWageUntilEveryOrderIsPaidOff) {
    const BookResult<DebtorOutlook> outlook = LoadOutlook(Book(), m_book.novak);
    ASSERT_TRUE(outlook.ok()) << outlook.error().toStdString();
    EXPECT_EQ(outlook->firstMonth, QDate(2025, 3, 1));
    EXPECT_EQ(SheetAsPlainText(OutlookSheet(*outlook, kStamp)),
              QStringLiteral("Dlužník\tJan Novák\n"
                             "Rodné číslo\t800101/1234\n"
                             "Čistá mzda každý měsíc\t20000,00\n"
                             "Od mzdy za\t3/2025\n"
                             "Předpoklad\t") +
                  kOutlookAssumption +
                  QStringLiteral("\n"
                                 "Mzda za\tBanka (120 EX 501/24)\n"
                                 "3/2025\t3704,00\n"
                                 "4/2025\t1380,00\n"
                                 "5/2025\t0,00\n"
                                 "Splaceno: Banka (120 EX 501/24)\t5/2025\n"
                                 "Měsíců celkem\t3\n"
                                 "Období\tvýplata v roce 2025\n"
                                 "Předpisy\t") +
                  Acts2025() + QStringLiteral("\nDatum výpočtu\t17. 12. 2026\n"));
}

TEST_F(BookPapersTest, OutlookSaysPlainlyItAssumesAnUnchangedWageAndLaw) {
    EXPECT_TRUE(kOutlookAssumption.contains(QStringLiteral("čistá mzda")));
    EXPECT_TRUE(kOutlookAssumption.contains(QStringLiteral("zákon zůstanou")));
    const BookResult<DebtorOutlook> outlook = LoadOutlook(Book(), m_book.svobodova);
    ASSERT_TRUE(outlook.ok());
    EXPECT_TRUE(SheetAsPage(OutlookSheet(*outlook, kStamp)).contains(kOutlookAssumption));
}

// 47 676 Kč at 2 324 a month: 20 months of 2 324 and a last one of 1 196, in October 2026.
TEST_F(BookPapersTest, OutlookOfALongerDebtEndsInTheMonthItIsPaidOff) {
    const BookResult<DebtorOutlook> outlook = LoadOutlook(Book(), m_book.svobodova);
    ASSERT_TRUE(outlook.ok());
    const TableSheet sheet = OutlookSheet(*outlook, kStamp);
    ASSERT_EQ(sheet.rows.size(), 21u);
    EXPECT_EQ(sheet.rows.front(), QStringList({"2/2025", "45352,00"}));
    EXPECT_EQ(sheet.rows.at(19), QStringList({"9/2026", "1196,00"}));
    EXPECT_EQ(sheet.rows.back(), QStringList({"10/2026", "0,00"}));
    EXPECT_TRUE(SheetAsPlainText(sheet).contains(
        QStringLiteral("\nSplaceno: Banka (120 EX 777/24)\t10/2026\nMěsíců celkem\t21\n")));
}

TEST_F(BookPapersTest, OutlookOfADebtorWithoutAClosedMonthIsRefused) {
    DebtorDetails details;
    details.name = QStringLiteral("Petr Malý");
    const BookResult<RecordId> added = m_book.book->AddDebtor(details);
    ASSERT_TRUE(added.ok());
    const BookResult<DebtorOutlook> outlook = LoadOutlook(Book(), *added);
    ASSERT_FALSE(outlook.ok());
    EXPECT_EQ(outlook.error(), QStringLiteral("Dlužník Petr Malý ještě nemá uzavřený žádný měsíc: "
                                              "výhled vychází z čisté mzdy posledního uzavřeného "
                                              "měsíce."));
}

// A wage that leaves nothing to deduct: the outlook says the debt is never paid off.
TEST_F(BookPapersTest, OutlookOfAWageWithNothingToDeductSaysSo) {
    BookResult<DebtorOutlook> outlook = LoadOutlook(Book(), m_book.svobodova);
    ASSERT_TRUE(outlook.ok());
    DebtorOutlook& poor = *outlook;
    poor.netWage = 10000;
    poor.outlook = OutlookOf(poor.debtor, *poor.period, poor.firstMonth, poor.netWage);
    const QString text = SheetAsPlainText(OutlookSheet(poor, kStamp));
    EXPECT_TRUE(text.contains(QStringLiteral("\nSplaceno: Banka (120 EX 777/24)\tnesplaceno\n")));
    EXPECT_TRUE(
        text.contains(QStringLiteral("\nMěsíců celkem\tnesplatí se, ze mzdy se už nic nesrazí\n")));
}

} // namespace
