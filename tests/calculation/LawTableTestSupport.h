#pragma once

// Days relative to the law's table, for tests that must hold whatever rows follow.

#include "LawPeriods.h"

#include <chrono>
#include <cstdint>

// The day after a day of the Gregorian calendar.
inline CalendarDay DayAfter(CalendarDay day) {
    using namespace std::chrono;
    const year_month_day next{sys_days{year{day.year} / day.month / day.day} + days{1}};
    return {int32_t(next.year()), int32_t(unsigned(next.month())), int32_t(unsigned(next.day()))};
}

// The first day the table does not reach: the day after its newest row ends.
inline CalendarDay DayPastTheTable() { return DayAfter(LawPeriods().back().last); }
