#include "Conversions.h"
#include "AmountTestValues.h"
#include "ConvertError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr Amount kLargest = std::numeric_limits<Amount>::max();
constexpr Amount kSmallestSubnormal = std::numeric_limits<Amount>::denorm_min();
// The compiler's 1e4932L on the x87 hardware.
constexpr Amount kTenToThe4932 = AmountFromBits({0x7FFE, 0xD72CB2A95C7EF6CD});
constexpr int32_t kCountMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kCountMin = std::numeric_limits<int32_t>::min();

// U+066B ARABIC DECIMAL SEPARATOR: two bytes in UTF-8.
constexpr const char* kArabicSeparator = "\u066B";

struct FormatCase {
    const char* name;
    Amount value;
    uint16_t digits;
    uint16_t decimals;
    const char* separator;
    const char* expected;
};

// The 18-digit form of each value is noted where it decides the result.
const FormatCase kFormatCases[] = {
    {"OneEighthRoundsHalfUp", Amount(0.125), 16, 2, ",", "0,13"},
    {"PrecisionBoundsDecimals", Amount(37) / 3, 2, 2, ",", "12,00"},
    {"Subsistence", 3126, 16, 2, ",", "3126,00"},
    {"Zero", 0, 16, 2, ",", "0,00"},
    {"NegativeZeroHasNoSign", Amount(-0.0), 16, 2, ",", "0,00"},
    {"NegativeRoundingToZeroHasNoSign", Decimal(-1, 3), 16, 2, ",", "0,00"},
    {"NegativeHalfCentRoundsAway", Decimal(-5, 3), 16, 2, ",", "-0,01"},
    {"FirstDroppedPlaceBeyondDigitsIsZero", Decimal(9, 4), 16, 2, ",", "0,00"},
    {"Negative", Amount(-1234.5), 16, 2, ",", "-1234,50"},
    // The Amount nearest 9.995 is 9.99500000000000000 at 18 digits; the double
    // is 9.99499999999999922.
    {"CarryAddsDigitInFront", Decimal(9995, 3), 16, 2, ",", "10,00"},
    {"DoubleBelowHalfRoundsDown", Amount(9.995), 16, 2, ",", "9,99"},
    {"NoDecimalsNoSeparator", Amount(2.5), 16, 0, ",", "3"},
    {"NoDecimalsBelowHalf", Decimal(4, 1), 16, 0, ",", "0"},
    {"NoDecimalsNegativeHalf", Amount(-0.5), 16, 0, ",", "-1"},
    {"DecimalsCappedAtEighteen", Decimal(1, 1), 18, 30, ",", "0,100000000000000000"},
    {"ThirdWithEighteenDigits", Amount(1) / 3, 18, 20, ",", "0,333333333333333333"},
    {"PrecisionPadsWithZeros", Decimal(12345678, 4), 6, 4, ",", "1234,5700"},
    {"PrecisionPadsSmallNumber", Decimal(123456789, 12), 3, 10, ",", "0,0001230000"},
    {"DefaultDigitsCutLongNumber", Decimal(12345678901234567, 2), 16, 2, ",", "123456789012345,70"},
    {"EighteenDigitsKeepLongNumber", Decimal(12345678901234567, 2), 18, 2, ",",
     "123456789012345,67"},
    {"DigitsOneTakenAsTwo", Amount(12.5), 1, 2, ",", "13,00"},
    {"DigitsZeroTakenAsTwo", 123, 0, 2, ",", "1,2E02"},
    // 1234567890123456789 is 1.23456789012345679E18 at 18 digits.
    {"DigitsAboveEighteenTakenAsEighteen", Amount(int64_t{1234567890123456789}), 20, 2, ",",
     "1,23456789012345679E18"},
    {"TieAtEighteenDigitsToEvenDown", Amount(int64_t{1000000000000000005}), 18, 2, ",", "1E18"},
    {"TieAtEighteenDigitsToEvenUp", Amount(int64_t{1000000000000000015}), 18, 2, ",",
     "1,00000000000000002E18"},
    {"TieInFractionToEven", Decimal(1234567890123456785, 1), 18, 2, ",", "123456789012345678,00"},
    {"ScientificWholePartTooLong", Amount(1e20), 16, 2, ",", "1E20"},
    {"ScientificPowerPaddedToDecimals", Amount(100000), 4, 2, ",", "1E05"},
    {"ScientificPowerPaddedToFour", Amount(100000), 4, 4, ",", "1E0005"},
    {"ScientificPowerUnpaddedAboveFour", Amount(100000), 4, 5, ",", "1E5"},
    {"ScientificNoDecimals", Amount(100000), 4, 0, ",", "1E5"},
    {"ScientificRoundedMantissa", 123456, 4, 2, ",", "1,235E05"},
    {"ScientificCarry", Amount(int64_t{99996000000}), 4, 2, ",", "1E11"},
    {"CarryMakesScientific", Decimal(99997, 1), 4, 2, ",", "1E04"},
    {"ScientificNegative", Amount(-2.5e30), 16, 2, ",", "-2,5E30"},
    {"LargestAmount", kLargest, 18, 2, ",", "1,18973149535723177E4932"},
    {"LargestAmountTrailingZerosDropped", kLargest, 4, 2, ",", "1,19E4932"},
    {"SmallestShownPlace", Decimal(1, 18), 18, 18, ",", "0,000000000000000001"},
    {"HalfOfSmallestPlaceRoundsUp", Decimal(5, 19), 18, 18, ",", "0,000000000000000001"},
    {"TinyNumber", Amount(1e-30), 16, 2, ",", "0,00"},
    {"NegativeSubnormal", -kSmallestSubnormal, 16, 2, ",", "0,00"},
    {"PointSeparator", Amount(0.125), 16, 2, ".", "0.13"},
    {"MultiByteSeparator", Amount(1.5), 16, 1, kArabicSeparator, "1\u066B5"},
    {"MultiByteSeparatorScientific", 123456, 4, 2, kArabicSeparator, "1\u066B235E05"},
    {"Infinity", std::numeric_limits<Amount>::infinity(), 16, 2, ",", "INF"},
    {"NegativeInfinity", -std::numeric_limits<Amount>::infinity(), 16, 2, ",", "-INF"},
    {"NotANumber", std::numeric_limits<Amount>::quiet_NaN(), 16, 2, ",", "NAN"},
};

