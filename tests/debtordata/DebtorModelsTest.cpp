/*
 * Checks the two item models over a book: the debtors list with its search, and the table of one
 * debtor session's orders. Shown collects a column's display text for every row, so each test
 * compares a whole column at once. The search tests show how a search matches: with or without
 * case and accents, by personal number with or without the slash, with the outer spaces trimmed,
 * and with % taken literally. The orders tests show the table's row order, its cell texts, and how
 * setData refuses a bad entry or asks for the change to be made.
 */
#include "DebtorDataTestSupport.h"
#include "DebtorOrdersModel.h"
#include "DebtorsModel.h"

#include <QSignalSpy>

namespace {

// Reads the display role of one column, row by row from the top.
QStringList Shown(const QAbstractItemModel& model, int column = 0) {
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row) {
        shown << model.index(row, column).data().toString();
    }
    return shown;
}

class DebtorsListTest : public DebtorBookTest {
protected:
    void SetUp() override {
        DebtorBookTest::SetUp();
        // Adds three debtors to the fixture's Jana Malá: two with a personal number and one
        // without.
        for (const auto& [name, number] :
             {std::pair{"Řehoř Čermák", "750101/1234"}, std::pair{"Jan Novák", "800101/1234"},
              std::pair{"Anna Nováková", ""}}) {
            DebtorDetails details;
            details.name = QString::fromUtf8(name);
            details.personalNumber = QString::fromUtf8(number);
            ASSERT_TRUE(m_book->AddDebtor(details).ok());
        }
        // The model is given the book only after all four debtors are in it.
        m_list.SetBook(m_book.get());
    }

    TDebtorsModel m_list;
};

TEST_F(DebtorsListTest, SearchesByNameOrPersonalNumber) {
    struct Case {
        const char* search;
        QStringList shown;
    };
    // These cases show that a personal number is shown in brackets after the name when there is
    // one. "NOVAK" finds Novák and Nováková, so case and accents are ignored. "8001011234" finds
    // the number stored as 800101/1234. "%" finds nobody, so it is not a wildcard.
    const Case cases[] = {
        // A name that ends sorts before a longer one: Jan before Jana.
        {"",
         {"Anna Nováková", "Jan Novák (800101/1234)", "Jana Malá", "Řehoř Čermák (750101/1234)"}},
        {"NOVAK", {"Anna Nováková", "Jan Novák (800101/1234)"}},
        {"8001011234", {"Jan Novák (800101/1234)"}},
        {"  čermák ", {"Řehoř Čermák (750101/1234)"}},
        {"%", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.search);
        ASSERT_TRUE(m_list.Search(QString::fromUtf8(c.search)).ok());
        EXPECT_EQ(Shown(m_list), c.shown);
    }
}

TEST_F(DebtorsListTest, FindsEachDebtorsRowAndRefreshesTheSameSearch) {
    ASSERT_TRUE(m_list.Search(QStringLiteral("nov")).ok());
    // "nov" lists Anna Nováková and then Jan Novák, so row 1 is Jan; Jana Malá is not listed, so
    // her row is -1.
    const RecordId jan = m_list.IdAt(1);
    EXPECT_EQ(m_list.RowOf(jan), 1);
    EXPECT_EQ(m_list.RowOf(m_debtor), -1);
    DebtorDetails details = m_book->LoadDebtor(m_debtor)->details;
    details.name = QStringLiteral("Adéla Nová");
    ASSERT_TRUE(m_book->UpdateDebtor(m_debtor, details).ok());
    // Refresh runs the last search, "nov", again, so the renamed debtor now appears first and
    // pushes Jan down to row 2; RowOf finds him by id, not by his old row.
    ASSERT_TRUE(m_list.Refresh().ok());
    EXPECT_EQ(Shown(m_list),
              (QStringList{"Adéla Nová", "Anna Nováková", "Jan Novák (800101/1234)"}));
    EXPECT_EQ(m_list.RowOf(jan), 2);
}

class OrdersTableTest : public DebtorBookTest {};

