#include "AmountText.h"

#include "Conversions.h"

QString AmountText(Amount value, uint16_t digits, uint16_t decimals) {
    return QString::fromStdString(conversions::AmountText(value, digits, decimals));
}

Amount AmountOf(const QString& text) { return conversions::AmountOf(text.toStdString()); }
