#include "PeriodInForce.h"
#include "LawTableTestSupport.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

struct DayCase {
    CalendarDay today;
    std::string_view label;
    TableReach reach;
};

// Until 2024 a row is the month the wage is for, from 2025 the day it is paid; past the ends of
// the table the nearest row stands in and says so.
const DayCase kDays[] = {
    {{2008, 6, 16}, "mzda za 2008", TableReach::Covers},
    {{2026, 12, 17}, "výplata v roce 2026", TableReach::Covers},
    // The last day of a row and the first of the next.
    {{2019, 5, 31}, "mzda za 1–5/2019", TableReach::Covers},
    {{2019, 6, 1}, "mzda za 6–12/2019", TableReach::Covers},
    {{2024, 12, 31}, "mzda za 10–12/2024", TableReach::Covers},
    {{2025, 1, 1}, "výplata v roce 2025", TableReach::Covers},
    {{2007, 1, 1}, "mzda za 2007", TableReach::Covers},
    {{2026, 12, 31}, "výplata v roce 2026", TableReach::Covers},
    // Before the table.
    {{2006, 12, 31}, "mzda za 2007", TableReach::StartsAfter},
    {{1970, 1, 1}, "mzda za 2007", TableReach::StartsAfter},
};

void ExpectInForce(const DayCase& day) {
    const PeriodInForce found = PeriodInForceOn(day.today);
    SCOPED_TRACE(testing::Message()
                 << day.today.year << '-' << day.today.month << '-' << day.today.day);
    EXPECT_EQ(found.period.label, day.label);
    EXPECT_EQ(found.reach, day.reach);
}

TEST(PeriodInForceTest, TodayFallsUnderTheRowThatCoversItOrTheNearestEnd) {
    for (const DayCase& day : kDays) {
        ExpectInForce(day);
    }
    // The newest row's last day; beyond the table, its first day, the end of that year and a day
    // in the next.
    const LawPeriod& newest = LawPeriods().back();
    const CalendarDay past = DayPastTheTable();
    ExpectInForce({newest.last, newest.label, TableReach::Covers});
    ExpectInForce({past, newest.label, TableReach::EndsBefore});
    ExpectInForce({{past.year, 12, 31}, newest.label, TableReach::EndsBefore});
    ExpectInForce({{past.year + 1, 6, 30}, newest.label, TableReach::EndsBefore});
}

struct WageCase {
    CalendarDay wageMonth;
    CalendarDay payday;
    std::string_view label;
    TableReach reach;
};

// Up to 2024 the month the wage is for decides, whenever it is paid; from 2025 the day it is paid.
const WageCase kWages[] = {
    {{2020, 6, 1}, {2020, 7, 15}, "mzda za 4–6/2020", TableReach::Covers},
    {{2020, 7, 1}, {2020, 8, 15}, "mzda za 7–12/2020", TableReach::Covers},
    {{2024, 9, 1}, {2024, 10, 10}, "mzda za 1–9/2024", TableReach::Covers},
    {{2024, 11, 1}, {2024, 12, 10}, "mzda za 10–12/2024", TableReach::Covers},
    {{2024, 12, 1}, {2024, 12, 31}, "mzda za 10–12/2024", TableReach::Covers},
    {{2024, 12, 1}, {2025, 1, 10}, "výplata v roce 2025", TableReach::Covers},
    {{2025, 12, 1}, {2026, 1, 12}, "výplata v roce 2026", TableReach::Covers},
    {{2006, 12, 1}, {2007, 1, 10}, "mzda za 2007", TableReach::StartsAfter},
};

TEST(PeriodInForceTest, AWageFallsUnderItsMonthUpTo2024AndUnderItsPaydayFrom2025) {
    for (const WageCase& wage : kWages) {
        const PeriodInForce found = PeriodForWage(wage.wageMonth, wage.payday);
        SCOPED_TRACE(testing::Message()
                     << wage.wageMonth.year << '-' << wage.wageMonth.month << " paid "
                     << wage.payday.year << '-' << wage.payday.month << '-' << wage.payday.day);
        EXPECT_EQ(found.period.label, wage.label);
        EXPECT_EQ(found.reach, wage.reach);
    }
    // Paid on the first day the table does not reach: the newest row stands in.
    const CalendarDay past = DayPastTheTable();
    const PeriodInForce beyond = PeriodForWage({past.year, past.month, 1}, past);
    EXPECT_EQ(std::string_view(beyond.period.label), std::string_view(LawPeriods().back().label));
    EXPECT_EQ(beyond.reach, TableReach::EndsBefore);
}

} // namespace