TEST(FormatFixedTest, Table) {
    for (const FormatCase& c : kFormatCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(conversions::FormatFixed(c.value, c.digits, c.decimals, c.separator), c.expected);
    }
}

struct WholeCase {
    const char* name;
    int64_t value;
    const char* expected;
};

const WholeCase kWholeCases[] = {
    {"Zero", 0, "0"},
    {"Positive", 3126, "3126"},
    {"Negative", -1, "-1"},
    {"Largest", std::numeric_limits<int64_t>::max(), "9223372036854775807"},
    {"Smallest", std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
};

TEST(FormatWholeTest, Table) {
    for (const WholeCase& c : kWholeCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(conversions::FormatWhole(c.value), c.expected);
    }
}

struct ParseCase {
    const char* name;
    std::string text;
    const char* separator;
    Amount expected;
};

// 1 + 2^-64 lies halfway between 1 and the next Amount, 1 + 2^-63.
const std::string kHalfwayAboveOne =
    "1,0000000000000000000542101086242752217003726400434970855712890625";

const ParseCase kAcceptedCases[] = {
    {"Whole", "3126", ",", 3126},
    {"FormattedText", "3126,00", ",", 3126},
    {"Fraction", "0,13", ",", Decimal(13, 2)},
    {"Negative", "-4,25", ",", Amount(-4.25)},
    {"PlusSign", "+4", ",", 4},
    {"LeadingAndTrailingSpaces", "  12,5 ", ",", Amount(12.5)},
    {"ControlCharactersAreBlanks", "\t7\r\n", ",", 7},
    {"LeadingZeros", "0001,2500", ",", Amount(1.25)},
    {"LoneSeparator", ",", ",", 0},
    {"SignAndSeparator", "-,", ",", 0},
    {"WholeAndSeparator", "5,", ",", 5},
    {"SeparatorAndFraction", ",5", ",", Amount(0.5)},
    {"Exponent", "1E5", ",", Amount(100000)},
    {"LowerCaseExponent", "1e5", ",", Amount(100000)},
    {"NegativeExponent", "2,5E-3", ",", Decimal(25, 4)},
    {"PlusExponent", "1E+2", ",", 100},
    {"SeparatorThenExponent", "5,E1", ",", 50},
    {"FractionThenExponent", ",5E1", ",", 5},
    {"ExponentThenBlanks", "1E2  ", ",", 100},
    {"CorrectlyRoundedTenth", "0,1", ",", Decimal(1, 1)},
    {"HalfwayRoundsToEven", kHalfwayAboveOne, ",", 1},
    {"AboveHalfwayRoundsUp", kHalfwayAboveOne + "1", ",", 1 + Amount(0x1p-63)},
    {"NearTheLargest", "1E4932", ",", kTenToThe4932},
    {"SubnormalRoundedToNearest", "1E-4950", ",", 3 * kSmallestSubnormal},
    {"UnderflowGivesZero", "1E-5000", ",", 0},
    {"HugeExponentOfZero", "0E99999999999999999999", ",", 0},
    {"PointSeparator", "1.5", ".", Amount(1.5)},
    {"MultiByteSeparator", "1\u066B5", kArabicSeparator, Amount(1.5)},
    {"EmptySeparatorAdmitsWholeNumbers", "15", "", 15},
};

// The exact decimal digits of start x factor^times, by long multiplication in base 10^9.
std::string ExactDigits(std::string_view start, uint32_t factor, int times) {
    constexpr std::size_t kLimbDigits = 9;
    constexpr uint64_t kBase = 1000000000;
    std::vector<uint64_t> limbs; // lowest first
    for (std::size_t end = start.size(); end > 0; end -= std::min(end, kLimbDigits)) {
        const std::size_t begin = end - std::min(end, kLimbDigits);
        limbs.push_back(std::stoull(std::string(start.substr(begin, end - begin))));
    }
    for (int step = 0; step < times; ++step) {
        uint64_t carry = 0;
        for (uint64_t& limb : limbs) {
            const uint64_t product = limb * factor + carry;
            limb = product % kBase;
            carry = product / kBase;
        }
        if (carry != 0) {
            limbs.push_back(carry);
        }
    }
    std::string digits = std::to_string(limbs.back());
    for (auto limb = limbs.rbegin() + 1; limb != limbs.rend(); ++limb) {
        const std::string part = std::to_string(*limb);
        digits += std::string(kLimbDigits - part.size(), '0') + part;
    }
    return digits;
}

// 2^-16446, half the smallest subnormal, is 5^16446 x 10^-16446: 11 496 digits.
const std::string kHalfSmallestDigits = ExactDigits("1", 5, 16446);
const std::string kHalfSmallest = kHalfSmallestDigits + "E-16446";
// Halfway between the largest Amount and 2^16384: (2^65 - 1) x 2^16319, 4 933 digits.
const std::string kOverflowThreshold = ExactDigits("36893488147419103231", 2, 16319);

struct EdgeCase {
    const char* name;
    std::string text;
    std::optional<Amount> expected;
};

// Only for a number whose last digit is not 0: 2^65 - 1 has no factor 5.
std::string BelowByOne(std::string digits) {
    --digits.back();
    return digits;
}

std::vector<EdgeCase> RoundingEdgeCases() {
    return {
        {"HalfTheSmallestSubnormalToEvenZero", kHalfSmallest, Amount(0)},
        {"AboveHalfTheSmallestSubnormal", kHalfSmallestDigits + "1E-16447", kSmallestSubnormal},
        {"ThreeHalvesOfTheSmallestToEven", ExactDigits("3", 5, 16446) + "E-16446",
         2 * kSmallestSubnormal},
        // Past the digits that can matter, only whether one is not zero counts.
        {"FarDigitAboveHalfCounts", kHalfSmallestDigits + std::string(300, '0') + "1E-16747",
         kSmallestSubnormal},
        {"FarZerosLeaveTheTie", kHalfSmallestDigits + std::string(300, '0') + "E-16746", Amount(0)},
        {"LongWholeNumber", "1" + std::string(12000, '0') + "E-12000", Amount(1)},
        {"LongFraction", "0," + std::string(12000, '0') + "1E12001", Amount(1)},
        {"HalfwayToOverflowOverflows", kOverflowThreshold, std::nullopt},
        {"JustBelowHalfwayToOverflowStays", BelowByOne(kOverflowThreshold), kLargest},
        {"HugeNegativeExponentIsZero", "1E-99999999999999999999", Amount(0)},
        {"HugePositiveExponentOverflows", "1E99999999999999999999", std::nullopt},
    };
}

TEST(ParseAmountTest, RoundsCorrectlyAtTheEdgesOfTheRange) {
    for (const EdgeCase& c : RoundingEdgeCases()) {
        SCOPED_TRACE(c.name);
        const std::optional<Amount> value = conversions::ParseAmount(c.text, ",");
        ASSERT_EQ(value.has_value(), c.expected.has_value());
        if (value) {
            EXPECT_EQ(AmountToBits(*value), AmountToBits(*c.expected));
        }
    }
}

TEST(ParseAmountTest, NegativeZeroKeepsItsSign) {
    const std::pair<const char*, bool> cases[] = {
        {"0", false}, {"-0", true}, {"-,", true}, {"-1E-5000", true}, {"+0,0", false}};
    for (const auto& [text, negative] : cases) {
        SCOPED_TRACE(text);
        const std::optional<Amount> value = conversions::ParseAmount(text, ",");
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*value, 0);
        EXPECT_EQ(SignBit(*value), negative);
    }
}

