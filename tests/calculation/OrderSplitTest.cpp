#include "OrderSplit.h"
#include "CalculatorTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

int64_t InHalers(Amount amount) { return Round(amount * 100); }

Amount Halers(int64_t halers) { return Decimal(halers, 2); }

const LawPeriod& Of(CalendarDay day) { return *LawPeriodOn(day); }

using Rules = std::set<SplitRule>;

constexpr CalendarDay k2021 = {2021, 6, 1};
constexpr CalendarDay kSeptember2024 = {2024, 9, 1};
constexpr CalendarDay kOctober2024 = {2024, 10, 1};
constexpr CalendarDay k2026 = {2026, 6, 1};

// Both thirds the same, as a pass gives them; the net wage plays no part in who gets what.
SeizableParts Thirds(Amount third, Amount aboveLimit = 0) {
    return {100000, third, third, aboveLimit};
}

EnforcementOrder Order(const char* creditor, OrderKind kind, CalendarDay delivered, Amount owed,
                       Amount currentMaintenance = 0) {
    return {creditor, kind, delivered, owed, currentMaintenance};
}

EnforcementOrder Other(const char* creditor, CalendarDay delivered, Amount owed) {
    return Order(creditor, OrderKind::Other, delivered, owed);
}

EnforcementOrder Priority(const char* creditor, CalendarDay delivered, Amount owed) {
    return Order(creditor, OrderKind::Priority, delivered, owed);
}

EnforcementOrder Maintenance(const char* creditor, CalendarDay delivered, Amount owed,
                             Amount current) {
    return Order(creditor, OrderKind::Maintenance, delivered, owed, current);
}

// The cases of 2026, the debtor alone, through the pass: 85 % of 16 590 is 14 101,50,
// so 14 102 is not seizable, and the thirds are divided up to 1,9 x 16 590 = 31 521.
PassResults PassOf2026(Amount netEarnings) {
    TCalculate calculate;
    const LawPeriod& period = Of(k2026);
    return RunPass(calculate,
                   {&period, period.subsistence, netEarnings, period.referenceCase, {}, 0, 0});
}

// 32 000 - 14 102 = 17 898 = 3 x 5 966. Four other orders take both thirds (the rule from
// October 2024), all from the first in the order, which owes more.
TEST(OrderSplitTest, FourOtherOrdersTakeBothThirdsIn2026) {
    const SeizableParts parts = SeizablePartsOf(PassOf2026(32000), 32000);
    EXPECT_EQ(parts.firstThird, 5966);
    EXPECT_EQ(parts.secondThird, 5966);
    EXPECT_EQ(parts.aboveLimit, 0);
    const std::vector<EnforcementOrder> orders = {
        Other("Banka", {2025, 1, 10}, 100000), Other("Operátor", {2025, 2, 10}, 20000),
        Other("Energie", {2025, 3, 10}, 20000), Other("Leasing", {2025, 4, 10}, 20000)};
    const DeductionSplit split = SplitDeduction(Of(k2026), parts, orders, {});
    EXPECT_EQ(split.rules, (Rules{SplitRule::OrderOfClaims, SplitRule::FourOrders}));
    EXPECT_EQ(split.orders[0].deduction, 11932);
    EXPECT_EQ(split.orders[0].stillOwed, 100000 - 11932);
    EXPECT_EQ(split.orders[1].deduction, 0);
    EXPECT_EQ(split.deducted, 11932);
    EXPECT_EQ(split.debtorKeeps, 32000 - 11932);
}

// 60 000 - 14 102 = 45 898, of which 45 898 - 31 521 = 14 377 above the limit and 31 521 =
// 3 x 10 507 in thirds. The tax office, first in the order, takes the second third as a
// priority claim, then the first third and the part above the limit by its place.
TEST(OrderSplitTest, FirstPriorityClaimTakesBothThirdsAndThePartAboveTheLimitIn2026) {
    const SeizableParts parts = SeizablePartsOf(PassOf2026(60000), 60000);
    EXPECT_EQ(parts.firstThird, 10507);
    EXPECT_EQ(parts.aboveLimit, 14377);
    const std::vector<EnforcementOrder> orders = {Priority("Finanční úřad", {2025, 3, 1}, 50000),
                                                  Other("Banka", {2025, 5, 1}, 100000)};
    const DeductionSplit split = SplitDeduction(Of(k2026), parts, orders, {});
    EXPECT_EQ(split.orders[0].deduction, 35391);
    EXPECT_EQ(split.orders[0].stillOwed, 50000 - 35391);
    EXPECT_EQ(split.orders[1].deduction, 0);
    EXPECT_EQ(split.orders[1].stillOwed, 100000);
    EXPECT_EQ(split.debtorKeeps, 60000 - 35391);
}

