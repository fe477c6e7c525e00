#include "CalculatorTestSupport.h"
#include "ExpectedHousingCosts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

// The calculation re-derived step by step in plain Amount arithmetic, in the written order.
// It holds for the moderate inputs drawn below, where no conversion saturates.
const Amount kQuarter = Amount(0.25);

Results Model(const PassInputs& in) {
    Results r;
    r.subsistence = in.subsistence;
    r.spendingOnLiving = ExpectedHousingCost(in.domicile, in.living, in.persons);
    r.subTotal = r.spendingOnLiving + r.subsistence;
    r.deptor = in.household.deptor ? kTwoThirdsFactor * r.subTotal : 0;
    r.wife = in.household.wife ? r.deptor * kQuarter : 0;
    r.kids = (r.deptor * kQuarter) * in.household.kids;
    r.person = (r.deptor * kQuarter) * in.household.persons;

    Amount total = ((r.deptor + r.wife) + r.kids) + r.person;
    if (total != 0) {
        total = static_cast<Amount>(Round(total * 100)) / 100;
    }
    const auto crowns = static_cast<Amount>(Trunc(total));
    r.nct = total == crowns ? crowns : crowns + 1;

    r.subsistenceWithoutNCT = in.netEarnings < r.nct ? 0 : in.netEarnings - r.nct;
    r.fullConfiscate =
        r.subsistenceWithoutNCT < r.subTotal ? 0 : r.subsistenceWithoutNCT - r.subTotal;
    Amount rest = std::min(r.subsistenceWithoutNCT - r.fullConfiscate, r.subTotal);
    while (rest > 0 && Round(rest) % 3 != 0) {
        rest = rest < 1 ? 0 : rest - 1;
    }
    r.restOfSubsistence = rest;
    r.tretRestOfSubsistence = kOneThirdFactor * rest;

    const Amount third = r.tretRestOfSubsistence;
    r.priorityClaim = r.fullConfiscate > 0 ? third + r.fullConfiscate : third;
    r.noPriorityClaim = third;
    r.ncfNetEarnings = in.netEarnings - (r.priorityClaim + r.noPriorityClaim);

    const Amount leftByPriority = r.priorityClaim - in.priorityTotal;
    if (leftByPriority >= 0) {
        r.noPriorityClaim = r.noPriorityClaim + std::min(leftByPriority, r.fullConfiscate);
    }
    r.noPriorityClaimCover = std::min(in.otherTotal, r.noPriorityClaim);
    r.noPriorityClaimRest = in.otherTotal - r.noPriorityClaimCover;

    const Amount leftByOther = r.noPriorityClaim - in.otherTotal;
    if (leftByOther >= 0) {
        r.priorityClaim = leftByOther + r.priorityClaim;
    }
    r.priorityClaimCover = std::min(in.priorityTotal, r.priorityClaim);
    r.priorityClaimRest = in.priorityTotal - r.priorityClaimCover;
    r.netEarningsTakeHome = in.netEarnings - (r.priorityClaimCover + r.noPriorityClaimCover);
    return r;
}

// Whole crowns, halves (which round to even) or hundredths, from 0 to `maxCrowns`.
Amount RandomAmount(std::mt19937_64& random, int64_t maxCrowns) {
    const int64_t cents = std::uniform_int_distribution<int64_t>(0, maxCrowns * 100)(random);
    switch (std::uniform_int_distribution<int>(0, 3)(random)) {
    case 0:
        return static_cast<Amount>(cents / 100);
    case 1:
        return static_cast<Amount>(cents / 100) + Amount(0.5);
    default:
        return static_cast<Amount>(cents) / 100;
    }
}

int32_t RandomInt(std::mt19937_64& random, int32_t low, int32_t high) {
    return std::uniform_int_distribution<int32_t>(low, high)(random);
}

bool RandomBool(std::mt19937_64& random, double chance) {
    return std::bernoulli_distribution(chance)(random);
}