TEST(ParseAmountTest, Accepted) {
    for (const ParseCase& c : kAcceptedCases) {
        SCOPED_TRACE(c.name);
        const std::optional<Amount> value = conversions::ParseAmount(c.text, c.separator);
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*value, c.expected);
    }
}

struct RejectCase {
    const char* name;
    std::string text;
    const char* separator;
};

const RejectCase kRejectedCases[] = {
    {"Empty", "", ","},
    {"OnlyBlanks", "   ", ","},
    {"OnlySign", "+", ","},
    {"TwoSigns", "--5", ","},
    {"SignAfterNumber", "5-", ","},
    {"ExponentWithoutMantissa", "E5", ","},
    {"ExponentWithoutDigits", "5E", ","},
    {"ExponentWithOnlySign", "5E+", ","},
    {"SeparatorThenBareExponent", ",E", ","},
    {"TwoSeparators", "1,5,3", ","},
    {"BlankInside", "1 5", ","},
    {"BlankBeforeExponent", "1 E5", ","},
    {"BlankInExponent", "1E 5", ","},
    {"TrailingLetter", "12a", ","},
    {"Hexadecimal", "0x10", ","},
    {"InfinityWord", "INF", ","},
    {"NotANumberWord", "NAN", ","},
    {"PointUnderComma", "1.5", ","},
    {"CommaUnderPoint", "1,5", "."},
    {"PartOfMultiByteSeparator", "1\xD9", kArabicSeparator},
    {"BeyondLargest", "1E5000", ","},
    {"NegativeBeyondLargest", "-1E5000", ","},
    {"RoundsBeyondLargest", "1,18973149535723177E4932", ","},
    {"EmptySeparatorAdmitsNoFraction", "1,5", ""},
    {"NulInside", std::string("1\0", 2) + "5", ","},
};

