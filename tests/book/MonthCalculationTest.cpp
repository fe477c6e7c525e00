#include "MonthCalculation.h"
#include "Halers.h"
#include "Pass.h"

#include <gtest/gtest.h>

namespace {

DebtorRecord DebtorOwing(std::vector<Amount> owed, bool employerFee = false) {
    DebtorRecord debtor;
    debtor.details.name = QStringLiteral("Jan Novák");
    debtor.details.employerFee = employerFee;
    RecordId id = 10;
    for (const Amount amount : owed) {
        OrderRecord order;
        order.id = id++;
        order.details.creditor = QStringLiteral("Banka");
        order.details.delivered = QDate(2024, 1, 1);
        order.details.owed = amount;
        order.firstOwed = amount;
        debtor.orders.push_back(order);
    }
    return debtor;
}

int64_t Sum(const MonthClose& close) {
    int64_t sum =
        HalersOf(close.employerFee) + HalersOf(close.toAdministrator) + HalersOf(close.debtorKeeps);
    for (const OrderMonth& order : close.orders) {
        sum += HalersOf(order.deduction);
    }
    return sum;
}

// The month is the calculation's: the pass over the debtor's household, then the split among
// the orders that still owe, with the debtor's options.
TEST(MonthCalculationTest, AMonthIsSplitUnderTheLawOfTheWageAmongTheOpenOrders) {
    DebtorRecord debtor = DebtorOwing({100000, 0, 100000}, true);
    debtor.details.household.spouse = true;
    debtor.details.household.children = 2;
    const MonthClose close = ComputeMonth(debtor, QDate(2025, 12, 1), QDate(2026, 1, 12), 40000);
    EXPECT_EQ(close.periodLabel, QStringLiteral("výplata v roce 2026"));
    EXPECT_EQ(close.wageMonth, QDate(2025, 12, 1));
    EXPECT_EQ(close.household, debtor.details.household);
    ASSERT_EQ(close.orders.size(), 2u);
    EXPECT_EQ(close.orders[0].orderId, 10);
    EXPECT_EQ(close.orders[1].orderId, 12);
    EXPECT_EQ(Sum(close), HalersOf(40000));

    const LawPeriod& law = *LawPeriodOn({2026, 1, 12});
    TCalculate calculate;
    PassInputs in;
    in.period = &law;
    in.subsistence = law.subsistence;
    in.netEarnings = 40000;
    in.housing = debtor.details.household.housing;
    in.household = {true, true, 2, 0};
    const std::vector<EnforcementOrder> orders = {
        {"Banka", OrderKind::Other, {2024, 1, 1}, 100000, 0},
        {"Banka", OrderKind::Other, {2024, 1, 1}, 100000, 0}};
    const DeductionSplit split = SplitDeduction(law, SeizablePartsOf(RunPass(calculate, in), 40000),
                                                orders, {false, false, true});
    EXPECT_EQ(close.orders[0].deduction, split.orders[0].deduction);
    EXPECT_EQ(close.orders[1].deduction, split.orders[1].deduction);
    EXPECT_EQ(close.employerFee, Amount(50));
    EXPECT_EQ(close.debtorKeeps, split.debtorKeeps);
    EXPECT_GT(split.deducted, Amount(50));
}

// The debtor alone. 2026: 32 000 - 14 102 = 17 898 = 3 x 5 966. 2024: 32 000 - 12 704,67 =
// 19 295,33, in thirds of 6 431. Four or more proceedings declared let the one ordinary claim take
// the second third too from wages for October 2024; before, the flag changes nothing.
TEST(MonthCalculationTest, ClosingAMonthUsesTheDeclaredFourOrders) {
    struct Case {
        QDate wageMonth;
        bool declared;
        int64_t deducted;
    };
    const Case cases[] = {{QDate(2025, 12, 1), false, 5966},
                          {QDate(2025, 12, 1), true, 2 * 5966},
                          {QDate(2024, 9, 1), false, 6431},
                          {QDate(2024, 9, 1), true, 6431}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wageMonth.toString(Qt::ISODate).toStdString() +
                     (c.declared ? " declared" : ""));
        DebtorRecord debtor = DebtorOwing({100000});
        debtor.details.atLeastFourOrders = c.declared;
        const MonthClose close = ComputeMonth(debtor, c.wageMonth, c.wageMonth.addMonths(1), 32000);
        EXPECT_EQ(close.orders.at(0).deduction, Amount(c.deducted));
    }
}

TEST(MonthCalculationTest, AWageBelowTheNonSeizableAmountDeductsNothing) {
    const MonthClose close =
        ComputeMonth(DebtorOwing({100000}), QDate(2026, 3, 1), QDate(2026, 4, 10), 12000);
    EXPECT_EQ(close.orders.at(0).deduction, Amount(0));
    EXPECT_EQ(close.debtorKeeps, Amount(12000));
}

TEST(MonthCalculationTest, TheOutlookRunsUntilEveryOrderIsPaidOff) {
    const DebtorRecord debtor = DebtorOwing({30000, 5000});
    const LawPeriod& law = PeriodOfWage(QDate(2026, 1, 1), QDate(2026, 2, 10));
    const PayoffOutlook outlook = OutlookOf(debtor, law, QDate(2026, 1, 1), 40000);
    ASSERT_TRUE(outlook.allPaidOff);
    EXPECT_EQ(outlook.orderIds, (std::vector<RecordId>{10, 11}));
    ASSERT_FALSE(outlook.months.empty());
    // Month after month what each owes falls, to zero in the month it is paid off.
    std::vector<Amount> owed = {30000, 5000};
    for (const OutlookMonth& month : outlook.months) {
        for (std::size_t i = 0; i < owed.size(); ++i) {
            EXPECT_LE(month.owed[i], owed[i]);
            EXPECT_EQ(month.owed[i] == 0,
                      outlook.paidOffIn[i].isValid() && outlook.paidOffIn[i] <= month.wageMonth);
            owed[i] = month.owed[i];
        }
    }
    EXPECT_EQ(outlook.months.front().wageMonth, QDate(2026, 1, 1));
    EXPECT_EQ(outlook.paidOffIn[0], outlook.months.back().wageMonth);
    // 8 632 Kč a month: 35 000 Kč in five months.
    EXPECT_EQ(outlook.months.size(), 5u);
}

TEST(MonthCalculationTest, TheOutlookStopsWhereNothingIsDeductedOrAtItsHorizon) {
    const LawPeriod& law = PeriodOfWage(QDate(2026, 1, 1), QDate(2026, 2, 10));
    const PayoffOutlook never = OutlookOf(DebtorOwing({30000}), law, QDate(2026, 1, 1), 12000);
    EXPECT_FALSE(never.allPaidOff);
    EXPECT_TRUE(never.months.empty());
    EXPECT_FALSE(never.paidOffIn[0].isValid());

    const PayoffOutlook far =
        OutlookOf(DebtorOwing({Amount(1'000'000'000)}), law, QDate(2026, 1, 1), 40000);
    EXPECT_FALSE(far.allPaidOff);
    EXPECT_EQ(far.months.size(), static_cast<std::size_t>(kOutlookHorizonMonths));

    const PayoffOutlook none = OutlookOf(DebtorOwing({0}), law, QDate(2026, 1, 1), 40000);
    EXPECT_TRUE(none.allPaidOff);
    EXPECT_TRUE(none.months.empty());
}

} // namespace
