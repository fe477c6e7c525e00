#include "Conversions.h"

#include "ConvertError.h"
#include "DecimalParser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace conversions {
inline namespace SEKVORA_BACKEND {
namespace {

constexpr int kSignificantDigits = 18;
constexpr int kMinPrecision = 2;
constexpr int kMaxDecimals = 18;
constexpr int kMaxPaddedExponentDecimals = 4;
constexpr std::string_view kDecimalCommaText(&kDecimalComma, 1);

// value = 0.digits x 10^wholeDigits: wholeDigits places lie before the decimal point.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int wholeDigits = 0;
};

// The first 18 significant digits, correctly rounded with ties to even.
DecimalDigits SignificantDigitsOf(Amount value) {
    SignificantDigits significant = SignificantDecimalDigits(Abs(value), kSignificantDigits);
    return {SignBit(value), std::move(significant.digits), significant.wholeDigits};
}

void IncrementLastDigit(DecimalDigits& decimal) {
    for (auto digit = decimal.digits.rbegin(); digit != decimal.digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    decimal.digits.insert(decimal.digits.begin(), '1');
    ++decimal.wholeDigits;
}

// Keeps the first `count` digits (none when count <= 0), half up on the first dropped one.
void KeepDigits(DecimalDigits& decimal, int count) {
    const int available = static_cast<int>(decimal.digits.size());
    const bool roundUp = count >= 0 && count < available && decimal.digits[count] >= '5';
    decimal.digits.resize(std::max(count, 0));
    if (roundUp) {
        IncrementLastDigit(decimal);
    }
}

bool HasNonZeroDigit(const DecimalDigits& decimal) {
    return decimal.digits.find_first_not_of('0') != std::string::npos;
}

// Digit `index` counted from the first kept one; places outside the kept digits are zeros.
char DigitAt(const DecimalDigits& decimal, int index) {
    const bool kept = index >= 0 && index < static_cast<int>(decimal.digits.size());
    return kept ? decimal.digits[index] : '0';
}

// A negative number that rounds to zero shows no sign.
std::string WriteFixed(const DecimalDigits& decimal, int decimals, std::string_view separator) {
    std::string text = decimal.negative && HasNonZeroDigit(decimal) ? "-" : "";
    if (decimal.wholeDigits <= 0) {
        text += '0';
    }
    for (int index = 0; index < decimal.wholeDigits; ++index) {
        text += DigitAt(decimal, index);
    }
    if (decimals > 0) {
        text += separator;
        for (int place = 0; place < decimals; ++place) {
            text += DigitAt(decimal, decimal.wholeDigits + place);
        }
    }
    return text;
}

// Only a whole part longer than the precision (at least 2) gets here, so the power of ten
// is never negative.
std::string WriteScientific(const DecimalDigits& decimal, int decimals,
                            std::string_view separator) {
    std::string text = decimal.negative ? "-" : "";
    text += decimal.digits.front();
    std::string_view rest = std::string_view(decimal.digits).substr(1);
    rest = rest.substr(0, rest.find_last_not_of('0') + 1);
    if (!rest.empty()) {
        text += separator;
        text += rest;
    }
    text += 'E';
    const std::string power = FormatWhole(decimal.wholeDigits - 1);
    const int width = decimals <= kMaxPaddedExponentDecimals ? decimals : 0;
    text.append(std::max(width - static_cast<int>(power.size()), 0), '0');
    return text + power;
}

// No text of the program yields these, but a Value set by code may hold one.
std::string NonFiniteText(Amount value) {
    if (IsNaN(value)) {
        return "NAN";
    }
    return value < 0 ? "-INF" : "INF";
}

// The space and the control characters, so that a pasted tab or line break does no harm.
bool IsBlank(char character) { return static_cast<unsigned char>(character) <= ' '; }

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

// The Take... helpers consume what they match from the front of `rest`.
std::string_view TakeWhile(std::string_view& rest, bool (*matches)(char)) {
    const auto end = std::find_if_not(rest.begin(), rest.end(), matches);
    const std::string_view taken(rest.begin(), end);
    rest.remove_prefix(taken.size());
    return taken;
}

// An empty prefix matches nothing, so that an empty separator admits no fraction.
bool TakePrefix(std::string_view& rest, std::string_view prefix) {
    if (prefix.empty() || !rest.starts_with(prefix)) {
        return false;
    }
    rest.remove_prefix(prefix.size());
    return true;
}

bool TakeSign(std::string_view& rest, bool& negative) {
    if (rest.starts_with('+') || rest.starts_with('-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
        return true;
    }
    negative = false;
    return false;
}

// The digits' value, or `limit` if it is larger: saturating while accumulating keeps any
// number of digits from overflowing.
int64_t SaturatedValue(std::string_view digits, int64_t limit) {
    int64_t value = 0;
    for (const char digit : digits) {
        value = std::min(value * 10 + (digit - '0'), limit);
    }
    return value;
}

// digits x 10^exponent.
struct DecimalNumber {
    bool negative = false;
    std::string digits;
    int64_t exponent = 0;
};

// The digits before and after the separator; false without a digit or the separator.
bool TakeMantissa(std::string_view& rest, std::string_view separator, DecimalNumber& number) {
    const std::string_view whole = TakeWhile(rest, IsDigit);
    const bool hasSeparator = TakePrefix(rest, separator);
    const std::string_view fraction = TakeWhile(rest, IsDigit);
    number.digits = whole;
    number.digits += fraction;
    number.exponent = -static_cast<int64_t>(fraction.size());
    return !whole.empty() || hasSeparator;
}

// Any power beyond this over- or underflows whatever the digits (a text this long cannot be).
constexpr int64_t kExponentLimit = int64_t{1} << 48;

// Adds the exponent, if the text has one; false when "E" lacks its digits.
bool TakeExponent(std::string_view& rest, DecimalNumber& number) {
    if (!TakePrefix(rest, "E") && !TakePrefix(rest, "e")) {
        return true;
    }
    bool negative = false;
    TakeSign(rest, negative);
    const std::string_view digits = TakeWhile(rest, IsDigit);
    const int64_t power = SaturatedValue(digits, kExponentLimit);
    number.exponent += negative ? -power : power;
    return !digits.empty();
}

} // namespace

std::string FormatFixed(Amount value, uint16_t digits, uint16_t decimals,
                        std::string_view separator) {
    if (!IsFinite(value)) {
        return NonFiniteText(value);
    }
    const int precision = std::clamp<int>(digits, kMinPrecision, kSignificantDigits);
    const int places = std::min<int>(decimals, kMaxDecimals);
    DecimalDigits decimal = SignificantDigitsOf(value);
    KeepDigits(decimal, std::min(decimal.wholeDigits + places, precision));
    if (decimal.wholeDigits > precision) {
        return WriteScientific(decimal, places, separator);
    }
    return WriteFixed(decimal, places, separator);
}

std::string FormatWhole(int64_t value) {
    std::array<char, 24> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), written.ptr);
}

