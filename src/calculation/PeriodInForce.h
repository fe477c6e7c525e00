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

} // namespace SEKVORA_BACKEND
