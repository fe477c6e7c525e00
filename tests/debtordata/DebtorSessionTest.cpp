/*
 * Checks the debtor session: how SaveOrders turns the rows of the orders window into stored
 * orders, that unchanged rows and details write nothing, and that a refused change leaves the
 * session as the book is. It also checks saving a debtor's details, and closing and reopening a
 * month. StoredOrders reads what the book holds, and Creditors reads what the session shows, so
 * each test compares the two. SessionTest gives the debtor the orders A, B and C with case
 * references, and MonthTest starts with none.
 */
#include "DebtorDataTestSupport.h"

#include <algorithm>

namespace {

// The orders the book holds for the debtor, by creditor and case reference, oldest first.
QStringList StoredOrders(const TBook& book, RecordId debtor) {
    QStringList orders;
    const BookResult<DebtorRecord> record = book.LoadDebtor(debtor);
    for (const OrderRecord& order : record->orders) {
        // For example, creditor A with 100 and reference "1 EX 1/25" reads "A|1 EX 1/25|10000".
        orders << order.details.creditor + u'|' + order.details.caseReference + u'|' +
                      QString::number(HalersOf(order.details.owed));
    }
    return orders;
}

QStringList Creditors(const std::vector<OrderRow>& rows) {
    QStringList creditors;
    for (const OrderRow& row : rows) {
        creditors << row.creditor;
    }
    return creditors;
}

class SessionTest : public DebtorBookTest {
protected:
    void SetUp() override {
        DebtorBookTest::SetUp();
        AddOrder(Order(QStringLiteral("A"), 100, QStringLiteral("1 EX 1/25")));
        AddOrder(Order(QStringLiteral("B"), 200, QStringLiteral("2 EX 2/25")));
        AddOrder(Order(QStringLiteral("C"), 300, QStringLiteral("3 EX 3/25")));
    }
};

// One change of the orders window at a time: each order keeps what its creditor needs.
struct RowsCase {
    const char* name;
    std::vector<OrderRow> rows;
    QStringList shown;
    QStringList stored;
};

// Rows passed in this way carry no case reference, so when a stored order keeps its reference, the
// row was matched to that order rather than stored as a new one.
OrderRow Row(const char* creditor, Amount owed) { return Order(QString::fromUtf8(creditor), owed); }

TEST_F(SessionTest, SavesEachChangeOfTheOrdersWindowToItsOwnOrder) {
    // An inserted row is shown where it was put but stored after the older orders, with an empty
    // reference. A row for an empty creditor with nothing owed is still stored.
    const RowsCase cases[] = {
        {"a row changed",
         {Row("A", 100), Row("B", 250), Row("C", 300)},
         {"A", "B", "C"},
         {"A|1 EX 1/25|10000", "B|2 EX 2/25|25000", "C|3 EX 3/25|30000"}},
        {"a row inserted in the middle",
         {Row("A", 100), Row("N", 50), Row("B", 200), Row("C", 300)},
         {"A", "N", "B", "C"},
         {"A|1 EX 1/25|10000", "B|2 EX 2/25|20000", "C|3 EX 3/25|30000", "N||5000"}},
        {"a row removed from the middle",
         {Row("A", 100), Row("C", 300)},
         {"A", "C"},
         {"A|1 EX 1/25|10000", "C|3 EX 3/25|30000"}},
        {"a row appended",
         {Row("A", 100), Row("B", 200), Row("C", 300), Row("N", 50)},
         {"A", "B", "C", "N"},
         {"A|1 EX 1/25|10000", "B|2 EX 2/25|20000", "C|3 EX 3/25|30000", "N||5000"}},
        // As the orders window inserts a row, before anything is typed into it.
        {"a row that owes nothing yet",
         {Row("A", 100), Row("B", 200), Row("C", 300), Row("", 0)},
         {"A", "B", "C", ""},
         {"A|1 EX 1/25|10000", "B|2 EX 2/25|20000", "C|3 EX 3/25|30000", "||0"}},
        {"every row removed", {}, {}, {}},
    };
    for (const RowsCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_session.reset();
        // SetUp opens the book in the same folder again and adds a new debtor with its own A, B
        // and C, so each case starts from the same three orders.
        SetUp();
        ASSERT_TRUE(Session().SaveOrders(c.rows).ok());
        EXPECT_EQ(Creditors(Session().OpenRows()), c.shown);
        EXPECT_EQ(StoredOrders(*m_book, m_debtor), c.stored);
    }
}

TEST_F(SessionTest, UnchangedRowsWriteNothing) {
    const std::vector<OrderRow> rows = Session().OpenRows();
    // With the debtor removed, any write would fail, so success below means the unchanged rows and
    // details wrote nothing.
    ASSERT_TRUE(m_book->RemoveDebtor(m_debtor).ok());
    // A write would fail now that the debtor is gone.
    EXPECT_TRUE(Session().SaveOrders(rows).ok());
    EXPECT_TRUE(Session().SaveDetails(Session().Record().details).ok());
}

TEST_F(SessionTest, KeepsARowAddedInTheMiddleThereAfterTheNextChange) {
    ASSERT_TRUE(
        Session().SaveOrders({Row("A", 100), Row("N", 50), Row("B", 200), Row("C", 300)}).ok());
    // The second save matches N to the order made by the first one and keeps it between A and B.
    ASSERT_TRUE(
        Session().SaveOrders({Row("A", 100), Row("N", 60), Row("B", 200), Row("C", 300)}).ok());
    EXPECT_EQ(Creditors(Session().OpenRows()), (QStringList{"A", "N", "B", "C"}));
    EXPECT_EQ(
        StoredOrders(*m_book, m_debtor),
        (QStringList{"A|1 EX 1/25|10000", "B|2 EX 2/25|20000", "C|3 EX 3/25|30000", "N||6000"}));
}

TEST_F(SessionTest, ARefusedChangeLeavesTheSessionAsTheBookIs) {
    std::vector<OrderRow> rows = Session().OpenRows();
    // An order without a delivery day is refused with a message naming its creditor, and the
    // session's row keeps the stored day.
    rows[1].delivered = QDate();
    const BookStatus saved = Session().SaveOrders(rows);
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error(), QStringLiteral("U pohledávky věřitele „B“ chybí den doručení."));
    EXPECT_EQ(Session().OpenRows()[1].delivered, QDate(2025, 3, 1));
}