// vyplata.cz, "Výše srážek ze mzdy", example 1 (2015): net 18 700, a spouse and a child of the
// marriage counted, not the child whose maintenance of 1 500 is enforced (NV 595/2006 § 1 (2)):
// 6 118 + 2 x 1 529,50 = 9 177. Of the 9 523 above it, 346 is above the limit and 3 x 3 059 is
// in thirds. Maintenance takes 1 500 of the second third; the loan (there deducted by agreement,
// an other claim alike) the first third and the part above the limit, 3 405; 13 795 is kept.
TEST(OrderSplitTest, PublishedExampleWithMaintenanceAndThePartAboveTheLimit) {
    TCalculate calculate;
    const LawPeriod& period = Of({2015, 6, 1});
    const PassResults r = RunPass(
        calculate,
        {&period, period.subsistence, 18700, period.referenceCase, {true, true, 1, 0}, 0, 0});
    const std::vector<EnforcementOrder> orders = {Other("Banka", {2015, 1, 5}, 50000),
                                                  Maintenance("Dítě", {2015, 2, 5}, 1500, 1500)};
    const DeductionSplit split = SplitDeduction(period, SeizablePartsOf(r, 18700), orders, {});
    EXPECT_EQ(split.orders[0].deduction, 3405);
    EXPECT_EQ(split.orders[1].deduction, 1500);
    EXPECT_EQ(split.debtorKeeps, 13795);
}

struct SplitCase {
    const char* name;
    CalendarDay period;
    SeizableParts parts;
    std::vector<EnforcementOrder> orders;
    SplitOptions options;
    std::vector<Amount> deductions;
    Amount employerFee;
    Amount toAdministrator;
    Rules rules;
};

constexpr SplitOptions kFee = {.employerFee = true};
constexpr SplitOptions kDeclared = {.atLeastFourOrders = true};

// The rules each case applies: every month outside debt relief applies the order of claims.
const Rules kOrderOfClaims = {SplitRule::OrderOfClaims};
const Rules kFourOrders = {SplitRule::OrderOfClaims, SplitRule::FourOrders};
const Rules kFourOrdersDeclared = {SplitRule::OrderOfClaims, SplitRule::FourOrdersDeclared};
const Rules kPensionException = {SplitRule::OrderOfClaims, SplitRule::PensionException};
const Rules kAboveTheLimit = {SplitRule::OrderOfClaims, SplitRule::AboveTheLimit};
const Rules kLumpSum = {SplitRule::OrderOfClaims, SplitRule::EmployerFee};
const Rules kDebtRelief = {SplitRule::DebtRelief};

// Four other orders delivered in `year`, the first owing `first`, the last `last`.
std::vector<EnforcementOrder> FourOtherOrders(int32_t year, Amount first, Amount last = 50000) {
    return {Other("A", {year, 1, 10}, first), Other("B", {year, 2, 10}, 50000),
            Other("C", {year, 3, 10}, 50000), Other("D", {year, 4, 10}, last)};
}

