#pragma once

#include "OrderSplit.h"

#include <QDate>
#include <QString>

// One enforcement order as the clerk enters it.
struct OrderRow {
    QString creditor;
    OrderKind kind = OrderKind::Other;
    QDate delivered;
    Amount owed = 0;
    // Maintenance only: this month's current maintenance, part of `owed`.
    Amount currentMaintenance = 0;

    bool operator==(const OrderRow&) const = default;
};
