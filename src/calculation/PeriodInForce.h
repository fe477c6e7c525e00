#pragma once

// Which row of the law a wage paid on a given day falls under, and whether the table reaches
// that day at all.

#include "LawPeriods.h"

inline namespace SEKVORA_BACKEND {

enum class TableReach {
    // A row covers the day.
    Covers,
    // The day is past the newest row: its amounts are not in the table yet.
    EndsBefore,
    // The day is before the oldest row (a clock set wrong).
    StartsAfter,
};

struct PeriodInForce {
    const LawPeriod& period;
    TableReach reach;
};

// The row covering `today`: until 2024 by the month the wage is for (today's), from 2025 by the
// day it is paid (today). Past either end of the table, the row at that end.
PeriodInForce PeriodInForceOn(CalendarDay today);

// The row a wage falls under: up to 2024 by the month it is for (`wageMonth`, any day of it),
// from 2025 by the day it is paid (NV 441/2024 Sb.: the amounts in force on 1 January of the
// year the wage is paid in). A wage for December 2024 paid in January 2025 is paid in 2025.
PeriodInForce PeriodForWage(CalendarDay wageMonth, CalendarDay payday);

} // namespace SEKVORA_BACKEND
