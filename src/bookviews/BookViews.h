#pragma once

// The papers' windows, opened from the debtors' window. Each opens a window of its own, deleted
// when it is closed, and answers it; where the book cannot give what it shows, its message is
// shown in the error box instead and the answer is null. `today` dates the papers.

#include "Book.h"

#include <QDate>

class QWidget;
class TFormPaper;
class TFormSheet;

TFormSheet* OpenHistory(const TBook& book, RecordId debtorId, const QDate& today, QWidget* parent);
// With "Uložit CSV…" for a spreadsheet and a bank's import.
TFormSheet* OpenPayments(const TBook& book, const QDate& wageMonth, const QDate& today,
                         QWidget* parent);
TFormPaper* OpenMonthPaper(const TBook& book, RecordId debtorId, const QDate& wageMonth,
                           const QDate& today, QWidget* parent);
// With the chart of the balances under the table.
TFormSheet* OpenOutlook(const TBook& book, RecordId debtorId, const QDate& today, QWidget* parent);
