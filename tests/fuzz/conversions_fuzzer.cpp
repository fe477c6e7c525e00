#include "Conversions.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr std::array<const char*, 3> kSeparators = {",", ".", "\u066B"};

// Every text that FormatFixed writes has a power of ten below this; only a text rounded up
// past the largest Amount may fail to read back.
constexpr Amount kReadableBelow = 1e4932L;

void Require(bool holds, const char* what, const std::string& text) {
    if (!holds) {
        std::fprintf(stderr, "%s: \"%s\"\n", what, text.c_str());
        std::abort();
    }
}

// Zero, subnormals, the whole normal range and infinities; ldexp never gives NaN.
Amount ConsumeAmount(FuzzedDataProvider& data) {
    const auto significand = data.ConsumeIntegral<uint64_t>();
    const int power = data.ConsumeIntegralInRange(-16520, 16400);
    const Amount magnitude = std::ldexp(static_cast<Amount>(significand), power);
    return data.ConsumeBool() ? -magnitude : magnitude;
}

// The text shows a number; reading it gives that number, which shows as the same text.
void CheckReadBack(Amount value, uint16_t digits, uint16_t decimals, const char* separator) {
    const std::string text = conversions::FormatFixed(value, digits, decimals, separator);
    if (!std::isfinite(value)) {
        return;
    }
    const std::optional<Amount> shown = conversions::ParseAmount(text, separator);
    if (!shown) {
        Require(std::fabs(value) >= kReadableBelow, "formatted text does not parse", text);
        return;
    }
    Require(conversions::FormatFixed(*shown, digits, decimals, separator) == text,
            "parsed text formats differently", text);
}

void CheckCountReadBack(int32_t count) {
    const std::string text = conversions::FormatWhole(count);
    Require(conversions::ParseCount(text) == count, "count does not read back", text);
}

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
        CheckReadBack(*parsed, digits, decimals, separator);
    }
    conversions::ParseCount(text);
    CheckReadBack(ConsumeAmount(data), digits, decimals, separator);
    CheckCountReadBack(data.ConsumeIntegral<int32_t>());
    return 0;
}
