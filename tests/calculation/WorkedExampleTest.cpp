#include "CalculatorTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct ExampleCase {
    const char* name;
    Household household;
    Amount netEarnings;
    Amount nct;
    Amount subsistenceWithoutNCT;
    Amount fullConfiscate;
    Amount restOfSubsistence;
    Amount tretRestOfSubsistence;
    Amount priorityClaim;
    Amount noPriorityClaim;
    Amount ncfNetEarnings;
};

// The third of 246.5 is 82.1666..., taken with the factor rounded up in the last bit.
const Amount kThird = Amount(246.5) * kOneThirdFactor;
const Amount kFractionalNcf = Amount(450.5) - (kThird + kThird);

// SubTotal 300 throughout; the shares of these households are checked on their own.
const ExampleCase kExampleCases[] = {
    {"DebtorAlone", {}, 550, 200, 350, 50, 300, 100, 150, 100, 300},
    {"WholeHousehold", {true, true, 2, 1}, 900, 400, 500, 200, 300, 100, 300, 100, 500},
    {"FractionalWage", {}, Amount(450.5), 200, Amount(250.5), 0, Amount(246.5), kThird, kThird, kThird, kFractionalNcf},
    {"WageAboveNCTAndSubTotal", {}, 1000, 200, 800, 500, 300, 100, 600, 100, 300},
    {"ZeroWage", {}, 0, 200, 0, 0, 0, 0, 0, 0, 0},
    {"WageBelowNCT", {}, 150, 200, 0, 0, 0, 0, 0, 0, 150},
    {"WageEqualToNCT", {}, 200, 200, 0, 0, 0, 0, 0, 0, 200},
};

TEST(WorkedExampleTest, SplitsTheWageIntoItsParts) {
    for (const ExampleCase& c : kExampleCases) {
        SCOPED_TRACE(c.name);
        TCalculate calculate;
        RunUpToClaims(calculate, 300, c.household, c.netEarnings);
        EXPECT_EQ(calculate.GetNCT(), c.nct);
        EXPECT_EQ(calculate.GetSubsistenceWithoutNCT(), c.subsistenceWithoutNCT);
        EXPECT_EQ(calculate.GetFullConfiscate(), c.fullConfiscate);
        EXPECT_EQ(calculate.GetRestOfSubsistence(), c.restOfSubsistence);
        EXPECT_EQ(calculate.GetTretRestOfSubsistence(), c.tretRestOfSubsistence);
        EXPECT_EQ(calculate.GetPriorityClaim(), c.priorityClaim);
        EXPECT_EQ(calculate.GetNoPriorityClaim(), c.noPriorityClaim);
        EXPECT_EQ(calculate.GetNCFNetEarnings(), c.ncfNetEarnings);
    }
}

} // namespace
