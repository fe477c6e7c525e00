#pragma once

// The software backend: the 80-bit encoding in a small value type. Each arithmetic operation
// runs through MPFR, rounded once to 64 bits, to nearest with ties to even, subnormals
// included, so that the results are those of the x87 hardware bit for bit.

#include "AmountBits.h"

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <utility>

class SoftAmount {
public:
    constexpr SoftAmount() = default;

    // Every 64-bit integer fits the 64-bit significand: exact.
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) constexpr SoftAmount(
        Integer value) // implicit, as the hardware's conversion is
        : m_bits(FromMagnitude(value < 0, Magnitude(value))) {}

    // Every double is an Amount: exact.
    explicit constexpr SoftAmount(double value) : m_bits(FromDouble(value)) {}

    static constexpr SoftAmount FromBits(AmountBits bits) {
        SoftAmount amount;
        amount.m_bits = bits;
        return amount;
    }
    constexpr AmountBits Bits() const { return m_bits; }

    friend SoftAmount operator+(SoftAmount a, SoftAmount b);
    friend SoftAmount operator-(SoftAmount a, SoftAmount b);
    friend SoftAmount operator*(SoftAmount a, SoftAmount b);
    friend SoftAmount operator/(SoftAmount a, SoftAmount b);

    constexpr SoftAmount operator-() const {
        return FromBits({static_cast<uint16_t>(m_bits.signExponent ^ amount_bits::kSignBit),
                         m_bits.significand});
    }

    // Exact comparisons: the two zeros are equal, NaN is unordered.
    friend constexpr std::partial_ordering operator<=>(SoftAmount a, SoftAmount b) {
        return Compare(a.m_bits, b.m_bits);
    }
    friend constexpr bool operator==(SoftAmount a, SoftAmount b) {
        return Compare(a.m_bits, b.m_bits) == std::partial_ordering::equivalent;
    }

private:
    template <std::integral Integer> static constexpr uint64_t Magnitude(Integer value) {
        const auto bits = static_cast<uint64_t>(value);
        return value < 0 ? 0 - bits : bits;
    }

    static constexpr AmountBits FromMagnitude(bool negative, uint64_t magnitude) {
        const uint16_t sign = negative ? amount_bits::kSignBit : 0;
        if (magnitude == 0) {
            return {sign, 0};
        }
        const int shift = std::countl_zero(magnitude);
        const int exponent = amount_bits::kSignificandBits - 1 - shift;
        return {static_cast<uint16_t>(sign | (exponent + amount_bits::kExponentBias)),
                magnitude << shift};
    }

    static constexpr AmountBits FromDouble(double value) {
        constexpr int kFractionBits = 52;
        constexpr int kDoubleBias = 1023;
        constexpr uint64_t kDoubleExponentMask = 0x7FF;
        const auto bits = std::bit_cast<uint64_t>(value);
        const bool negative = (bits >> 63) != 0;
        const auto field = static_cast<int>((bits >> kFractionBits) & kDoubleExponentMask);
        const uint64_t fraction = bits & ((uint64_t{1} << kFractionBits) - 1);
        const uint16_t sign = negative ? amount_bits::kSignBit : 0;
        const int widen = amount_bits::kSignificandBits - 1 - kFractionBits;
        if (field == static_cast<int>(kDoubleExponentMask)) {
            return {static_cast<uint16_t>(sign | amount_bits::kExponentMask),
                    amount_bits::kIntegerBit | (fraction << widen)};
        }
        if (field == 0) {
            // A subnormal double is a normal Amount: its value is fraction x 2^(-1074).
            AmountBits scaled = FromMagnitude(negative, fraction);
            if (fraction != 0) {
                scaled.signExponent =
                    static_cast<uint16_t>(scaled.signExponent - (kDoubleBias - 1 + kFractionBits));
            }
            return scaled;
        }
        return {static_cast<uint16_t>(sign | (field - kDoubleBias + amount_bits::kExponentBias)),
                amount_bits::kIntegerBit | (fraction << widen)};
    }

    static constexpr std::partial_ordering Compare(AmountBits a, AmountBits b) {
        using amount_bits::IsNaN;
        using amount_bits::IsNegative;
        using amount_bits::IsZero;
        if (IsNaN(a) || IsNaN(b)) {
            return std::partial_ordering::unordered;
        }
        if (IsZero(a) && IsZero(b)) {
            return std::partial_ordering::equivalent;
        }
        if (IsNegative(a) != IsNegative(b)) {
            return IsNegative(a) ? std::partial_ordering::less : std::partial_ordering::greater;
        }
        // The encodings of one sign order by magnitude: exponent field first, then significand.
        const auto magnitude = [](AmountBits x) {
            return std::pair(amount_bits::ExponentField(x), x.significand);
        };
        const std::partial_ordering byMagnitude = magnitude(a) <=> magnitude(b);
        return IsNegative(a) ? 0 <=> byMagnitude : byMagnitude;
    }

    AmountBits m_bits;
};

