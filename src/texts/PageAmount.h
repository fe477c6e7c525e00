#pragma once

#include <QString>

// An amount's text as a page shows it: its whole part in groups of three digits apart by
// non-breaking spaces, then "Kč" ("12345,50" as "12 345,50 Kč"). A text that is no plain
// decimal number, such as "1E20", keeps its digits as they are.
QString AmountOnPage(const QString& text);
