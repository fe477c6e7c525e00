#include "MonthCalculation.h"
#include "DRVCalculate.h"
#include "Pass.h"
#include "PeriodInForce.h"

#include <algorithm>

namespace {

CalendarDay DayOf(const QDate& date) { return {date.year(), date.month(), date.day()}; }

std::vector<const OrderRecord*> OpenOrders(const DebtorRecord& debtor) {
    std::vector<const OrderRecord*> open;
    for (const OrderRecord& order : debtor.orders) {
        if (!order.PaidOff()) {
            open.push_back(&order);
        }
    }
    return open;
}

PassInputs InputsOf(const DebtorRecord& debtor, const LawPeriod& period,
                    const std::vector<const OrderRecord*>& open, Amount netWage) {
    const DebtorHousehold& household = debtor.details.household;
    PassInputs in;
    in.period = &period;
    in.subsistence = period.subsistence;
    in.netEarnings = netWage;
    in.housing = household.housing;
    in.household = {true, household.spouse, household.children, household.otherDependants};
    for (const OrderRecord* order : open) {
        Amount& total = order->details.kind == OrderKind::Other ? in.otherTotal : in.priorityTotal;
        total = total + order->details.owed;
    }
    return in;
}

} // namespace

const LawPeriod& PeriodOfWage(const QDate& wageMonth, const QDate& payday) {
    return PeriodForWage(DayOf(wageMonth), DayOf(payday)).period;
}

MonthClose SplitMonth(const DebtorRecord& debtor, const LawPeriod& period, const QDate& wageMonth,
                      const QDate& payday, Amount netWage) {
    const std::vector<const OrderRecord*> open = OpenOrders(debtor);
    TCalculate calculate;
    const PassResults results = RunPass(calculate, InputsOf(debtor, period, open, netWage));
    std::vector<EnforcementOrder> orders;
    for (const OrderRecord* order : open) {
        const OrderDetails& d = order->details;
        orders.push_back(
            {d.creditor.toStdString(), d.kind, DayOf(d.delivered), d.owed, d.currentMaintenance});
    }
    const DeductionSplit split =
        SplitDeduction(period, SeizablePartsOf(results, netWage), orders,
                       {.insolvency = debtor.details.insolvency,
                        .pensionException = debtor.details.pensionException,
                        .employerFee = debtor.details.employerFee,
                        .atLeastFourOrders = debtor.details.atLeastFourOrders});
    MonthClose close{QDate(wageMonth.year(), wageMonth.month(), 1),
                     payday,
                     QString::fromUtf8(period.label),
                     netWage,
                     debtor.details.household,
                     {},
                     split.employerFee,
                     split.toAdministrator,
                     split.debtorKeeps};
    for (std::size_t i = 0; i < open.size(); ++i) {
        close.orders.push_back({open[i]->id, open[i]->details.owed,
                                open[i]->details.currentMaintenance, split.orders[i].deduction});
    }
    return close;
}

MonthClose ComputeMonth(const DebtorRecord& debtor, const QDate& wageMonth, const QDate& payday,
                        Amount netWage) {
    return SplitMonth(debtor, PeriodOfWage(wageMonth, payday), wageMonth, payday, netWage);
}

PayoffOutlook OutlookOf(const DebtorRecord& debtor, const LawPeriod& period,
                        const QDate& firstMonth, Amount netWage, int horizonMonths) {
    DebtorRecord ahead = debtor;
    PayoffOutlook outlook;
    std::vector<OrderRecord*> open;
    for (OrderRecord& order : ahead.orders) {
        if (!order.PaidOff()) {
            open.push_back(&order);
            outlook.orderIds.push_back(order.id);
        }
    }
    outlook.paidOffIn.resize(open.size());
    outlook.allPaidOff = open.empty();
    QDate month(firstMonth.year(), firstMonth.month(), 1);
    for (int step = 0; step < horizonMonths && !outlook.allPaidOff; ++step) {
        const MonthClose close = SplitMonth(ahead, period, month, month, netWage);
        if (std::all_of(close.orders.begin(), close.orders.end(),
                        [](const OrderMonth& order) { return order.deduction == 0; })) {
            break;
        }
        OutlookMonth shown{month, {}};
        std::size_t closed = 0;
        for (std::size_t i = 0; i < open.size(); ++i) {
            OrderDetails& d = open[i]->details;
            if (!open[i]->PaidOff()) {
                d.owed = close.orders[closed++].OwedAfter();
                if (open[i]->PaidOff()) {
                    outlook.paidOffIn[i] = month;
                }
            }
            shown.owed.push_back(d.owed);
        }
        outlook.months.push_back(std::move(shown));
        outlook.allPaidOff = std::all_of(open.begin(), open.end(),
                                         [](const OrderRecord* o) { return o->PaidOff(); });
        month = month.addMonths(1);
    }
    return outlook;
}
