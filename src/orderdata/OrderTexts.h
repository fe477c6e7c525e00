#pragma once

// How an order's kind reads in the table, on the clipboard and on paper.

#include "OrderSplit.h"

#include <QString>

#include <array>
#include <optional>

// In the order the kind list offers them.
inline constexpr std::array<OrderKind, 3> kOrderKinds = {OrderKind::Maintenance,
                                                         OrderKind::Priority, OrderKind::Other};

QString KindText(OrderKind kind);
// The kind a text names, whatever its case and surrounding blanks.
std::optional<OrderKind> KindOf(const QString& text);