// Worked by hand from the rules each names; thirds of 5 966 are those of 2026's example. The
// columns: period, parts, orders, options; deductions, lump sum, administrator, rules applied.
// clang-format off
const std::vector<SplitCase> kCases = {
    // Four orders (from wages for October 2024): the second third to the other claims by their
    // places, then the first third.
    {"FourOrdersSecondThirdByPlaces", k2026, Thirds(5966), FourOtherOrders(2025, 8000), {},
     {8000, 3932, 0, 0}, 0, 0, kFourOrders},
    {"FourOrdersFromWagesForOctober2024", kOctober2024, Thirds(5966), FourOtherOrders(2024, 100000),
     {}, {11932, 0, 0, 0}, 0, 0, kFourOrders},
    {"FourOrdersBeforeOctober2024", kSeptember2024, Thirds(5966), FourOtherOrders(2024, 100000),
     {}, {5966, 0, 0, 0}, 0, 0, kOrderOfClaims},
    {"FourOrdersWithThePensionException", k2026, Thirds(5966), FourOtherOrders(2025, 100000),
     {.pensionException = true}, {5966, 0, 0, 0}, 0, 0, kPensionException},
    {"NoPensionExceptionBeforeOctober2024", kSeptember2024, Thirds(5966),
     FourOtherOrders(2024, 100000), {.pensionException = true}, {5966, 0, 0, 0}, 0, 0,
     kOrderOfClaims},
    {"ThreeOrdersLeaveTheSecondThird", k2026, Thirds(5966),
     {Other("A", {2025, 1, 10}, 100000), Other("B", {2025, 2, 10}, 50000),
      Other("C", {2025, 3, 10}, 50000)},
     {}, {5966, 0, 0}, 0, 0, kOrderOfClaims},
    // Four or more proceedings declared (also at other payers): the rule whatever the list holds,
    // one order or four with one paid off; not before October 2024, not with the pension
    // exception; the list's own four are then the declared rule too.
    {"OneOrderDeclaredAmongFour", k2026, Thirds(5966), {Other("A", {2025, 1, 10}, 100000)},
     kDeclared, {11932}, 0, 0, kFourOrdersDeclared},
    {"DeclaredTakesTheSecondThirdByPlaces", k2026, Thirds(5966), FourOtherOrders(2025, 8000, 0),
     kDeclared, {8000, 3932, 0, 0}, 0, 0, kFourOrdersDeclared},
    {"DeclaredFromWagesForOctober2024", kOctober2024, Thirds(5966),
     {Other("A", {2024, 1, 10}, 100000), Other("B", {2024, 2, 10}, 50000)}, kDeclared,
     {11932, 0}, 0, 0, kFourOrdersDeclared},
    {"DeclaredBeforeOctober2024", kSeptember2024, Thirds(5966),
     {Other("A", {2024, 1, 10}, 100000), Other("B", {2024, 2, 10}, 50000)}, kDeclared,
     {5966, 0}, 0, 0, kOrderOfClaims},
    {"DeclaredWithThePensionException", k2026, Thirds(5966), {Other("A", {2025, 1, 10}, 100000)},
     {.pensionException = true, .atLeastFourOrders = true}, {5966}, 0, 0, kPensionException},
    {"DeclaredWithFourListed", k2026, Thirds(5966), FourOtherOrders(2025, 100000), kDeclared,
     {11932, 0, 0, 0}, 0, 0, kFourOrdersDeclared},
    {"DeclaredInDebtRelief", k2026, Thirds(5966), {Other("A", {2025, 1, 10}, 100000)},
     {.insolvency = true, .atLeastFourOrders = true}, {0}, 0, 11932, kDebtRelief},
    {"AnOrderPaidOffIsNotCounted", k2026, Thirds(5966), FourOtherOrders(2025, 100000, 0),
     {}, {5966, 0, 0, 0}, 0, 0, kOrderOfClaims},
    // Four orders: a later priority claim still comes first in the second third.
    {"FourOrdersPriorityClaimFirstInTheSecondThird", k2026, Thirds(5966),
     {Other("A", {2025, 1, 10}, 100000), Other("B", {2025, 2, 10}, 50000),
      Other("C", {2025, 3, 10}, 50000), Priority("Daně", {2025, 4, 10}, 2000)},
     {}, {9932, 0, 0, 2000}, 0, 0, kFourOrders},
    // § 280 (1): an earlier other claim takes the first third and, like it, the part above the
    // limit; the later priority claim only the second third.
    {"EarlierOtherClaimTakesTheFirstThirdAndAboveTheLimit", k2026, Thirds(10507, 14377),
     {Other("Banka", {2025, 3, 1}, 100000), Priority("Finanční úřad", {2025, 5, 1}, 50000)},
     {}, {24884, 10507}, 0, 0, kAboveTheLimit},
    // praceamzda.cz, "Pořadí srážek ze mzdy": other orders of 2019 (1 852 left, 37 540) and a
    // priority one of 2020: the first third by delivery whatever the kind, the second third to
    // the priority claim.
    {"PublishedOrderOfThreeOrders", k2021, Thirds(3000),
     {Other("První", {2019, 2, 21}, 1852), Other("Druhý", {2019, 6, 12}, 37540),
      Priority("Přednostní", {2020, 2, 20}, 60097)},
     {}, {1852, 1148, 3000}, 0, 0, kOrderOfClaims},
    // § 279 (1), § 280 (2): priority claims by their places in the second third, and what is
    // left of them from the first third.
    {"PriorityClaimsByTheirPlaces", k2021, Thirds(5000),
     {Priority("Daně", {2021, 1, 10}, 3000), Priority("Pojištění", {2021, 3, 10}, 20000)},
     {}, {3000, 7000}, 0, 0, kOrderOfClaims},
    // § 280 (2): current maintenance not covered, shared in proportion to it (3 : 2); the
    // earlier bank takes the first third.
    {"CurrentMaintenanceSharedByIt", k2021, Thirds(4000),
     {Other("Banka", {2020, 1, 1}, 1000000), Maintenance("M1", {2020, 5, 1}, 13000, 3000),
      Maintenance("M2", {2020, 6, 1}, 2000, 2000)},
     {}, {4000, 2400, 1600}, 0, 0, kOrderOfClaims},
    // § 280 (2): current maintenance of 5 000 in full, the 1 000 left to the arrears 3 : 2.
    {"ArrearsByTheCurrentMaintenance", k2021, Thirds(6000),
     {Other("Banka", {2020, 1, 1}, 1000000), Maintenance("M1", {2020, 5, 1}, 13000, 3000),
      Maintenance("M2", {2020, 6, 1}, 6000, 2000)},
     {}, {6000, 3600, 2400}, 0, 0, kOrderOfClaims},
    // M1's arrears of 100 are below its share of 600: the other arrears take the rest.
    {"ArrearsPaidOffLeaveTheRestToTheOthers", k2021, Thirds(6000),
     {Other("Banka", {2020, 1, 1}, 1000000), Maintenance("M1", {2020, 5, 1}, 3100, 3000),
      Maintenance("M2", {2020, 6, 1}, 6000, 2000)},
     {}, {6000, 3100, 2900}, 0, 0, kOrderOfClaims},
    // Arrears alone, no current maintenance: shared by what is due (2 : 3).
    {"ArrearsAloneByWhatIsDue", k2021, Thirds(1000),
     {Other("Banka", {2020, 1, 1}, 1000000), Maintenance("M1", {2020, 5, 1}, 2000, 0),
      Maintenance("M2", {2020, 6, 1}, 3000, 0)},
     {}, {1000, 400, 600}, 0, 0, kOrderOfClaims},
    // § 280 (2): the arrears go by the current maintenance, so arrears without any wait until
    // the others' arrears are paid: M1's 3 000 current, then the 2 000 left all to its arrears.
    {"ArrearsWithoutCurrentMaintenanceWait", k2021, Thirds(5000),
     {Other("Banka", {2020, 1, 1}, 1000000), Maintenance("M1", {2020, 5, 1}, 13000, 3000),
      Maintenance("M2", {2020, 6, 1}, 4000, 0)},
     {}, {5000, 5000, 0}, 0, 0, kOrderOfClaims},
    // M1's arrears of 1 000 paid off, M2's arrears take the 1 000 left.
    {"ArrearsWithoutCurrentMaintenanceTakeWhatIsLeft", k2021, Thirds(5000),
     {Other("Banka", {2020, 1, 1}, 1000000), Maintenance("M1", {2020, 5, 1}, 4000, 3000),
      Maintenance("M2", {2020, 6, 1}, 4000, 0)},
     {}, {5000, 4000, 1000}, 0, 0, kOrderOfClaims},
    // § 276: no order takes more than it enforces. M1's 3 000 of current maintenance stands for
    // the 1 000 it owes: 2 000 shared 1 000 : 2 000, 666,67 (the larger remainder) and 1 333,33.
    {"CurrentMaintenanceAboveWhatIsOwedWeighsWhatIsOwed", k2021, Thirds(2000),
     {Other("Banka", {2020, 1, 1}, 1000000), Maintenance("M1", {2020, 5, 1}, 1000, 3000),
      Maintenance("M2", {2020, 6, 1}, 2000, 2000)},
     {}, {2000, Halers(66667), Halers(133333)}, 0, 0, kOrderOfClaims},
    // § 280 (2): maintenance first in the second third, whatever the places.
    {"MaintenanceBeforeAnEarlierPriorityClaim", k2021, Thirds(6000),
     {Other("Banka", {2020, 1, 1}, 1000000), Priority("Daně", {2020, 2, 1}, 10000),
      Maintenance("Dítě", {2020, 7, 1}, 5000, 5000)},
     {}, {6000, 1000, 5000}, 0, 0, kOrderOfClaims},
    // § 280 (3): delivered the same day, one place, in proportion to what is owed.
    {"SameDayInProportion", k2021, Thirds(900),
     {Other("A", {2021, 3, 1}, 1000), Other("B", {2021, 3, 1}, 2000)},
     {}, {300, 600}, 0, 0, kOrderOfClaims},
    {"SameDayCoveredThenTheNextPlace", k2021, Thirds(900),
     {Other("A", {2021, 3, 1}, 100), Other("B", {2021, 3, 1}, 200), Other("C", {2021, 4, 1}, 1000)},
     {}, {100, 200, 600}, 0, 0, kOrderOfClaims},
    // One day's orders share in proportion to what each still owes when their place is reached:
    // the tax office has taken the second third, 1 000, so the first third goes 1 000 : 2 000.
    {"SameDayByWhatIsStillOwedWhenReached", k2021, Thirds(1000),
     {Priority("Daně", {2021, 3, 1}, 2000), Other("Banka", {2021, 3, 1}, 2000)},
     {}, {Halers(133333), Halers(66667)}, 0, 0, kOrderOfClaims},
    // The leftover haler: to the largest remainder (1/3 of a haler against 2/3).
    {"LeftoverHalerToTheLargestRemainder", k2021, Thirds(1),
     {Other("A", {2021, 3, 1}, 100), Other("B", {2021, 3, 1}, 200)},
     {}, {Halers(33), Halers(67)}, 0, 0, kOrderOfClaims},
    // Equal remainders and claims: to the creditor first by name, wherever it is listed.
    {"LeftoverHalerByTheCreditorsName", k2021, Thirds(1000),
     {Other("C", {2021, 3, 1}, 1000), Other("A", {2021, 3, 1}, 1000),
      Other("B", {2021, 3, 1}, 1000)},
     {}, {Halers(33333), Halers(33334), Halers(33333)}, 0, 0, kOrderOfClaims},
    // Equal remainders, unequal claims: 100,02 shared 1 : 3 is 25,005 and 75,015; the haler
    // left goes to the larger claim, though the smaller comes first by name.
    {"LeftoverHalerToTheLargerClaimOnATie", k2021, Thirds(100, Halers(2)),
     {Other("A", {2021, 3, 1}, 100), Other("B", {2021, 3, 1}, 300)},
     {}, {25, Halers(7502)}, 0, 0, kAboveTheLimit},
    // Debts whose shares overflow 64 bits on the way: 900 000 hallers x 6 x 10^14 hallers.
    {"HugeDebtsInProportion", k2021, Thirds(9000),
     {Other("A", {2021, 3, 1}, Amount(3000000000000)),
      Other("B", {2021, 3, 1}, Amount(6000000000000))},
     {}, {3000, 6000}, 0, 0, kOrderOfClaims},
    {"NoOrderGetsMoreThanItOwes", k2026, Thirds(5966), {Other("A", {2025, 1, 1}, 1000)},
     {}, {1000}, 0, 0, kOrderOfClaims},
    // The lump sum: 50 Kč from the first third, at most a third of all that is deducted, rounded
    // up (mesec.cz: of 150 Kč deducted the whole 50 Kč).
    {"LumpSumFromTheFirstThird", k2026, Thirds(5966), {Other("A", {2025, 1, 1}, 100000)},
     kFee, {5916}, 50, 0, kLumpSum},
    {"LumpSumOf150Deducted", k2026, Thirds(150), {Other("A", {2025, 1, 1}, 100000)},
     kFee, {100}, 50, 0, kLumpSum},
    // 34 is a third of 100 rounded up.
    {"LumpSumOf100Deducted", k2026, Thirds(100), {Other("A", {2025, 1, 1}, 100000)},
     kFee, {66}, 34, 0, kLumpSum},
    // 10 owed: 6 + 10 = 16, whose third rounded up is 6; 7 would exceed a third of 17.
    {"LumpSumBesideASmallClaim", k2026, Thirds(5966), {Other("A", {2025, 1, 1}, 10)},
     kFee, {10}, 6, 0, kLumpSum},
    // Both thirds of 60: 40 + 60 + 20 = 120, whose third is 40.
    {"LumpSumBesideAPriorityClaim", k2026, Thirds(60), {Priority("Daně", {2025, 1, 1}, 100000)},
     kFee, {80}, 40, 0, kLumpSum},
    {"NoLumpSumBefore2022", k2021, Thirds(5966), {Other("A", {2021, 1, 1}, 100000)},
     kFee, {5966}, 0, 0, kOrderOfClaims},
    {"NoLumpSumWithoutADeduction", k2026, Thirds(5966), {Other("A", {2025, 1, 1}, 0)},
     kFee, {0}, 0, 0, kOrderOfClaims},
    // § 398 (3) of the insolvency act: all that priority claims could take, to the
    // administrator; no lump sum, no four-orders rule.
    {"DebtReliefToTheAdministrator", k2026, Thirds(10507, 14377), FourOtherOrders(2025, 50000),
     {.insolvency = true, .employerFee = true}, {0, 0, 0, 0}, 0, 35391, kDebtRelief},
};
// clang-format on

