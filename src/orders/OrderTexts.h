#pragma once

// How an order's kind and its delivery date read in the table, on the clipboard and on paper.

#include "OrderSplit.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <stdexcept>

// In the order the kind list offers them.
inline constexpr std::array<OrderKind, 3> kOrderKinds = {OrderKind::Maintenance,
                                                         OrderKind::Priority, OrderKind::Other};

QString KindText(OrderKind kind);
// The kind a text names, whatever its case and surrounding blanks.
std::optional<OrderKind> KindOf(const QString& text);

// Raised when a text is no date, in the words of the number fields' message.
class EDateError : public std::runtime_error {
public:
    explicit EDateError(const QString& text)
        : std::runtime_error(
              (u'\'' + text + QStringLiteral("' is not a valid date")).toStdString()) {}
};

// "d. M. yyyy", as Czech dates are written.
QString DateText(const QDate& date);
// A date written so, with or without the blanks after the dots; raises EDateError otherwise.
QDate DateOf(const QString& text);

CalendarDay CalendarDayOf(const QDate& date);
