#include "CalculatorTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct ShareCase {
    const char* name;
    Household household;
    Amount deptor;
    Amount wife;
    Amount kids;
    Amount person;
};

// SubTotal 300: the debtor's share is 200, a quarter of it 50.
const ShareCase kShareCases[] = {
    {"DebtorAlone", {true, false, 0, 0}, 200, 0, 0, 0},
    {"WholeHousehold", {true, true, 2, 1}, 200, 50, 100, 50},
    {"NegativeCountsGiveNegativeShares", {true, false, -1, -3}, 200, 0, -50, -150},
    {"DebtorExcludedLeavesNoShares", {false, true, 4, 2}, 0, 0, 0, 0},
};

TEST(SharesTest, QuartersOfTheDebtorsShare) {
    for (const ShareCase& c : kShareCases) {
        SCOPED_TRACE(c.name);
        TCalculate calculate;
        SetSubTotal(calculate, 300);
        SetHousehold(calculate, c.household);
        EXPECT_EQ(calculate.GetDeptor(), c.deptor);
        EXPECT_EQ(calculate.GetWife(), c.wife);
        EXPECT_EQ(calculate.GetKids(), c.kids);
        EXPECT_EQ(calculate.GetPerson(), c.person);
    }
}

struct OrderCase {
    const char* name;
    void (*steps)(TCalculate&);
    Amount subsistence;
    Amount subTotal;
    Amount deptor;
    Amount wife;
};

// Each operation reads what is held when it runs and re-forms nothing else.
const OrderCase kOrderCases[] = {
    {"SubsistenceAfterLookupKeepsTheOldSum",
     [](TCalculate& c) {
         c.SetSubsistence(3126);
         c.SetSpendingOnLiving(2, 1, 0);
         c.SetSubsistence(1000);
     },
     1000, 6281, 0, 0},
    {"LookupAgainFormsTheNewSum",
     [](TCalculate& c) {
         c.SetSubsistence(3126);
         c.SetSpendingOnLiving(2, 1, 0);
         c.SetSubsistence(1000);
         c.SetSpendingOnLiving(2, 1, 0);
     },
     1000, 4155, 0, 0},
    {"DeptorKeepsTheSumItWasFormedFrom",
     [](TCalculate& c) {
         SetSubTotal(c, 300);
         c.SetDeptor(true);
         SetSubTotal(c, 600);
     },
     600, 600, 200, 0},
    {"WifeBeforeDeptorReadsTheOldDeptor",
     [](TCalculate& c) {
         SetSubTotal(c, 300);
         c.SetWife(true);
         c.SetDeptor(true);
     },
     300, 300, 200, 0},
};

TEST(SharesTest, OperationsReadTheValuesHeldAtTheCall) {
    for (const OrderCase& c : kOrderCases) {
        SCOPED_TRACE(c.name);
        TCalculate calculate;
        c.steps(calculate);
        EXPECT_EQ(calculate.GetSubsistence(), c.subsistence);
        EXPECT_EQ(calculate.GetSubTotal(), c.subTotal);
        EXPECT_EQ(calculate.GetDeptor(), c.deptor);
        EXPECT_EQ(calculate.GetWife(), c.wife);
    }
}

} // namespace
