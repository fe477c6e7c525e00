#include "BookPapers.h"

#include "AmountText.h"
#include "BookValues.h"
#include "DRVCalculate.h"
#include "DayText.h"
#include "Halers.h"
#include "PaperLines.h"
#include "Pass.h"

#include <algorithm>

namespace {

std::vector<SheetLine> EmployerLines(const Employer& employer) {
    return {TextLine(QStringLiteral("Plátce mzdy"), employer.name),
            TextLine(QStringLiteral("IČO"), employer.ico),
            TextLine(QStringLiteral("Sídlo"), employer.address)};
}

std::vector<SheetLine> MonthLines(const MonthClose& month) {
    const DebtorHousehold& household = month.household;
    return {
        TextLine(QStringLiteral("Mzda za"), MonthText(month.wageMonth)),
        TextLine(QStringLiteral("Den výplaty"), DateText(month.payday)),
        TextLine(QStringLiteral("Vyživovaný manžel nebo manželka"),
                 household.spouse ? QStringLiteral("ano") : QStringLiteral("ne")),
        TextLine(QStringLiteral("Počet vyživovaných dětí"), QString::number(household.children)),
        TextLine(QStringLiteral("Počet ostatních vyživovaných osob"),
                 QString::number(household.otherDependants))};
}

// The month's pass again, over the household and wage it was closed with: the calculator
// depends on nothing else for the non-seizable amount and the seizable parts.
PassResults PassOf(const MonthClose& month, const LawPeriod& period) {
    PassInputs in;
    in.period = &period;
    in.subsistence = period.subsistence;
    in.netEarnings = month.netWage;
    in.housing = month.household.housing;
    in.household = {true, month.household.spouse, month.household.children,
                    month.household.otherDependants};
    TCalculate calculate;
    return RunPass(calculate, in);
}

Amount Deducted(const MonthClose& month) {
    int64_t halers = 0;
    for (const OrderMonth& order : month.orders) {
        halers += HalersOf(order.deduction);
    }
    return AmountOfHalers(halers);
}

// The captions of the main window's page (OSŘ § 278, 279; NV 595/2006 Sb.).
std::vector<SheetLine> CalculationLines(const MonthClose& month, const LawPeriod& period) {
    const PassResults pass = PassOf(month, period);
    return {AmountLine(QStringLiteral("Čistá mzda"), month.netWage),
            AmountLine(QStringLiteral("Nezabavitelné částky celkem"), pass[kNCT]),
            AmountLine(QStringLiteral("Mzda bez základní částky"), pass[kSubsistenceWithoutNCT]),
            AmountLine(QStringLiteral("Plně zabavitelná část"), pass[kFullConfiscate]),
            AmountLine(QStringLiteral("Z toho jedna třetina"), pass[kTretRestOfSubsistence]),
            AmountLine(QStringLiteral("Sraženo věřitelům celkem"), Deducted(month)),
            AmountLine(QStringLiteral("Paušální náhrada plátci mzdy"), month.employerFee),
            AmountLine(QStringLiteral("Insolvenčnímu správci"), month.toAdministrator),
            AmountLine(QStringLiteral("Dlužníkovi zůstává"), month.debtorKeeps)};
}

QStringList PaperRow(const OrderRecord& order, const OrderMonth& deduction) {
    const OrderDetails& details = order.details;
    return {details.creditor, details.caseReference, details.account, details.variableSymbol,
            AmountText(deduction.deduction)};
}

} // namespace

TableSheet MonthPaperSheet(const Employer& employer, const DebtorRecord& debtor,
                           const MonthClose& month, const PaperStamp& stamp) {
    const LawPeriod& period = PeriodOfWage(month.wageMonth, month.payday);
    TableSheet sheet;
    sheet.title = QStringLiteral("Srážky ze mzdy za %1").arg(MonthText(month.wageMonth));
    sheet.heading = EmployerLines(employer);
    for (std::vector<SheetLine> lines : {DebtorLines(debtor), MonthLines(month)}) {
        sheet.heading.insert(sheet.heading.end(), lines.begin(), lines.end());
    }
    // What the creditor needs to be paid, across an A4 page in the page's own size.
    sheet.columns = {
        TextColumn(QStringLiteral("Věřitel")), TextColumn(QStringLiteral("Spisová značka")),
        TextColumn(QStringLiteral("Číslo účtu")), TextColumn(QStringLiteral("Variabilní symbol")),
        AmountColumn(QStringLiteral("Sraženo"))};
    for (const OrderMonth& deduction : month.orders) {
        sheet.rows.push_back(PaperRow(OrderOf(debtor, deduction.orderId), deduction));
    }
    sheet.summary = CalculationLines(month, period);
    sheet.period = month.periodLabel;
    sheet.acts = QString::fromUtf8(period.acts);
    sheet.date = stamp.date;
    sheet.program = stamp.program;
    sheet.signatures = {QStringLiteral("Vypracoval(a)"), QStringLiteral("Dne"),
                        QStringLiteral("Podpis")};
    return sheet;
}

BookResult<TableSheet> LoadMonthPaperSheet(const TBook& book, RecordId debtorId,
                                           const QDate& wageMonth, const PaperStamp& stamp) {
    const BookResult<Employer> employer = book.LoadEmployer();
    if (!employer) {
        return BookResult<TableSheet>::Failure(employer.error());
    }
    const BookResult<DebtorAndHistory> loaded = LoadDebtorAndHistory(book, debtorId);
    if (!loaded) {
        return BookResult<TableSheet>::Failure(loaded.error());
    }
    const std::vector<MonthClose>& months = loaded->history.months;
    const auto month =
        std::find_if(months.begin(), months.end(), [&wageMonth](const MonthClose& m) {
            return m.wageMonth.year() == wageMonth.year() &&
                   m.wageMonth.month() == wageMonth.month();
        });
    if (month == months.end()) {
        return BookResult<TableSheet>::Failure(
            QStringLiteral("Dlužník %1 nemá uzavřený měsíc %2.")
                .arg(loaded->debtor.details.name, MonthText(wageMonth)));
    }
    return MonthPaperSheet(*employer, loaded->debtor, *month, stamp);
}
