#pragma once

#include "Amount.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Number <-> text conversions. They never read the C library's locale: the decimal
// separator (UTF-8) is always passed in.
namespace conversions {
inline namespace SEKVORA_BACKEND {

// Fixed-point text: at most `digits` significant digits (taken as 2..18) and exactly
// `decimals` places (at most 18); scientific notation when the whole part is too long.
std::string FormatFixed(Amount value, uint16_t digits, uint16_t decimals,
                        std::string_view separator);

// Whole number in decimal, with a minus sign when negative.
std::string FormatWhole(int64_t value);

// Blanks, sign, digits, separator, digits, exponent; nullopt when the text is no number
// or lies beyond the Amount's range.
std::optional<Amount> ParseAmount(std::string_view text, std::string_view separator);

// As ParseAmount, but raises EConvertError naming the text.
Amount TextToAmount(std::string_view text, std::string_view separator);

// The program writes and reads amounts with the decimal comma under every locale: a Czech
// program keeps the Czech convention itself.
inline constexpr char kDecimalComma = ',';

// An amount as an amount field of `decimals` places shows it, and a text read back as the field
// reads it (raising EConvertError for a text that is no number).
std::string AmountText(Amount value, uint16_t digits = 16, uint16_t decimals = 2);
Amount AmountOf(std::string_view text);

// Leading blanks, one sign, then digits up to the first non-digit; 0 without digits.
// Beyond the 32-bit range the count is clamped.
int32_t ParseCount(std::string_view text);

} // namespace SEKVORA_BACKEND
} // namespace conversions
