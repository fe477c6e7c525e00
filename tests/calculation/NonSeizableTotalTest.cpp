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
    {"JustAboveAWholeCrownGoesDown", Decimal(150006, 3), {}, 100},
    {"AHundredthAboveGoesUp", Decimal(150009, 3), {}, 101},
    {"DebtorExcluded", 300, {false, true, 2, 1}, 0},
    {"ZeroSubTotal", 0, {}, 0},
    {"NegativeTotalGoesTowardZero", -100, {true, true, 0, 0}, -82},
    // Beyond the 64-bit range the hundredfold total saturates, and NaN rounds to zero.
    {"HugeTotalSaturates", Amount(1e30), {}, Amount(int64_t{92233720368547759})},
    {"HugeNegativeTotalSaturates", Amount(-1e30), {}, Amount(-int64_t{92233720368547757})},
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
