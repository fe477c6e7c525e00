#include "BookPapers.h"

#include "AmountText.h"
#include "BookValues.h"
#include "DayText.h"
#include "Halers.h"
#include "PaperLines.h"

namespace {

std::vector<SheetColumn> HistoryColumns() {
    return {TextColumn(QStringLiteral("Mzda za")),
            TextColumn(QStringLiteral("Výplata")),
            TextColumn(QStringLiteral("Věřitel")),
            TextColumn(QStringLiteral("Spisová značka")),
            AmountColumn(QStringLiteral("Dlužilo před srážkou")),
            AmountColumn(QStringLiteral("Sraženo")),
            AmountColumn(QStringLiteral("Zbývá"))};
}

QStringList HistoryRow(const MonthClose& month, const OrderRecord& order,
                       const OrderMonth& deduction) {
    return {MonthText(month.wageMonth),       DateText(month.payday),
            order.details.creditor,           order.details.caseReference,
            AmountText(deduction.owedBefore), AmountText(deduction.deduction),
            AmountText(deduction.OwedAfter())};
}

// "Oprava 2. 3. 2026, Banka (120 EX 1234/24): 9000,00 → 9500,00 Kč, výpis věřitele".
QString CorrectionNote(const DebtorRecord& debtor, const BalanceCorrection& correction) {
    return QStringLiteral("Oprava %1, %2: %3 Kč → %4 Kč, %5")
        .arg(DateText(correction.day), OrderName(OrderOf(debtor, correction.orderId)),
             AmountText(correction.owedBefore), AmountText(correction.owedAfter),
             correction.reason);
}

} // namespace

TableSheet HistorySheet(const DebtorRecord& debtor, const DebtorHistory& history,
                        const PaperStamp& stamp) {
    TableSheet sheet;
    sheet.title = QStringLiteral("Historie srážek ze mzdy");
    sheet.heading = DebtorLines(debtor);
    sheet.columns = HistoryColumns();
    for (const MonthClose& month : history.months) {
        for (const OrderMonth& deduction : month.orders) {
            sheet.rows.push_back(HistoryRow(month, OrderOf(debtor, deduction.orderId), deduction));
        }
    }
    int64_t total = 0;
    for (const CreditorTotal& creditor : history.totals) {
        sheet.summary.push_back(
            AmountLine(QStringLiteral("Sraženo celkem pro věřitele %1").arg(creditor.creditor),
                       creditor.deducted));
        total += HalersOf(creditor.deducted);
    }
    sheet.summary.push_back(AmountLine(QStringLiteral("Sraženo celkem"), AmountOfHalers(total)));
    for (const BalanceCorrection& correction : history.corrections) {
        sheet.notes << CorrectionNote(debtor, correction);
    }
    sheet.date = stamp.date;
    sheet.program = stamp.program;
    return sheet;
}

BookResult<TableSheet> LoadHistorySheet(const TBook& book, RecordId debtorId,
                                        const PaperStamp& stamp) {
    const BookResult<DebtorAndHistory> loaded = LoadDebtorAndHistory(book, debtorId);
    if (!loaded) {
        return BookResult<TableSheet>::Failure(loaded.error());
    }
    return HistorySheet(loaded->debtor, loaded->history, stamp);
}
