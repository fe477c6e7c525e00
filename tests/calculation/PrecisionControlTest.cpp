#include "AmountTestValues.h"
#include "OrderSplit.h"
#include "Pass.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// Only the x87 hardware has a control word to be left in a wrong state.
#if !SEKVORA_SOFT_AMOUNT

namespace {

uint16_t ControlWord() {
    uint16_t word;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word;
}

void SetControlWord(uint16_t word) { __asm__ volatile("fldcw %0" : : "m"(word)); }

// The x87 control word with all exceptions masked, as every system starts it: precision in
// bits 8-9, rounding in bits 10-11.
constexpr uint16_t kExtendedToNearest = 0x037F;
constexpr uint16_t kDoubleToNearest = 0x027F; // 53 bits: 64-bit Windows' own start
constexpr uint16_t kSingleToNearest = 0x007F; // 24 bits
constexpr uint16_t kExtendedUpward = 0x0B7F;  // 64 bits, rounding up

struct Start {
    const char* name;
    uint16_t controlWord;
};
const Start kStarts[] = {{"53-bit precision", kDoubleToNearest},
                         {"24-bit precision", kSingleToNearest},
                         {"rounding upward", kExtendedUpward}};

PassInputs Inputs(CalendarDay day, Amount netEarnings, Household household, Amount priority,
                  Amount other) {
    const LawPeriod& period = *LawPeriodOn(day);
    return {&period,   period.subsistence, netEarnings, period.referenceCase,
            household, priority,           other};
}

// Wages with halers and shares that need all 64 bits, under 2008's factors and 2026's shares.
const PassInputs kPasses[] = {
    Inputs({2008, 6, 1}, Decimal(2345678, 2), {true, true, 2, 1}, 5000, 40000),
    Inputs({2008, 6, 1}, 9000, {true, false, 0, 0}, 0, Decimal(123456, 2)),
    Inputs({2026, 12, 1}, Decimal(6000099, 2), {true, true, 3, 0}, 50000, 100000),
    Inputs({2023, 3, 1}, Decimal(7123455, 2), {true, false, 1, 0}, 0, 900000),
};

std::vector<AmountBits> Bits(const PassResults& results) {
    std::vector<AmountBits> bits;
    for (const Amount result : results) {
        bits.push_back(AmountToBits(result));
    }
    return bits;
}

std::vector<AmountBits> PassBitsUnder(uint16_t controlWord, const PassInputs& in) {
    SetControlWord(controlWord);
    TCalculate calculate;
    const PassResults results = RunPass(calculate, in);
    const uint16_t after = ControlWord();
    SetControlWord(kExtendedToNearest);
    EXPECT_EQ(after, controlWord) << "the caller's control word is not given back";
    return Bits(results);
}

// A seventh, whose 64-bit quotient nearest rounds down: each start above rounds it otherwise.
AmountBits SeventhUnder(uint16_t controlWord) {
    SetControlWord(controlWord);
    volatile Amount one = 1;
    const Amount seventh = one / 7;
    SetControlWord(kExtendedToNearest);
    return AmountToBits(seventh);
}

} // namespace

TEST(PrecisionControlTest, PassGivesTheSameBitsWhateverTheControlWordHeld) {
    for (const Start& start : kStarts) {
        SCOPED_TRACE(start.name);
        // The state takes effect where nothing sets it.
        EXPECT_FALSE(SeventhUnder(start.controlWord) == SeventhUnder(kExtendedToNearest));
        for (const PassInputs& in : kPasses) {
            EXPECT_EQ(PassBitsUnder(start.controlWord, in), PassBitsUnder(kExtendedToNearest, in));
        }
    }
}

TEST(PrecisionControlTest, SplitGivesTheSameHalersWhateverTheControlWordHeld) {
    TCalculate calculate;
    const PassInputs& in = kPasses[2];
    const SeizableParts parts = SeizablePartsOf(RunPass(calculate, in), in.netEarnings);
    const std::vector<EnforcementOrder> orders = {
        {"Finanční úřad", OrderKind::Priority, {2026, 3, 2}, Decimal(5000033, 2), 0},
        {"Banka", OrderKind::Other, {2026, 3, 2}, Decimal(10000067, 2), 0},
    };
    const auto splitUnder = [&](uint16_t controlWord) {
        SetControlWord(controlWord);
        const DeductionSplit split = SplitDeduction(*in.period, parts, orders, {});
        SetControlWord(kExtendedToNearest);
        std::vector<AmountBits> bits = {AmountToBits(split.deducted),
                                        AmountToBits(split.debtorKeeps)};
        for (const OrderDeduction& order : split.orders) {
            bits.push_back(AmountToBits(order.deduction));
            bits.push_back(AmountToBits(order.stillOwed));
        }
        return bits;
    };
    for (const Start& start : kStarts) {
        SCOPED_TRACE(start.name);
        EXPECT_EQ(splitUnder(start.controlWord), splitUnder(kExtendedToNearest));
    }
}

#endif
