#include "PeriodInForce.h"

inline namespace SEKVORA_BACKEND {

// The rows cover days without a gap (LawPeriods.cpp), each by the day that decides it, so a
// row that holds today is the row in force today.
PeriodInForce PeriodInForceOn(CalendarDay today) {
    if (const LawPeriod* covering = LawPeriodOn(today)) {
        return {*covering, TableReach::Covers};
    }
    const auto periods = LawPeriods();
    if (today < periods.front().first) {
        return {periods.front(), TableReach::StartsAfter};
    }
    return {periods.back(), TableReach::EndsBefore};
}

PeriodInForce PeriodForWage(CalendarDay wageMonth, CalendarDay payday) {
    constexpr int32_t kFirstYearByPayday = 2025;
    if (payday.year >= kFirstYearByPayday) {
        return PeriodInForceOn(payday);
    }
    return PeriodInForceOn({wageMonth.year, wageMonth.month, 1});
}

} // namespace SEKVORA_BACKEND