std::optional<Amount> ParseAmount(std::string_view text, std::string_view separator) {
    std::string_view rest = text;
    TakeWhile(rest, IsBlank);
    DecimalNumber number;
    TakeSign(rest, number.negative);
    if (!TakeMantissa(rest, separator, number) || !TakeExponent(rest, number)) {
        return std::nullopt;
    }
    TakeWhile(rest, IsBlank);
    if (!rest.empty()) {
        return std::nullopt;
    }
    const std::optional<AmountBits> bits =
        DecimalToAmountBits(number.negative, number.digits, number.exponent);
    if (!bits) {
        return std::nullopt;
    }
    return AmountFromBits(*bits);
}

Amount TextToAmount(std::string_view text, std::string_view separator) {
    const std::optional<Amount> value = ParseAmount(text, separator);
    if (!value) {
        throw EConvertError(std::string(text));
    }
    return *value;
}

std::string AmountText(Amount value, uint16_t digits, uint16_t decimals) {
    return FormatFixed(value, digits, decimals, kDecimalCommaText);
}

Amount AmountOf(std::string_view text) { return TextToAmount(text, kDecimalCommaText); }

int32_t ParseCount(std::string_view text) {
    constexpr int64_t kMaxMagnitude = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    std::string_view rest = text;
    TakeWhile(rest, IsBlank);
    bool negative = false;
    TakeSign(rest, negative);
    const int64_t magnitude = SaturatedValue(TakeWhile(rest, IsDigit), kMaxMagnitude);
    return static_cast<int32_t>(std::clamp<int64_t>(negative ? -magnitude : magnitude,
                                                    std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

} // namespace SEKVORA_BACKEND
} // namespace conversions
