#pragma once

// What a clerk should look at again in an order before trusting its split: kept as typed, but
// marked in its row and named under the table.

#include "OrderRow.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

enum class OrderDoubt {
    // Delivered after today: no payer can have it yet.
    DeliveredInTheFuture,
    // Nothing owed: the order takes nothing and does not count among four orders.
    OwesNothing,
    // Maintenance whose current part is more than all it enforces: the split takes what is owed.
    CurrentAboveOwed,
};

// The doubts of one order, in the order of the row's columns.
std::vector<OrderDoubt> DoubtsOf(const OrderRow& order, const QDate& today);

// The column of the model a doubt is marked in.
int ColumnOf(OrderDoubt doubt);

// What to check, in Czech, as a cell's tooltip says it.
QString DoubtText(OrderDoubt doubt, const OrderRow& order);

// One line for each doubt of each row: the row, its creditor and what to check.
QStringList DoubtLines(const std::vector<OrderRow>& orders, const QDate& today);
