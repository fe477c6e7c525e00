#include "Conversions.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#if !SEKVORA_SOFT_AMOUNT && defined(__GLIBC__)
#include <locale.h>
#define SEKVORA_STRTOLD_REFERENCE 1
#endif

namespace {

constexpr std::array<const char*, 3> kSeparators = {",", ".", "\u066B"};

// 1e4932: every text that FormatFixed writes has a power of ten below this; only a text
// rounded up past the largest Amount may fail to read back.
constexpr Amount kReadableBelow = AmountFromBits({0x7FFE, 0xD72CB2A95C7EF6CD});

void Require(bool holds, const char* what, const std::string& text) {
    if (!holds) {
        std::fprintf(stderr, "%s: \"%s\"\n", what, text.c_str());
        std::abort();
    }
}

// Zero, subnormals, the whole normal range, infinities and NaNs, straight from the encoding.
Amount ConsumeAmount(FuzzedDataProvider& data) {
    auto bits = AmountBits{data.ConsumeIntegral<uint16_t>(), data.ConsumeIntegral<uint64_t>()};
    // The integer bit is set exactly when the exponent field is not zero, as in every Amount
    // that arithmetic makes.
    if (amount_bits::ExponentField(bits) != 0) {
        bits.significand |= amount_bits::kIntegerBit;
    } else {
        bits.significand &= ~amount_bits::kIntegerBit;
    }
    return AmountFromBits(bits);
}

// The text shows a number; reading it gives that number, which shows as the same text.
void CheckReadBack(Amount value, uint16_t digits, uint16_t decimals, const char* separator) {
    const std::string text = conversions::FormatFixed(value, digits, decimals, separator);
    if (!IsFinite(value)) {
        return;
    }
    const std::optional<Amount> shown = conversions::ParseAmount(text, separator);
    if (!shown) {
        Require(Abs(value) >= kReadableBelow, "formatted text does not parse", text);
        return;
    }
    Require(conversions::FormatFixed(*shown, digits, decimals, separator) == text,
            "parsed text formats differently", text);
}

void CheckCountReadBack(int32_t count) {
    const std::string text = conversions::FormatWhole(count);
    Require(conversions::ParseCount(text) == count, "count does not read back", text);
}

#if SEKVORA_STRTOLD_REFERENCE
bool IsBlank(char character) { return static_cast<unsigned char>(character) <= ' '; }
bool IsDigit(char character) { return character >= '0' && character <= '9'; }

// How the conversion worked before it had a parser of its own: an accepted text rewritten as
// "<sign>0<whole>.<fraction>0<exponent>" (the zeros keep "," and "-," valid) and read by
// strtold_l in a "C" locale.
Amount StrtoldReference(std::string_view text, std::string_view separator) {
    while (IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    std::string canonical;
    if (text.front() == '+' || text.front() == '-') {
        canonical += text.front();
        text.remove_prefix(1);
    }
    canonical += '0';
    const std::size_t wholeEnd = std::min(text.size(), text.find_first_not_of("0123456789"));
    canonical += text.substr(0, wholeEnd);
    text.remove_prefix(wholeEnd);
    if (!separator.empty() && text.starts_with(separator)) {
        text.remove_prefix(separator.size());
    }
    canonical += '.';
    while (!text.empty() && IsDigit(text.front())) {
        canonical += text.front();
        text.remove_prefix(1);
    }
    canonical += '0';
    canonical += text; // the exponent, if any
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return strtold_l(canonical.c_str(), nullptr, cLocale);
}

void CheckAgainstStrtold(const std::string& text, const char* separator, Amount parsed) {
    Require(AmountToBits(parsed) == AmountToBits(StrtoldReference(text, separator)),
            "parsed differently from strtold_l", text);
}
#endif

} // namespace

// The text to parse comes first, so that plain text seeds are parsed as they are; the
// format settings and the number to format come from the end of the input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzedDataProvider data(bytes, size);
    const std::string text = data.ConsumeRandomLengthString();
    const auto digits = data.ConsumeIntegralInRange<uint16_t>(0, 24);
    const auto decimals = data.ConsumeIntegralInRange<uint16_t>(0, 24);
    const char* separator = data.PickValueInArray(kSeparators);

    if (const std::optional<Amount> parsed = conversions::ParseAmount(text, separator)) {
#if SEKVORA_STRTOLD_REFERENCE
        CheckAgainstStrtold(text, separator, *parsed);
#endif
        CheckReadBack(*parsed, digits, decimals, separator);
    }
    conversions::ParseCount(text);
    CheckReadBack(ConsumeAmount(data), digits, decimals, separator);
    CheckCountReadBack(data.ConsumeIntegral<int32_t>());
    return 0;
}
