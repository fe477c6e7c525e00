#pragma once

// A debtor's month worked out by the calculator: the law for the wage, the pass over the
// debtor's household, the split among the open orders; and the outlook of months to come.

#include "BookRecords.h"
#include "LawPeriods.h"

#include <QDate>

#include <vector>

// The row of the law for a wage of `wageMonth` paid on `payday`, as the calculation finds it.
const LawPeriod& PeriodOfWage(const QDate& wageMonth, const QDate& payday);

// The figures to close a month with, under `period`.
MonthClose SplitMonth(const DebtorRecord& debtor, const LawPeriod& period, const QDate& wageMonth,
                      const QDate& payday, Amount netWage);

// As SplitMonth, under the law for that wage.
MonthClose ComputeMonth(const DebtorRecord& debtor, const QDate& wageMonth, const QDate& payday,
                        Amount netWage);

struct OutlookMonth {
    QDate wageMonth;
    // What each order of the outlook still owes after the month, as `PayoffOutlook::orderIds`.
    std::vector<Amount> owed;
};

struct PayoffOutlook {
    // The debtor's open orders, in their order.
    std::vector<RecordId> orderIds;
    std::vector<OutlookMonth> months;
    // The month each order is paid off in; null where it is not within the outlook.
    std::vector<QDate> paidOffIn;
    // Every order paid off within the outlook: `months` is then how many it takes in all.
    bool allPaidOff = false;
};

// Fifty years: beyond that an outlook says nothing a clerk can use.
inline constexpr int kOutlookHorizonMonths = 600;

// Month by month from `firstMonth`, the same net wage, household and law every month, until
// every order is paid off, a month deducts nothing, or the horizon is reached.
PayoffOutlook OutlookOf(const DebtorRecord& debtor, const LawPeriod& period,
                        const QDate& firstMonth, Amount netWage,
                        int horizonMonths = kOutlookHorizonMonths);