TEST_F(OrdersTableTest, ListsOpenOrdersThenThosePaidOff) {
    // Delivered first, it is paid first, and off.
    OrderDetails bank = Order(QStringLiteral("Banka"), 1000, QStringLiteral("1 EX 1/25"));
    bank.delivered = QDate(2025, 1, 1);
    AddOrder(bank);
    AddOrder(Order(QStringLiteral("Úřad"), 10000000));
    // A wage of 1 000 000 pays off the 1 000 Kč order in January 2026 but not the one for 10 000
    // 000. The open order is listed first and the paid-off one after it, with the month it was
    // paid off in as its amount.
    ASSERT_TRUE(Session().CloseMonth(QDate(2026, 1, 1), QDate(2026, 2, 13), 1000000).ok());
    TDebtorOrdersModel orders;
    orders.Show(&Session());
    EXPECT_EQ(Shown(orders, TDebtorOrdersModel::Creditor), (QStringList{"Úřad", "Banka"}));
    EXPECT_EQ(orders.index(1, TDebtorOrdersModel::Owed).data().toString(),
              QStringLiteral("splaceno 1/2026"));
    EXPECT_EQ(Shown(orders, TDebtorOrdersModel::CaseReference), (QStringList{"", "1 EX 1/25"}));
    // With no session shown, the table has no rows.
    orders.Show(nullptr);
    EXPECT_EQ(orders.rowCount(), 0);
}

TEST_F(OrdersTableTest, ReadsEachCellWithItsCaptionAndAnEmptyOneAsNothing) {
    // 100050 / 100 is 1000.50, which the table writes with a decimal comma.
    OrderDetails bank = Order(QStringLiteral("Banka"), Amount(100050) / 100);
    bank.variableSymbol = QStringLiteral("1234");
    AddOrder(bank);
    TDebtorOrdersModel orders;
    orders.Show(&Session());
    QStringList read;
    // The accessible text puts each column's caption before the value and reads an empty cell as
    // "nic".
    for (int column = 0; column < TDebtorOrdersModel::Columns; ++column) {
        read << orders.index(0, column).data(Qt::AccessibleTextRole).toString();
    }
    EXPECT_EQ(read,
              (QStringList{"Věřitel: Banka", "Dluží (Kč): 1000,50", "Spisová značka / č. j.: nic",
                           "Číslo účtu: nic", "Variabilní symbol: 1234"}));
}

TEST_F(OrdersTableTest, RefusesAnAccountOrSymbolThatIsNoneAndAsksForTheRest) {
    AddOrder(Order(QStringLiteral("Banka"), 1000));
    TDebtorOrdersModel orders;
    orders.Show(&Session());
    QSignalSpy refused(&orders, &TDebtorOrdersModel::refused);
    QSignalSpy asked(&orders, &TDebtorOrdersModel::changeAsked);
    struct Case {
        int column;
        const char* text;
        bool refused;
    };
    // The accepted account differs from the first refused one only in the digit before the bank
    // code, and it is accepted with spaces around it. An account with no bank code is refused. A
    // variable symbol is refused at 11 digits or with a letter, and it is accepted at 10 digits
    // with a leading zero.
    const Case cases[] = {
        {TDebtorOrdersModel::Account, "19-2000145398/0800", true},
        {TDebtorOrdersModel::Account, "2000145399", true},
        {TDebtorOrdersModel::VariableSymbol, "12345678901", true},
        {TDebtorOrdersModel::VariableSymbol, "12a", true},
        {TDebtorOrdersModel::Account, " 19-2000145399/0800 ", false},
        {TDebtorOrdersModel::VariableSymbol, "0123456789", false},
        {TDebtorOrdersModel::CaseReference, "120 EX 1234/24", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        refused.clear();
        asked.clear();
        // setData returns false whether it refuses the entry or asks for the change.
        EXPECT_FALSE(orders.setData(orders.index(0, c.column), QString::fromUtf8(c.text)));
        EXPECT_EQ(refused.size(), c.refused ? 1 : 0);
        ASSERT_EQ(asked.size(), c.refused ? 0 : 1);
        if (!c.refused) {
            // The third argument of changeAsked is the whole order with the edit made, and it
            // keeps the creditor that was not edited. The cell still reads empty, so setData
            // itself writes nothing to the model.
            const auto after = asked[0][2].value<OrderDetails>();
            EXPECT_EQ(orders.index(0, c.column).data().toString(), QString());
            EXPECT_EQ(after.creditor, QStringLiteral("Banka"));
        }
    }
    // The amount owed cannot be edited in the table, but the account can.
    EXPECT_FALSE(orders.flags(orders.index(0, TDebtorOrdersModel::Owed)) & Qt::ItemIsEditable);
    EXPECT_TRUE(orders.flags(orders.index(0, TDebtorOrdersModel::Account)) & Qt::ItemIsEditable);
}

} // namespace
