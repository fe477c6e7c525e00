#include "OrderChecks.h"

#include "AmountText.h"
#include "DayText.h"
#include "Halers.h"
#include "OrdersModel.h"

namespace {
// The split counts in hallers: 0,004 Kč owes nothing.
bool CurrentAboveOwed(const OrderRow& order) {
    return order.kind == OrderKind::Maintenance &&
           HalersOf(order.currentMaintenance) > HalersOf(order.owed);
}

QString CreditorOf(const OrderRow& order) {
    return order.creditor.trimmed().isEmpty() ? QStringLiteral("bez věřitele")
                                              : order.creditor.trimmed();
}
} // namespace

std::vector<OrderDoubt> DoubtsOf(const OrderRow& order, const QDate& today) {
    std::vector<OrderDoubt> doubts;
    if (order.delivered > today) {
        doubts.push_back(OrderDoubt::DeliveredInTheFuture);
    }
    if (HalersOf(order.owed) <= 0) {
        doubts.push_back(OrderDoubt::OwesNothing);
    }
    if (CurrentAboveOwed(order)) {
        doubts.push_back(OrderDoubt::CurrentAboveOwed);
    }
    return doubts;
}

int ColumnOf(OrderDoubt doubt) {
    switch (doubt) {
    case OrderDoubt::DeliveredInTheFuture:
        return TOrdersModel::Delivered;
    case OrderDoubt::OwesNothing:
        return TOrdersModel::Owed;
    case OrderDoubt::CurrentAboveOwed:
        break;
    }
    return TOrdersModel::Current;
}

QString DoubtText(OrderDoubt doubt, const OrderRow& order) {
    switch (doubt) {
    case OrderDoubt::DeliveredInTheFuture:
        return QStringLiteral("den doručení %1 je v budoucnosti; zkontrolujte ho")
            .arg(DateText(order.delivered));
    case OrderDoubt::OwesNothing:
        return QStringLiteral("dluží 0 Kč, nic se nesrazí a exekuce se nepočítá mezi 4; "
                              "zkontrolujte dlužnou částku");
    case OrderDoubt::CurrentAboveOwed:
        break;
    }
    return QStringLiteral("běžné výživné %1 Kč je vyšší než dluží %2 Kč (Dluží obsahuje i "
                          "běžné výživné); srazí se nejvýše %2 Kč")
        .arg(AmountText(order.currentMaintenance), AmountText(order.owed));
}

QStringList DoubtLines(const std::vector<OrderRow>& orders, const QDate& today) {
    QStringList lines;
    for (std::size_t row = 0; row < orders.size(); ++row) {
        for (const OrderDoubt doubt : DoubtsOf(orders[row], today)) {
            lines << QStringLiteral("Řádek %1 (%2): %3")
                         .arg(row + 1)
                         .arg(CreditorOf(orders[row]), DoubtText(doubt, orders[row]));
        }
    }
    return lines;
}