TEST(OrderSplitTest, CasesWorkedByHand) {
    for (const SplitCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const DeductionSplit split = SplitDeduction(Of(c.period), c.parts, c.orders, c.options);
        ASSERT_EQ(split.orders.size(), c.deductions.size());
        for (std::size_t order = 0; order < c.deductions.size(); ++order) {
            EXPECT_EQ(InHalers(split.orders[order].deduction), InHalers(c.deductions[order]))
                << c.orders[order].creditor;
        }
        EXPECT_EQ(InHalers(split.employerFee), InHalers(c.employerFee));
        EXPECT_EQ(InHalers(split.toAdministrator), InHalers(c.toAdministrator));
        EXPECT_EQ(split.rules, c.rules);
    }
}

// Random months: a few delivery days, so that orders share places; amounts with hallers.
class RandomSplitTest : public testing::Test {
protected:
    int64_t Draw(int64_t low, int64_t high) {
        return std::uniform_int_distribution<int64_t>(low, high)(m_random);
    }

    EnforcementOrder RandomOrder(int index) {
        const auto kind = static_cast<OrderKind>(Draw(0, 2));
        // Any hallers, whole crowns, or one of three round sums, so that shares often tie.
        const int64_t choice = Draw(0, 2);
        const int64_t owed = choice == 0   ? Draw(0, 3000000)
                             : choice == 1 ? Draw(0, 100) * 100
                                           : Draw(1, 3) * 100000;
        // Current maintenance within what is owed, or now and then above it, as it may be typed.
        const int64_t current = kind != OrderKind::Maintenance ? 0
                                : Draw(0, 3) == 0              ? Draw(owed, owed + 500000)
                                                               : Draw(0, owed);
        return {"věřitel " + std::to_string(index),
                kind,
                {2024, 1, static_cast<int32_t>(Draw(1, 4))},
                Halers(owed),
                Halers(current)};
    }

