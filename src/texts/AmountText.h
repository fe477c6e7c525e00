#pragma once

// The number layer's amount texts (the decimal comma under every locale) as QStrings.

#include "Amount.h"

#include <QString>

#include <cstdint>

QString AmountText(Amount value, uint16_t digits = 16, uint16_t decimals = 2);
// Raises EConvertError for a text that is no number.
Amount AmountOf(const QString& text);
