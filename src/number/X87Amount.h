#pragma once

// The hardware backend: Amount is the x87 extended `long double` itself.

#include "AmountBits.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

using Amount = long double;
static_assert(std::numeric_limits<Amount>::digits == 64 &&
                  std::numeric_limits<Amount>::max_exponent == 16384,
              "the hardware Amount needs the x87 extended format; build with SEKVORA_SOFT_AMOUNT");
static_assert(std::endian::native == std::endian::little);

namespace amount_detail {
// The first ten bytes are the encoding; the rest of a long double is padding.
struct X87Layout {
    uint64_t significand;
    uint16_t signExponent;
    uint16_t padding[3];
};
static_assert(sizeof(X87Layout) == sizeof(Amount));
constexpr std::size_t kEncodingBytes = 10;

inline int64_t NearestInt64(Amount x) { return static_cast<int64_t>(std::llrint(x)); }
inline int64_t TowardZeroInt64(Amount x) { return static_cast<int64_t>(std::trunc(x)); }
} // namespace amount_detail

constexpr Amount AmountFromBits(AmountBits bits) {
    return std::bit_cast<Amount>(
        amount_detail::X87Layout{bits.significand, bits.signExponent, {0, 0, 0}});
}

inline AmountBits AmountToBits(Amount value) {
    amount_detail::X87Layout layout{};
    std::memcpy(&layout, &value, amount_detail::kEncodingBytes);
    return {layout.signExponent, layout.significand};
}

inline bool IsNaN(Amount x) { return std::isnan(x); }
inline bool IsFinite(Amount x) { return std::isfinite(x); }
inline bool SignBit(Amount x) { return std::signbit(x); }
inline Amount Abs(Amount x) { return std::fabs(x); }

// The x87 unit rounds every operation to the precision and in the direction its control word
// holds. Linux starts a thread with 64 bits and rounding to nearest, 64-bit Windows with 53
// bits, and a library loaded into the process (a printer driver, a screen reader, an input
// method) may set anything. A scope holds 64 bits and rounding to nearest, ties to even, and
// gives the caller's control word back when it ends.
class X87PrecisionScope {
public:
    X87PrecisionScope() {
        __asm__ volatile("fnstcw %0" : "=m"(m_callers));
        const uint16_t ours = (m_callers & ~kPrecisionAndRounding) | kExtendedToNearest;
        if (ours != m_callers) {
            __asm__ volatile("fldcw %0" : : "m"(ours));
        }
    }
    ~X87PrecisionScope() {
        uint16_t current;
        __asm__ volatile("fnstcw %0" : "=m"(current));
        if (current != m_callers) {
            __asm__ volatile("fldcw %0" : : "m"(m_callers));
        }
    }
    X87PrecisionScope(const X87PrecisionScope&) = delete;
    X87PrecisionScope& operator=(const X87PrecisionScope&) = delete;

private:
    // Precision control (bits 8-9) and rounding control (bits 10-11) of the control word.
    static constexpr uint16_t kPrecisionAndRounding = 0x0F00;
    // 64-bit significands, rounding to nearest.
    static constexpr uint16_t kExtendedToNearest = 0x0300;

    uint16_t m_callers;
};
// Each backend has its own, so that a program may hold both (the differential test).
using ExtendedPrecisionScope = X87PrecisionScope;
