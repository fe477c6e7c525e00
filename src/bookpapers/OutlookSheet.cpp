#include "BookPapers.h"

#include "AmountText.h"
#include "BookValues.h"
#include "PaperLines.h"

const QString kOutlookAssumption = QStringLiteral(
    "Výhled předpokládá, že čistá mzda, vyživované osoby i zákon zůstanou každý měsíc stejné "
    "jako v posledním uzavřeném měsíci; změní-li se mzda nebo zákon, změní se i srážky a dny "
    "splacení.");

namespace {

// How long it takes in all, or why the outlook does not reach the end.
QString MonthsInAll(const PayoffOutlook& outlook) {
    if (outlook.allPaidOff) {
        return QString::number(outlook.months.size());
    }
    if (outlook.months.size() >= static_cast<size_t>(kOutlookHorizonMonths)) {
        return QStringLiteral("více než %1").arg(kOutlookHorizonMonths);
    }
    return QStringLiteral("nesplatí se, ze mzdy se už nic nesrazí");
}

QString PaidOffText(const QDate& month) {
    return month.isValid() ? MonthText(month) : QStringLiteral("nesplaceno");
}

QStringList OutlookRow(const OutlookMonth& month) {
    QStringList row{MonthText(month.wageMonth)};
    for (const Amount owed : month.owed) {
        row << AmountText(owed);
    }
    return row;
}

} // namespace

BookResult<DebtorOutlook> LoadOutlook(const TBook& book, RecordId debtorId) {
    const BookResult<DebtorAndHistory> loaded = LoadDebtorAndHistory(book, debtorId);
    if (!loaded) {
        return BookResult<DebtorOutlook>::Failure(loaded.error());
    }
    const DebtorRecord& debtor = loaded->debtor;
    if (loaded->history.months.empty()) {
        return BookResult<DebtorOutlook>::Failure(
            QStringLiteral("Dlužník %1 ještě nemá uzavřený žádný měsíc: výhled vychází z čisté "
                           "mzdy posledního uzavřeného měsíce.")
                .arg(debtor.details.name));
    }
    const MonthClose& last = loaded->history.months.back();
    DebtorOutlook ahead{debtor,
                        last.netWage,
                        last.wageMonth.addMonths(1),
                        &PeriodOfWage(last.wageMonth, last.payday),
                        {}};
    ahead.debtor.details.household = last.household;
    ahead.outlook = OutlookOf(ahead.debtor, *ahead.period, ahead.firstMonth, last.netWage);
    return ahead;
}

QString OutlookOrderName(const DebtorOutlook& outlook, size_t order) {
    return OrderName(OrderOf(outlook.debtor, outlook.outlook.orderIds.at(order)));
}

TableSheet OutlookSheet(const DebtorOutlook& outlook, const PaperStamp& stamp) {
    const PayoffOutlook& months = outlook.outlook;
    TableSheet sheet;
    sheet.title = QStringLiteral("Výhled splácení exekucí");
    sheet.heading = DebtorLines(outlook.debtor);
    sheet.heading.push_back(AmountLine(QStringLiteral("Čistá mzda každý měsíc"), outlook.netWage));
    sheet.heading.push_back(TextLine(QStringLiteral("Od mzdy za"), MonthText(outlook.firstMonth)));
    // In the heading, so that the copies say it too.
    sheet.heading.push_back(TextLine(QStringLiteral("Předpoklad"), kOutlookAssumption));
    sheet.columns = {TextColumn(QStringLiteral("Mzda za"))};
    for (size_t order = 0; order < months.orderIds.size(); ++order) {
        sheet.columns.push_back(AmountColumn(OutlookOrderName(outlook, order)));
        sheet.summary.push_back(
            TextLine(QStringLiteral("Splaceno: %1").arg(OutlookOrderName(outlook, order)),
                     PaidOffText(months.paidOffIn[order])));
    }
    for (const OutlookMonth& month : months.months) {
        sheet.rows.push_back(OutlookRow(month));
    }
    sheet.summary.push_back(TextLine(QStringLiteral("Měsíců celkem"), MonthsInAll(months)));
    sheet.period = QString::fromUtf8(outlook.period->label);
    sheet.acts = QString::fromUtf8(outlook.period->acts);
    sheet.date = stamp.date;
    sheet.program = stamp.program;
    return sheet;
}
