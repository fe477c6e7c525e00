#pragma once

// What the orders window says of a cell it cannot take, in Czech: the row, the column, what was
// found and what to write instead. Without the full stop, which the error box adds.

#include "OrderSplit.h"

#include <QString>

QString AmountMessage(int line, int column, const QString& text);
QString BelowZeroMessage(int line, int column, const QString& text);
QString DateMessage(int line, const QString& text);
QString KindMessage(int line, const QString& text);
QString CurrentOfOtherKindMessage(int line, const QString& text, OrderKind kind);
QString ColumnsMessage(int line, qsizetype count);
