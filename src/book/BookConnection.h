#pragma once

// The one place that knows the book is SQLite: opening the file, its settings, its version and
// the statements SQLite words its own way. All other SQL goes through Qt SQL as any database
// takes it.

#include "BookResult.h"

#include <QString>

#include <functional>

// The statements whose wording depends on the database.
struct BookDialect {
    // Begins a transaction that only reads.
    QString beginRead;
    // Begins a transaction that writes, holding the book for writing from its first statement.
    QString beginWrite;
    // Writes a consistent copy of the book into the file bound to its one placeholder.
    QString backupInto;
};

struct BookConnection {
    // The Qt SQL connection's name.
    QString name;
    BookDialect dialect;
};

// Opens the book at `path`, creating it (readable by its owner only) where there is no file,
// and brings an older book's tables up to date. On failure nothing is left open, a file that
// was there is left as it was, and the message says why in Czech.
BookResult<BookConnection> OpenBookConnection(const QString& path);

void CloseBookConnection(const QString& name);

// Creates `path` empty, readable and writable by its owner only: a book and its copies hold
// names and debts. Fails where the file exists.
BookStatus CreateOwnersOnlyFile(const QString& path);

// Runs `attempt` until it is not refused for a busy book, a few times at most, waiting a
// little longer each time: SQLite's own wait does not cover every case (sqlite.org/wal.html).
bool RetryWhileBusy(const std::function<bool()>& attempt);
