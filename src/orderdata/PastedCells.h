#pragma once

// The cells of a pasted order as spreadsheets, banks and letters write them; each reader gives
// nothing for a text it cannot read.

#include "OrderSplit.h"

#include <QDate>
#include <QString>

#include <optional>

// "12 345,50", "12 345,50 Kč", "12345.50 CZK": thousands apart by blanks, also non-breaking
// ones; a decimal point only where it cannot part thousands ("1.234" is refused). Below zero
// too: the caller says what is wrong with it.
std::optional<Amount> PastedAmountOf(const QString& text);
// "1. 3. 2026", "1.3.2026", "01.03.2026", "2026-03-01", with any blanks.
std::optional<QDate> PastedDateOf(const QString& text);
// The kinds by their names in the table or in common use, with or without diacritics, in any
// capitals: "daň", "pojistné", "běžná", "ostatní pohledávka", ...
std::optional<OrderKind> PastedKindOf(const QString& text);
// A caption or name compared as a clerk reads it: no diacritics, no capitals, single blanks.
QString FoldedText(const QString& text);