    std::vector<EnforcementOrder> RandomOrders() {
        std::vector<EnforcementOrder> orders;
        for (int index = static_cast<int>(Draw(0, 8)); index > 0; --index) {
            orders.push_back(RandomOrder(index));
        }
        return orders;
    }

    // Whole thirds and a part above the limit with hallers, above a non-seizable total.
    SeizableParts RandomParts() {
        const int64_t third = Draw(0, 12000);
        const int64_t above = Draw(0, 1) == 0 ? 0 : Draw(1, 2000000);
        const int64_t net = (Draw(5000, 15000) + 3 * third + Draw(0, 2)) * 100 + above;
        const Amount thirds = static_cast<Amount>(third);
        return {Halers(net), thirds, thirds, Halers(above)};
    }

    SplitOptions RandomOptions() { return {Draw(0, 4) == 0, Draw(0, 3) == 0, Draw(0, 1) == 0}; }

    const LawPeriod& RandomPeriod() {
        const CalendarDay days[] = {k2021, kSeptember2024, kOctober2024, k2026};
        return Of(days[Draw(0, 3)]);
    }

    std::mt19937_64 m_random{20261217};
};

constexpr int kDraws = 5000;

int64_t Seizable(const SeizableParts& parts) {
    return InHalers(parts.firstThird) + InHalers(parts.secondThird) + InHalers(parts.aboveLimit);
}

