#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Every money value: x87 extended precision, rounded to nearest with ties to even.
using Amount = long double;
static_assert(std::numeric_limits<Amount>::digits == 64,
              "Amount must be the x87 extended format (64-bit significand)");

namespace amount_detail {
constexpr Amount kInt64Limit = 0x1p63L;

// Out-of-range and NaN inputs saturate so that no conversion is undefined. `upper` is the
// smallest input that would leave the range.
inline bool SaturateToInt64(Amount x, Amount upper, int64_t& result) {
    if (std::isnan(x)) {
        result = 0;
        return true;
    }
    if (x >= upper) {
        result = std::numeric_limits<int64_t>::max();
        return true;
    }
    if (x < -kInt64Limit) {
        result = std::numeric_limits<int64_t>::min();
        return true;
    }
    return false;
}
} // namespace amount_detail

// Nearest whole number, an exact half to the even neighbour (the default rounding mode).
inline int64_t Round(Amount x) {
    int64_t result = 0;
    // Just below 2^63 the half rounds up to 2^63, which is out of range.
    if (amount_detail::SaturateToInt64(x, amount_detail::kInt64Limit - 0.5L, result)) {
        return result;
    }
    return static_cast<int64_t>(std::llrint(x));
}

// Drops the fraction, toward zero.
inline int64_t Trunc(Amount x) {
    int64_t result = 0;
    if (amount_detail::SaturateToInt64(x, amount_detail::kInt64Limit, result)) {
        return result;
    }
    return static_cast<int64_t>(std::trunc(x));
}
