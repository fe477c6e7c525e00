#include "OrderTexts.h"

#include <QRegularExpression>

QString KindText(OrderKind kind) {
    switch (kind) {
    case OrderKind::Maintenance:
        return QStringLiteral("výživné");
    case OrderKind::Priority:
        return QStringLiteral("přednostní");
    case OrderKind::Other:
        break;
    }
    return QStringLiteral("nepřednostní");
}

std::optional<OrderKind> KindOf(const QString& text) {
    const QString wanted = text.trimmed();
    for (const OrderKind kind : kOrderKinds) {
        if (wanted.compare(KindText(kind), Qt::CaseInsensitive) == 0) {
            return kind;
        }
    }
    return std::nullopt;
}

QString DateText(const QDate& date) { return date.toString(QStringLiteral("d. M. yyyy")); }

QDate DateOf(const QString& text) {
    static const QRegularExpression kBlanks(QStringLiteral("\\s"));
    QString compact = text;
    compact.remove(kBlanks);
    const QDate date = QDate::fromString(compact, QStringLiteral("d.M.yyyy"));
    if (!date.isValid()) {
        throw EDateError(text);
    }
    return date;
}

CalendarDay CalendarDayOf(const QDate& date) { return {date.year(), date.month(), date.day()}; }
