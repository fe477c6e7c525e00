#pragma once

// What the papers share: the debtor's lines, an amount's line and column, an order found by id.

#include "Book.h"
#include "BookRecords.h"
#include "CalculationSheet.h"

SheetLine TextLine(const QString& caption, const QString& value);
SheetLine AmountLine(const QString& caption, Amount amount);
SheetColumn TextColumn(const QString& caption);
SheetColumn AmountColumn(const QString& caption);

// Jméno dlužníka, rodné číslo.
std::vector<SheetLine> DebtorLines(const DebtorRecord& debtor);

// The debtor's order of that id; an empty one where the book has none (never, for its records).
const OrderRecord& OrderOf(const DebtorRecord& debtor, RecordId orderId);

// A creditor with the order's case reference: "Banka (120 EX 1234/24)".
QString OrderName(const OrderRecord& order);

struct DebtorAndHistory {
    DebtorRecord debtor;
    DebtorHistory history;
};

// The debtor and every month closed of them, or the book's message.
BookResult<DebtorAndHistory> LoadDebtorAndHistory(const TBook& book, RecordId debtorId);
