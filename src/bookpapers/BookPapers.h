#pragma once

// The book's papers as sheets, for the clipboard (text with a tab before each value for a
// spreadsheet, HTML for a letter) and for the printed A4 page, as the calculation's sheet.

#include "Book.h"
#include "CalculationSheet.h"
#include "MonthCalculation.h"

#include <QDate>
#include <QString>

// What every paper says of itself: the day it was made and by which program.
struct PaperStamp {
    QDate date;
    QString program;
};

// Every closed month of the debtor, each order's deduction and what it owes after it, the
// totals by creditor and the corrections of a balance.
TableSheet HistorySheet(const DebtorRecord& debtor, const DebtorHistory& history,
                        const PaperStamp& stamp);
BookResult<TableSheet> LoadHistorySheet(const TBook& book, RecordId debtorId,
                                        const PaperStamp& stamp);

// Whom to pay for the wages of a month, through the whole book, and the sum.
TableSheet PaymentsSheet(const QDate& wageMonth, const MonthPayments& payments,
                         const PaperStamp& stamp);
BookResult<TableSheet> LoadPaymentsSheet(const TBook& book, const QDate& wageMonth,
                                         const PaperStamp& stamp);

// The paper of a debtor's closed month: the employer, the debtor, the wage's month and payday,
// the calculation, each order's deduction with what its creditor needs to be paid, and the
// lines for who worked it out, the date and a signature.
TableSheet MonthPaperSheet(const Employer& employer, const DebtorRecord& debtor,
                           const MonthClose& month, const PaperStamp& stamp);
BookResult<TableSheet> LoadMonthPaperSheet(const TBook& book, RecordId debtorId,
                                           const QDate& wageMonth, const PaperStamp& stamp);

// The months ahead of a debtor with the wage and household of the newest closed month, under
// the law of the month after it.
struct DebtorOutlook {
    DebtorRecord debtor;
    Amount netWage = 0;
    QDate firstMonth;
    const LawPeriod* period = nullptr;
    PayoffOutlook outlook;
};

// Refused, in Czech, for a debtor with no closed month: there is no wage to go on.
BookResult<DebtorOutlook> LoadOutlook(const TBook& book, RecordId debtorId);
// What each order of the outlook is called: its creditor and case reference.
QString OutlookOrderName(const DebtorOutlook& outlook, size_t order);
TableSheet OutlookSheet(const DebtorOutlook& outlook, const PaperStamp& stamp);

// Said plainly on the outlook, in its window and on its page.
extern const QString kOutlookAssumption;
