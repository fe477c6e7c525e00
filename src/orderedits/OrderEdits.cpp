#include "OrderEdits.h"

#include <algorithm>
#include <utility>

TOrdersEdit::TOrdersEdit(TOrdersModel& orders, std::vector<OrderRow> before)
    : m_orders(orders), m_before(std::move(before)), m_after(orders.Rows()) {}

void TOrdersEdit::undo() { m_orders.SetRows(m_before); }

// The stack redoes a step as it is pushed: the change is made already then.
void TOrdersEdit::redo() {
    if (!std::exchange(m_made, false)) {
        m_orders.SetRows(m_after);
    }
}

void RecordEdit(TOrdersModel& orders, QUndoStack& edits, const std::function<void()>& change) {
    std::vector<OrderRow> before = orders.Rows();
    change();
    if (orders.Rows() != before) {
        edits.push(new TOrdersEdit(orders, std::move(before)));
    }
}

int FirstDifference(const std::vector<OrderRow>& rows, const std::vector<OrderRow>& others) {
    return static_cast<int>(
        std::mismatch(rows.begin(), rows.end(), others.begin(), others.end()).first - rows.begin());
}
