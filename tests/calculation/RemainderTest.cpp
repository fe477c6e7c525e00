#include "CalculatorTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct RemainderCase {
    const char* name;
    Amount subTotal;
    Amount netEarnings;
    Amount rest;
};

// Without the debtor NCT is 0, so a wage below SubTotal is itself the remainder.
const RemainderCase kRemainderCases[] = {
    {"WholeOneStep", 1000, 100, 99},
    {"WholeTwoSteps", 1000, 101, 99},
    {"WholeMultipleStays", 1000, 102, 102},
    {"HalvesRoundToEvenFourSteps", 1000, 100.5L, 96.5L},
    {"FractionRoundingToZeroStays", 1000, 0.3L, 0.3L},
    {"HalfRoundingToZeroStays", 1000, 0.5L, 0.5L},
    {"FractionKeptAfterOneStep", 1000, 1.2L, 1.2L - 1},
    {"HalfKeptAfterOneStep", 1000, 1.5L, 0.5L},
    {"OneCrownEndsAtZero", 1000, 1, 0},
    {"StepBelowZeroEndsAtZero", 1000, 0.7L, 0},
    {"SecondStepBelowZeroEndsAtZero", 1000, 1.7L, 0},
    {"CappedAtSubTotal", 301, 1000, 300},
    {"NegativeSubTotalSkipsTheLoop", -5, 0, -5},
    // Round saturates from 2^63 on: the loop stops after four steps whatever the remainder.
    {"HugeRemainderStays", 1e30L, 1e30L, 1e30L},
    {"AboveTheInt64RangeStopsAfterFourSteps", 0x1p63L + 8, 0x1p63L + 8, 0x1p63L + 4},
    {"InfiniteRemainderStays", kInfinity, kInfinity, kInfinity},
    {"NaNWageLeavesTheWholeSubTotal", 1000, kNaN, 999},
};

TEST(RemainderTest, EndsAtTheFirstRoundedMultipleOfThree) {
    for (const RemainderCase& c : kRemainderCases) {
        SCOPED_TRACE(c.name);
        TCalculate calculate;
        RunUpToClaims(calculate, c.subTotal, {false, false, 0, 0}, c.netEarnings);
        EXPECT_EQ(calculate.GetRestOfSubsistence(), c.rest);
    }
}

} // namespace
