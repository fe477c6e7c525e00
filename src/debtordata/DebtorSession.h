#pragma once

#include "Book.h"

#include <QDate>

#include <memory>
#include <vector>

// The debtor open in the windows: every change made there goes to the book at once, and what
// the book holds afterwards is what the session shows. A change the book refuses leaves the
// session as the book is, with the book's message.
class TDebtorSession {
public:
    static BookResult<std::unique_ptr<TDebtorSession>> Open(TBook& book, RecordId debtorId);

    RecordId Id() const { return m_record.id; }
    const DebtorRecord& Record() const { return m_record; }
    // The net wage of the newest closed month; 0 before the first close.
    Amount LastNetWage() const { return m_lastNetWage; }
    // The orders no closed month has paid off, as the orders window lists them.
    std::vector<OrderRow> OpenRows() const;
    // The open order shown in `row` of OpenRows.
    const OrderRecord& OpenOrder(int row) const;

    BookStatus SaveDetails(const DebtorDetails& details);
    // The orders window's rows: each row changed, added or removed there, changed, added or
    // removed in the book; what the creditor needs to be paid stays with its order.
    BookStatus SaveOrders(const std::vector<OrderRow>& rows);
    BookStatus SaveOrder(RecordId orderId, const OrderDetails& details);

    // Closes the month with the split of `netWage` under the law of that wage.
    BookStatus CloseMonth(const QDate& wageMonth, const QDate& payday, Amount netWage);
    BookResult<QDate> ReopenLastMonth();
    BookStatus CorrectBalance(RecordId orderId, const QDate& day, Amount owedNow,
                              const QString& reason);

    // Reads the debtor again, as another window or process may have changed them.
    BookStatus Reload();

private:
    explicit TDebtorSession(TBook& book) : m_book(book) {}

    BookStatus Settled(const BookStatus& change);
    BookStatus SaveMiddle(const std::vector<OrderRow>& rows, size_t first, size_t oldEnd,
                          size_t newEnd);
    void ListOpenOrders();
    const OrderRecord* OrderWithId(RecordId id) const;

    TBook& m_book;
    DebtorRecord m_record;
    Amount m_lastNetWage = 0;
    // The open orders' ids in the orders window's order, which rows added in the middle keep.
    std::vector<RecordId> m_openIds;
};