TEST(ParseAmountTest, Rejected) {
    for (const RejectCase& c : kRejectedCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(conversions::ParseAmount(c.text, c.separator), std::nullopt);
    }
}

TEST(TextToAmountTest, ReturnsTheParsedNumber) {
    EXPECT_EQ(conversions::TextToAmount(" 12,5", ","), Amount(12.5));
}

TEST(TextToAmountTest, FailureNamesTheWholeText) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "'' is not a valid floating point value"},
        {" 1,5x", "' 1,5x' is not a valid floating point value"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        try {
            conversions::TextToAmount(text, ",");
            ADD_FAILURE() << "no EConvertError";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

// The program's own form: the decimal comma, by default an amount field's 16 digits and 2 places.
TEST(AmountTextTest, WritesAsTheAmountFieldsDo) {
    EXPECT_EQ(conversions::AmountText(Decimal(2000050, 2)), "20000,50");
    EXPECT_EQ(conversions::AmountText(Decimal(12345678901234567, 2)), "123456789012345,70");
    EXPECT_EQ(conversions::AmountText(Decimal(-5, 3)), "-0,01");
    EXPECT_EQ(conversions::AmountText(Amount(1e20)), "1E20");
    EXPECT_EQ(conversions::AmountText(Amount(1) / 3, 18, 4), "0,3333");
    EXPECT_EQ(conversions::AmountText(Amount(2.5), 16, 0), "3");
}

TEST(AmountOfTest, ReadsTheDecimalCommaAlone) {
    EXPECT_EQ(conversions::AmountOf("20000,50"), Decimal(2000050, 2));
    EXPECT_EQ(conversions::AmountOf(" -1,5E3"), Amount(-1500));
    for (const std::string text : {"20000.50", "", "1 000"}) {
        SCOPED_TRACE(text);
        try {
            conversions::AmountOf(text);
            ADD_FAILURE() << "no EConvertError";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.what(), "'" + text + "' is not a valid floating point value");
        }
    }
}

struct CountCase {
    const char* name;
    std::string text;
    int32_t expected;
};

const CountCase kCountCases[] = {
    {"Digits", "12", 12},
    {"Empty", "", 0},
    {"OnlySign", "+", 0},
    {"NoDigits", "abc", 0},
    {"PlusSign", "+5", 5},
    {"BlanksSignAndTrailingText", " -12abc", -12},
    {"ControlCharactersAreBlanks", "\t 7", 7},
    {"TwoSigns", "--5", 0},
    {"StopsAtBlank", "5 6", 5},
    {"StopsAtSeparator", "1,9", 1},
    {"BlankAfterSign", "- 5", 0},
    {"LeadingZeros", "00000000000000000000042", 42},
    {"Largest", "2147483647", kCountMax},
    {"JustAboveLargest", "2147483648", kCountMax},
    {"Smallest", "-2147483648", kCountMin},
    {"JustBelowSmallest", "-2147483649", kCountMin},
    {"FarAbove", "99999999999", kCountMax},
    {"FarBelow", "-99999999999", kCountMin},
    {"ManyDigits", std::string(40, '9'), kCountMax},
};

TEST(ParseCountTest, Table) {
    for (const CountCase& c : kCountCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(conversions::ParseCount(c.text), c.expected);
    }
}

// The tables above prove locale independence only if the C library really follows the
// locale that the test run asks for.
TEST(LocaleTest, CLibraryFollowsTheRequestedLocale) {
    const char* variable = std::getenv("LC_ALL");
    const std::string requested = variable != nullptr ? variable : "";
    if (requested == "C") {
        EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    } else if (requested.starts_with("cs_CZ")) {
        EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    } else {
        GTEST_SKIP() << "run under LC_ALL=C or LC_ALL=cs_CZ.UTF-8";
    }
}

} // namespace