TEST_F(RandomSplitTest, NothingIsLostOrCreatedAndNoOrderGetsMoreThanItOwes) {
    for (int draw = 0; draw < kDraws; ++draw) {
        SCOPED_TRACE(draw);
        const std::vector<EnforcementOrder> orders = RandomOrders();
        const SeizableParts parts = RandomParts();
        const DeductionSplit split = SplitDeduction(RandomPeriod(), parts, orders, RandomOptions());
        int64_t toOrders = 0;
        for (std::size_t order = 0; order < orders.size(); ++order) {
            const int64_t deduction = InHalers(split.orders[order].deduction);
            EXPECT_GE(deduction, 0);
            EXPECT_LE(deduction, InHalers(orders[order].owed));
            EXPECT_EQ(deduction + InHalers(split.orders[order].stillOwed),
                      InHalers(orders[order].owed));
            toOrders += deduction;
        }
        const int64_t deducted =
            toOrders + InHalers(split.employerFee) + InHalers(split.toAdministrator);
        EXPECT_EQ(InHalers(split.deducted), deducted);
        EXPECT_EQ(deducted + InHalers(split.debtorKeeps), InHalers(parts.netEarnings));
        EXPECT_LE(deducted, Seizable(parts));
    }
}

// Whatever still owed, every claim can draw on the first third and the part above the limit.
TEST_F(RandomSplitTest, NothingOfTheFirstThirdStaysWithTheDebtorWhileAnOrderIsUnpaid) {
    for (int draw = 0; draw < kDraws; ++draw) {
        SCOPED_TRACE(draw);
        const std::vector<EnforcementOrder> orders = RandomOrders();
        const SeizableParts parts = RandomParts();
        SplitOptions options = RandomOptions();
        options.insolvency = false;
        const DeductionSplit split = SplitDeduction(RandomPeriod(), parts, orders, options);
        const bool unpaid = std::any_of(split.orders.begin(), split.orders.end(),
                                        [](const OrderDeduction& o) { return o.stillOwed > 0; });
        if (unpaid) {
            EXPECT_GE(InHalers(split.deducted),
                      InHalers(parts.firstThird) + InHalers(parts.aboveLimit));
        }
    }
}

