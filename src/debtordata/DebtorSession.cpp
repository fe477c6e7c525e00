#include "DebtorSession.h"
#include "MonthCalculation.h"

#include <algorithm>

namespace {
// Until a closed month pays it off: a row just added owes nothing yet and is listed all the same.
bool Listed(const OrderRecord& order) { return !order.paidOffIn.isValid(); }
} // namespace

BookResult<std::unique_ptr<TDebtorSession>> TDebtorSession::Open(TBook& book, RecordId debtorId) {
    std::unique_ptr<TDebtorSession> session(new TDebtorSession(book));
    session->m_record.id = debtorId;
    if (const BookStatus loaded = session->Reload(); !loaded) {
        return BookResult<std::unique_ptr<TDebtorSession>>::Failure(loaded.error());
    }
    return session;
}

BookStatus TDebtorSession::Reload() {
    BookResult<DebtorRecord> record = m_book.LoadDebtor(m_record.id);
    if (!record) {
        return BookStatus::Failure(record.error());
    }
    BookResult<DebtorHistory> history = m_book.History(m_record.id);
    if (!history) {
        return BookStatus::Failure(history.error());
    }
    m_record = std::move(*record);
    m_lastNetWage = history->months.empty() ? Amount(0) : history->months.back().netWage;
    ListOpenOrders();
    return Done{};
}

// Orders stay where the clerk put them; new ones from the book come after.
void TDebtorSession::ListOpenOrders() {
    std::vector<RecordId> listed;
    for (const RecordId id : m_openIds) {
        const OrderRecord* order = OrderWithId(id);
        if (order != nullptr && Listed(*order)) {
            listed.push_back(id);
        }
    }
    for (const OrderRecord& order : m_record.orders) {
        if (Listed(order) && std::find(listed.begin(), listed.end(), order.id) == listed.end()) {
            listed.push_back(order.id);
        }
    }
    m_openIds = std::move(listed);
}

const OrderRecord* TDebtorSession::OrderWithId(RecordId id) const {
    const auto found = std::find_if(m_record.orders.begin(), m_record.orders.end(),
                                    [id](const OrderRecord& order) { return order.id == id; });
    return found == m_record.orders.end() ? nullptr : &*found;
}

const OrderRecord& TDebtorSession::OpenOrder(int row) const {
    return *OrderWithId(m_openIds[static_cast<size_t>(row)]);
}

std::vector<OrderRow> TDebtorSession::OpenRows() const {
    std::vector<OrderRow> rows;
    for (size_t row = 0; row < m_openIds.size(); ++row) {
        rows.push_back(OpenOrder(static_cast<int>(row)).details);
    }
    return rows;
}

// After a change, the session is what the book holds, whether the change was made or not.
BookStatus TDebtorSession::Settled(const BookStatus& change) {
    const BookStatus reloaded = Reload();
    return change ? reloaded : change;
}

BookStatus TDebtorSession::SaveDetails(const DebtorDetails& details) {
    if (details == m_record.details) {
        return Done{};
    }
    return Settled(m_book.UpdateDebtor(Id(), details));
}

BookStatus TDebtorSession::SaveOrders(const std::vector<OrderRow>& rows) {
    const std::vector<OrderRow> stored = OpenRows();
    const size_t shorter = std::min(stored.size(), rows.size());
    size_t first = 0;
    while (first < shorter && stored[first] == rows[first]) {
        ++first;
    }
    if (first == stored.size() && first == rows.size()) {
        return Done{};
    }
    size_t same = 0;
    while (same < shorter - first &&
           stored[stored.size() - 1 - same] == rows[rows.size() - 1 - same]) {
        ++same;
    }
    return Settled(SaveMiddle(rows, first, stored.size() - same, rows.size() - same));
}

// Rows [first, newEnd) of `rows` stand where the open orders [first, oldEnd) stood: those that
// pair up change in place, the rest are added or removed there.
BookStatus TDebtorSession::SaveMiddle(const std::vector<OrderRow>& rows, size_t first,
                                      size_t oldEnd, size_t newEnd) {
    std::vector<RecordId> ids(m_openIds.begin(), m_openIds.begin() + first);
    size_t at = first;
    for (; at < oldEnd && at < newEnd; ++at) {
        OrderDetails details = OrderWithId(m_openIds[at])->details;
        static_cast<OrderRow&>(details) = rows[at];
        if (BookStatus saved = m_book.UpdateOrder(m_openIds[at], details); !saved) {
            return saved;
        }
        ids.push_back(m_openIds[at]);
    }
    for (; at < newEnd; ++at) {
        OrderDetails details;
        static_cast<OrderRow&>(details) = rows[at];
        BookResult<RecordId> added = m_book.AddOrder(Id(), details);
        if (!added) {
            return BookStatus::Failure(added.error());
        }
        ids.push_back(*added);
    }
    for (; at < oldEnd; ++at) {
        if (BookStatus removed = m_book.RemoveOrder(m_openIds[at]); !removed) {
            return removed;
        }
    }
    ids.insert(ids.end(), m_openIds.begin() + static_cast<std::ptrdiff_t>(oldEnd), m_openIds.end());
    m_openIds = std::move(ids);
    return Done{};
}

BookStatus TDebtorSession::SaveOrder(RecordId orderId, const OrderDetails& details) {
    const OrderRecord* order = OrderWithId(orderId);
    if (order != nullptr && order->details == details) {
        return Done{};
    }
    return Settled(m_book.UpdateOrder(orderId, details));
}

BookStatus TDebtorSession::CloseMonth(const QDate& wageMonth, const QDate& payday, Amount netWage) {
    return Settled(m_book.CloseMonth(Id(), ComputeMonth(m_record, wageMonth, payday, netWage)));
}

BookResult<QDate> TDebtorSession::ReopenLastMonth() {
    BookResult<QDate> reopened = m_book.ReopenLastMonth(Id());
    if (const BookStatus reloaded = Reload(); reopened && !reloaded) {
        return BookResult<QDate>::Failure(reloaded.error());
    }
    return reopened;
}

BookStatus TDebtorSession::CorrectBalance(RecordId orderId, const QDate& day, Amount owedNow,
                                          const QString& reason) {
    return Settled(m_book.CorrectBalance(orderId, day, owedNow, reason));
}
