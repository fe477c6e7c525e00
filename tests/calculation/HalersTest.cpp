#include "Halers.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// What the book stores comes back as the split's own Amount, bit for bit, and goes back to the
// same hallers, up to 10^13 Kč.
TEST(HalersTest, HalersAndAmountsConvertExactlyBothWays) {
    for (const int64_t halers : {int64_t{0}, int64_t{1}, int64_t{-1}, int64_t{5}, int64_t{99},
                                 int64_t{12345}, int64_t{1'410'150}, int64_t{999'999'999'999},
                                 int64_t{1'000'000'000'000'000}, int64_t{-1'000'000'000'000'000}}) {
        SCOPED_TRACE(halers);
        EXPECT_EQ(HalersOf(AmountOfHalers(halers)), halers);
    }
}

TEST(HalersTest, AFractionOfAHallerRoundsToTheNearestAHalfToTheEven) {
    EXPECT_EQ(HalersOf(Amount(1005) / 1000), 100);
    EXPECT_EQ(HalersOf(Amount(1015) / 1000), 102);
    EXPECT_EQ(HalersOf(Amount(10051) / 10000), 101);
    EXPECT_EQ(HalersOf(Amount(-1005) / 1000), -100);
}

} // namespace
