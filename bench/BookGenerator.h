#pragma once

// A generated book of an office's size, for the benchmarks: debtors with Czech names, each with
// its orders and its months closed one after another.

#include <QString>

struct GeneratedBookSize {
    int debtors = 10000;
    int ordersEach = 5;
    int monthsEach = 120;
};

// The months are closed from January 2016 on.
inline constexpr int kFirstGeneratedYear = 2016;

// Writes the book at `path` (which must not exist) in one transaction; false, with the reason on
// stderr, where that fails.
bool GenerateBook(const QString& path, const GeneratedBookSize& size);

// The name of generated debtor `index`: a surname and a first name from short lists, with a
// number, so that a search finds some of them.
QString GeneratedDebtorName(int index);
