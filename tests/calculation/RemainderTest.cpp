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
    {"HalvesRoundToEvenFourSteps", 1000, Amount(100.5), Amount(96.5)},
    {"FractionRoundingToZeroStays", 1000, Decimal(3, 1), Decimal(3, 1)},
    {"HalfRoundingToZeroStays", 1000, Amount(0.5), Amount(0.5)},
    {"FractionKeptAfterOneStep", 1000, Decimal(12, 1), Decimal(12, 1) - 1},
    {"HalfKeptAfterOneStep", 1000, Amount(1.5), Amount(0.5)},
    {"OneCrownEndsAtZero", 1000, 1, 0},
    {"StepBelowZeroEndsAtZero", 1000, Decimal(7, 1), 0},
    {"SecondStepBelowZeroEndsAtZero", 1000, Decimal(17, 1), 0},
    {"CappedAtSubTotal", 301, 1000, 300},
    {"NegativeSubTotalSkipsTheLoop", -5, 0, -5},
    // Round saturates from 2^63 on: the loop stops after four steps whatever the remainder.
    {"HugeRemainderStays", Amount(1e30), Amount(1e30), Amount(1e30)},
    {"AboveTheInt64RangeStopsAfterFourSteps", Amount(0x1p63) + 8, Amount(0x1p63) + 8, Amount(0x1p63) + 4},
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
