#include "BookPapers.h"

#include "AmountText.h"
#include "BookValues.h"
#include "PaperLines.h"

// The columns of the CSV a bank's import reads, in its order.
TableSheet PaymentsSheet(const QDate& wageMonth, const MonthPayments& payments,
                         const PaperStamp& stamp) {
    TableSheet sheet;
    sheet.title = QStringLiteral("Platby věřitelům za mzdy za %1").arg(MonthText(wageMonth));
    sheet.heading = {TextLine(QStringLiteral("Mzda za"), MonthText(wageMonth))};
    sheet.columns = {TextColumn(QStringLiteral("Věřitel")),
                     TextColumn(QStringLiteral("Číslo účtu")),
                     TextColumn(QStringLiteral("Variabilní symbol")),
                     AmountColumn(QStringLiteral("Částka")),
                     TextColumn(QStringLiteral("Dlužník")),
                     TextColumn(QStringLiteral("Spisová značka"))};
    for (const Payment& payment : payments.payments) {
        sheet.rows.push_back({payment.creditor, payment.account, payment.variableSymbol,
                              AmountText(payment.amount), payment.debtor, payment.caseReference});
    }
    sheet.summary = {AmountLine(QStringLiteral("Celkem k úhradě"), payments.total)};
    sheet.date = stamp.date;
    sheet.program = stamp.program;
    return sheet;
}

BookResult<TableSheet> LoadPaymentsSheet(const TBook& book, const QDate& wageMonth,
                                         const PaperStamp& stamp) {
    const BookResult<MonthPayments> payments = book.Payments(wageMonth);
    if (!payments) {
        return BookResult<TableSheet>::Failure(payments.error());
    }
    return PaymentsSheet(wageMonth, *payments, stamp);
}