std::ostream& operator<<(std::ostream& out, SoftAmount value);

namespace std {
template <> class numeric_limits<SoftAmount> {
public:
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = false;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr bool has_denorm_loss = false;
    static constexpr std::float_denorm_style has_denorm = std::denorm_present;
    static constexpr std::float_round_style round_style = std::round_to_nearest;
    static constexpr bool is_iec559 = true;
    static constexpr int radix = 2;
    static constexpr int digits = amount_bits::kSignificandBits;
    static constexpr int min_exponent = amount_bits::kMinNormalExponent + 1;
    static constexpr int max_exponent = amount_bits::kMaxExponent + 1;

    static constexpr SoftAmount min() {
        return SoftAmount::FromBits({1, amount_bits::kIntegerBit});
    }
    static constexpr SoftAmount max() {
        return SoftAmount::FromBits({amount_bits::kExponentMask - 1, ~uint64_t{0}});
    }
    static constexpr SoftAmount lowest() { return -max(); }
    static constexpr SoftAmount denorm_min() { return SoftAmount::FromBits({0, 1}); }
    static constexpr SoftAmount infinity() {
        return SoftAmount::FromBits({amount_bits::kExponentMask, amount_bits::kIntegerBit});
    }
    static constexpr SoftAmount quiet_NaN() {
        return SoftAmount::FromBits(
            {amount_bits::kExponentMask, amount_bits::kIntegerBit | amount_bits::kQuietBit});
    }
};
} // namespace std

using Amount = SoftAmount;

namespace amount_detail {
// Only for values whose result lies in the 64-bit range; Round and Trunc check that first.
int64_t NearestInt64(Amount x);
int64_t TowardZeroInt64(Amount x);
} // namespace amount_detail

constexpr Amount AmountFromBits(AmountBits bits) { return SoftAmount::FromBits(bits); }
constexpr AmountBits AmountToBits(Amount value) { return value.Bits(); }

constexpr bool IsNaN(Amount x) { return amount_bits::IsNaN(x.Bits()); }
constexpr bool IsFinite(Amount x) {
    return amount_bits::ExponentField(x.Bits()) != amount_bits::kExponentMask;
}
constexpr bool SignBit(Amount x) { return amount_bits::IsNegative(x.Bits()); }
constexpr Amount Abs(Amount x) { return SignBit(x) ? -x : x; }

// Software Amounts round by themselves, whatever the processor's floating-point state. The
// constructor is the program's own, so that a scope held for its lifetime is no unused variable.
class SoftPrecisionScope {
public:
    SoftPrecisionScope() {}
    SoftPrecisionScope(const SoftPrecisionScope&) = delete;
    SoftPrecisionScope& operator=(const SoftPrecisionScope&) = delete;
};
using ExtendedPrecisionScope = SoftPrecisionScope;
