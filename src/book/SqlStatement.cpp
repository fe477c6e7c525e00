#include "SqlStatement.h"

SqlStatement::SqlStatement(const QSqlDatabase& database, const QString& sql,
                           const QVariantList& values)
    : m_query(database) {
    m_query.setForwardOnly(true);
    if (!m_query.prepare(sql)) {
        throw SqlFailure{m_query.lastError()};
    }
    for (const QVariant& value : values) {
        // Qt binds a null text as NULL; the book's texts are never NULL, an empty one is empty.
        const bool nullText = value.typeId() == QMetaType::QString && value.toString().isNull();
        m_query.addBindValue(nullText ? QVariant(QStringLiteral("")) : value);
    }
    if (!m_query.exec()) {
        throw SqlFailure{m_query.lastError()};
    }
}
