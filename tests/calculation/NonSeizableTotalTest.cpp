#include "CalculatorTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct TotalCase {
    const char* name;
    Amount subTotal;
    Household household;
    Amount nct;
};

const TotalCase kTotalCases[] = {
    {"WholeTotalStays", 300, {}, 200},
    {"TwoThirdsOf100GoesUp", 100, {}, 67},
    {"SpouseAddsAQuarter", 100, {true, true, 0, 0}, 84},
    {"ErrorOfTheSharesIsRoundedAway", 5, {true, true, 0, 1}, 5},
    {"JustAboveAWholeCrownGoesDown", 150.006L, {}, 100},
    {"AHundredthAboveGoesUp", 150.009L, {}, 101},
    {"DebtorExcluded", 300, {false, true, 2, 1}, 0},
    {"ZeroSubTotal", 0, {}, 0},
    {"NegativeTotalGoesTowardZero", -100, {true, true, 0, 0}, -82},
    // Beyond the 64-bit range the hundredfold total saturates, and NaN rounds to zero.
    {"HugeTotalSaturates", 1e30L, {}, 92233720368547759.0L},
    {"HugeNegativeTotalSaturates", -1e30L, {}, -92233720368547757.0L},
    {"NaNTotalGivesZero", kNaN, {}, 0},
    // No children times an infinite share is NaN.
    {"InfiniteTotalGivesZero", kInfinity, {}, 0},
};

TEST(NonSeizableTotalTest, RoundsToHundredthsThenUpToAWholeCrown) {
    for (const TotalCase& c : kTotalCases) {
        SCOPED_TRACE(c.name);
        TCalculate calculate;
        SetSubTotal(calculate, c.subTotal);
        SetHousehold(calculate, c.household);
        calculate.CalculateNCT();
        EXPECT_EQ(calculate.GetNCT(), c.nct);
    }
}

} // namespace
