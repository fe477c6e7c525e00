#pragma once

// What a database error means to the clerk, in Czech.

#include <QSqlError>
#include <QString>

// Another connection holds the book for a moment: worth waiting and trying again.
bool IsBusy(const QSqlError& error);

// The book at `path` failed with `error`: what happened and what to do, in Czech.
QString MessageOf(const QSqlError& error, const QString& path);
