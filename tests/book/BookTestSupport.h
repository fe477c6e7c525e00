#pragma once

// What the book's tests and their helper process share: sample debtors, closing a debtor's next
// month with the real calculation, and checks read straight from the file.

#include "Book.h"

#include <QByteArray>
#include <QString>

#include <vector>

// What sample order `order` of sample debtor `debtor` owed at first: large enough to outlast
// a thousand months.
Amount SampleOwed(int debtor, int order);

// Adds `debtors` debtors with `ordersEach` orders each (a maintenance, a priority claim and
// ordinary claims in turn); answers their ids.
std::vector<RecordId> AddSampleDebtors(TBook& book, int debtors, int ordersEach);

// The month after the debtor's last closed one (January 2015 first), paid on the 10th of the
// month after it, worked out by the calculation; and closed.
BookResult<MonthClose> NextMonth(const TBook& book, RecordId debtorId);
BookStatus CloseNextMonth(TBook& book, RecordId debtorId);

// Straight from the file, through a connection of its own: SQLite's integrity check ("ok" when
// sound); every order whose first debt is not what it owes now plus its deductions, less its
// corrections, and every closed month whose figures do not add up to its net wage (empty when
// none).
QString IntegrityCheck(const QString& path);
QString BalanceMismatches(const QString& path);

QByteArray FileBytes(const QString& path);

// The whole book as text, to compare two books: the employer, every debtor, order, closed
// month and correction.
QString BookDump(const TBook& book);