// Mostly the window's kind of inputs, with some invalid indices and negative counts.
PassInputs RandomPassInputs(std::mt19937_64& random) {
    PassInputs in;
    in.subsistence = RandomAmount(random, 10000);
    in.netEarnings = RandomAmount(random, RandomBool(random, 0.5) ? 20000 : 200000);
    in.domicile = RandomInt(random, -1, 5);
    in.living = RandomInt(random, -1, 2);
    in.persons = RandomInt(random, -1, 4);
    in.household = {RandomBool(random, 0.9), RandomBool(random, 0.5), RandomInt(random, -1, 12),
                    RandomInt(random, -1, 6)};
    in.priorityTotal = RandomBool(random, 0.2) ? 0 : RandomAmount(random, 50000);
    in.otherTotal = RandomBool(random, 0.2) ? 0 : RandomAmount(random, 50000);
    return in;
}

constexpr int kDraws = 20000;

class RandomPassTest : public testing::Test {
protected:
    std::mt19937_64 m_random{20240611};
};

TEST(CalculatorStartTest, EveryValueStartsAtZero) {
    ExpectSameResults(Observe(TCalculate{}), Results{});
}

TEST_F(RandomPassTest, MatchesTheModelBitForBit) {
    TCalculate calculate;
    for (int draw = 0; draw < kDraws; ++draw) {
        const PassInputs in = RandomPassInputs(m_random);
        SCOPED_TRACE(testing::Message() << "draw " << draw << ": " << in);
        RunPass(calculate, in);
        ExpectSameResults(Observe(calculate), Model(in));
        if (HasFailure()) {
            return;
        }
    }
}

TEST_F(RandomPassTest, TakeHomeNeverFallsBelowWhatBothSeizableAmountsLeave) {
    // Only the rounding of the sums may put it below, by far less than this.
    const Amount kTolerance = Decimal(1, 9);
    TCalculate calculate;
    for (int draw = 0; draw < kDraws; ++draw) {
        const PassInputs in = RandomPassInputs(m_random);
        SCOPED_TRACE(testing::Message() << "draw " << draw << ": " << in);
        RunPass(calculate, in);
        ASSERT_GE(calculate.GetNetEarningsTakeHome(), calculate.GetNCFNetEarnings() - kTolerance);
    }
}

TEST_F(RandomPassTest, PassDependsOnlyOnItsOwnInputs) {
    TCalculate afterOnePass;
    TCalculate afterAnother;
    for (int draw = 0; draw < kDraws; ++draw) {
        const PassInputs in = RandomPassInputs(m_random);
        SCOPED_TRACE(testing::Message() << "draw " << draw << ": " << in);
        RunPass(afterOnePass, RandomPassInputs(m_random));
        RunPass(afterAnother, RandomPassInputs(m_random));
        RunPass(afterOnePass, in);
        RunPass(afterAnother, in);
        ExpectSameResults(Observe(afterOnePass), Observe(afterAnother));
        if (HasFailure()) {
            return;
        }
    }
}

// Zero, signs, halves, the edges of the 64-bit range, the extremes of the format, NaN.
const std::vector<Amount> kSpecialAmounts = {
    0,
    Amount(-0.0),
    Decimal(7, 1),
    Amount(-1.5),
    Amount(1e30),
    Amount(-1e30),
    Amount(0x1p63),
    Amount(0x1p63) - Amount(0.5),
    Amount(-0x1p63),
    std::numeric_limits<Amount>::max(),
    std::numeric_limits<Amount>::lowest(),
    std::numeric_limits<Amount>::denorm_min(),
    std::numeric_limits<Amount>::infinity(),
    -std::numeric_limits<Amount>::infinity(),
    std::numeric_limits<Amount>::quiet_NaN(),
};

// Ends, gives a defined result and still forgets the previous pass, for any Amount.
TEST(ExtremeInputsTest, PassOnAnyAmountsForgetsThePreviousPass) {
    TCalculate running;
    for (const Amount subsistence : kSpecialAmounts) {
        for (const Amount netEarnings : kSpecialAmounts) {
            for (const Amount total : kSpecialAmounts) {
                const PassInputs in{
                    subsistence,
                    netEarnings,
                    2,
                    1,
                    0,
                    {true, true, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()},
                    total,
                    -total};
                SCOPED_TRACE(testing::Message() << in);
                TCalculate fresh;
                RunPass(fresh, in);
                RunPass(running, in);
                ExpectSameResults(Observe(running), Observe(fresh));
                if (HasFailure()) {
                    return;
                }
            }
        }
    }
}

} // namespace