TEST_F(SessionTest, SavesTheDetailsAndShowsThemAsTheBookHasThem) {
    DebtorDetails details = Session().Record().details;
    details.household = {true, 2, 1, {0, 0, 3}};
    details.insolvency = true;
    details.note = QStringLiteral("splátkový kalendář");
    ASSERT_TRUE(Session().SaveDetails(details).ok());
    EXPECT_EQ(m_book->LoadDebtor(m_debtor)->details, details);
    EXPECT_EQ(Session().Record().details, details);
    // A name of spaces is refused, and the session keeps the name the book has.
    details.name = QStringLiteral("  ");
    EXPECT_EQ(Session().SaveDetails(details).error(), QStringLiteral("Zadejte jméno dlužníka."));
    EXPECT_EQ(Session().Record().details.name, QStringLiteral("Jana Malá"));
}

class MonthTest : public DebtorBookTest {};

// A wage far above the limit: everything above it is deducted in full, so an order of 1 000 Kč
// is paid off in the month whatever the law's amounts.
TEST_F(MonthTest, ClosingPaysOffAndReopeningPutsTheBalanceBackExactly) {
    AddOrder(Order(QStringLiteral("Banka"), Amount(100012) / 100));
    ASSERT_TRUE(Session().CloseMonth(QDate(2026, 1, 1), QDate(2026, 2, 13), 1000000).ok());
    EXPECT_TRUE(Session().OpenRows().empty());
    ASSERT_EQ(Session().Record().orders.size(), 1U);
    // The paid-off order stays in the record, marked with the month it was paid off in, but it
    // leaves the open rows.
    EXPECT_EQ(Session().Record().orders[0].paidOffIn, QDate(2026, 1, 1));
    EXPECT_EQ(Session().Record().lastClosedMonth, QDate(2026, 1, 1));
    EXPECT_EQ(Session().LastNetWage(), 1000000);

    const BookStatus twice = Session().CloseMonth(QDate(2026, 1, 1), QDate(2026, 2, 13), 1000000);
    ASSERT_FALSE(twice.ok());
    EXPECT_TRUE(twice.error().contains(QStringLiteral("už uzavřený")))
        << twice.error().toStdString();

    // Reopening returns the month it reopened, restores the balance to the haler, 100012, and
    // clears the last net wage. With the only closed month reopened, a second reopen fails.
    const BookResult<QDate> reopened = Session().ReopenLastMonth();
    ASSERT_TRUE(reopened.ok());
    EXPECT_EQ(*reopened, QDate(2026, 1, 1));
    ASSERT_EQ(Session().OpenRows().size(), 1U);
    EXPECT_EQ(HalersOf(Session().OpenRows()[0].owed), 100012);
    EXPECT_EQ(Session().LastNetWage(), 0);
    EXPECT_FALSE(Session().ReopenLastMonth().ok());
}

TEST_F(MonthTest, ARecordedBalanceChangesOnlyByACorrection) {
    AddOrder(Order(QStringLiteral("Banka"), 10000000));
    // A wage of 40 000 lowers the 10 000 000 balance without paying it off.
    ASSERT_TRUE(Session().CloseMonth(QDate(2026, 1, 1), QDate(2026, 2, 13), 40000).ok());
    const Amount lowered = Session().OpenRows()[0].owed;
    ASSERT_LT(lowered, 10000000);

    std::vector<OrderRow> retyped = Session().OpenRows();
    retyped[0].owed = 10000000;
    // Typing the old balance back is refused with a message pointing to a balance correction, and
    // the lowered balance stays.
    const BookStatus refused = Session().SaveOrders(retyped);
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.error().contains(QStringLiteral("opravou zůstatku")));
    EXPECT_EQ(Session().OpenRows()[0].owed, lowered);

    const RecordId order = Session().OpenOrder(0).id;
    // The correction sets the balance to 5234.50 and is kept in the history with the balance it
    // replaced and its reason.
    ASSERT_TRUE(Session()
                    .CorrectBalance(order, QDate(2026, 2, 20), Amount(523450) / 100,
                                    QStringLiteral("vyúčtování věřitele"))
                    .ok());
    EXPECT_EQ(HalersOf(Session().OpenRows()[0].owed), 523450);
    const DebtorHistory history = *m_book->History(m_debtor);
    ASSERT_EQ(history.corrections.size(), 1U);
    EXPECT_EQ(history.corrections[0].owedBefore, lowered);
    EXPECT_EQ(history.corrections[0].reason, QStringLiteral("vyúčtování věřitele"));
}

} // namespace