TEST_F(RandomSplitTest, TheOrderOfTheListDoesNotMatter) {
    for (int draw = 0; draw < kDraws; ++draw) {
        SCOPED_TRACE(draw);
        const std::vector<EnforcementOrder> orders = RandomOrders();
        const SeizableParts parts = RandomParts();
        const SplitOptions options = RandomOptions();
        const LawPeriod& period = RandomPeriod();
        std::vector<std::size_t> permutation(orders.size());
        std::iota(permutation.begin(), permutation.end(), 0);
        std::shuffle(permutation.begin(), permutation.end(), m_random);
        std::vector<EnforcementOrder> shuffled;
        for (const std::size_t index : permutation) {
            shuffled.push_back(orders[index]);
        }
        const DeductionSplit split = SplitDeduction(period, parts, orders, options);
        const DeductionSplit again = SplitDeduction(period, parts, shuffled, options);
        for (std::size_t position = 0; position < permutation.size(); ++position) {
            EXPECT_EQ(InHalers(again.orders[position].deduction),
                      InHalers(split.orders[permutation[position]].deduction));
        }
        EXPECT_EQ(InHalers(again.employerFee), InHalers(split.employerFee));
    }
}

// Other orders of one day, the first third below what they owe: each gets its share rounded
// down or up, and together the whole third.
TEST_F(RandomSplitTest, SameDayOrdersShareInProportionToWhatTheyOwe) {
    for (int draw = 0; draw < kDraws; ++draw) {
        SCOPED_TRACE(draw);
        std::vector<EnforcementOrder> orders;
        int64_t owedInAll = 0;
        for (int index = static_cast<int>(Draw(2, 6)); index > 0; --index) {
            const int64_t owed = Draw(1, 5000000);
            owedInAll += owed;
            orders.push_back(
                Other(("věřitel " + std::to_string(index)).c_str(), {2021, 1, 4}, Halers(owed)));
        }
        const int64_t third = Draw(0, owedInAll / 100);
        const DeductionSplit split = SplitDeduction(Of(k2021), Thirds(third), orders, {});
        int64_t paid = 0;
        for (std::size_t order = 0; order < orders.size(); ++order) {
            const int64_t deduction = InHalers(split.orders[order].deduction);
            // The exact share times all that is owed.
            const int64_t exact = third * 100 * InHalers(orders[order].owed);
            EXPECT_GT(deduction * owedInAll, exact - owedInAll);
            EXPECT_LT(deduction * owedInAll, exact + owedInAll);
            paid += deduction;
        }
        EXPECT_EQ(paid, third * 100);
    }
}

} // namespace
