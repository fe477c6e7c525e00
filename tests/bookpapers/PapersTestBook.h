#pragma once

// A small book whose papers are worked out by hand, for the papers' and their windows' tests.
//
// Law of wages paid in 2025, a debtor alone: non-seizable 2/3 of (4 860 + 14 680) = 13 026,67,
// rounded up to 13 027 Kč. Of a net wage of 20 000 Kč the remainder 6 973 is cut to 6 972, whose
// thirds are 2 324 Kč each; nothing lies above the limit of 29 310 Kč.
// - Jan Novák: the tax office's 3 000 Kč (priority, delivered 1. 2. 2024) and the bank's
//   10 000 Kč (ordinary, delivered 1. 3. 2024). January 2025: the second third goes to the tax
//   office (2 324), which takes its last 676 from the first third, the bank the other 1 648 of
//   it. February 2025: the tax office is paid off, the bank takes the first third, 2 324, and
//   owes 6 028; the second third stays with him. His outlook from March: 3 704, 1 380, then 0 in
//   May, three months in all.
// - Eva Svobodová: the bank's 50 000 Kč (ordinary); January 2025: 2 324.

#include "Book.h"

#include <memory>

struct PapersTestBook {
    std::unique_ptr<TBook> book;
    RecordId novak = 0;
    RecordId svobodova = 0;
};

// The book at `path`, or the book's message where it refuses (it should not).
BookResult<PapersTestBook> MakePapersTestBook(const QString& path);

inline const QDate kJanuary2025(2025, 1, 1);
inline const QDate kFebruary2025(2025, 2, 1);
