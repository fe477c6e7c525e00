#pragma once

// The book's tables, as a list of migrations: step n takes a book of version n to n + 1. A new
// version of the schema is one more step at the end, never a change of an old one.

#include <QStringList>

#include <span>

// The statements of each step, oldest first; the book's version is how many have run.
std::span<const QStringList> BookMigrations();

inline int LatestBookVersion() { return static_cast<int>(BookMigrations().size()); }
