#pragma once

// One prepared statement with its values bound, failing by exception inside the book: a failed
// statement ends the transaction around it, which turns the failure into the user's message.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

// A statement the database refused.
struct SqlFailure {
    QSqlError error;
};

// A change the book refuses, in the user's language.
struct BookRefusal {
    QString message;
};

class SqlStatement {
public:
    // Prepares `sql` and binds `values` to its placeholders (?), in order; runs it.
    SqlStatement(const QSqlDatabase& database, const QString& sql, const QVariantList& values = {});

    bool Next() { return m_query.next(); }
    QVariant Value(int column) const { return m_query.value(column); }
    qint64 Integer(int column) const { return m_query.value(column).toLongLong(); }
    QString Text(int column) const { return m_query.value(column).toString(); }
    QVariant LastInsertId() const { return m_query.lastInsertId(); }
    int RowsAffected() const { return m_query.numRowsAffected(); }

private:
    QSqlQuery m_query;
};
