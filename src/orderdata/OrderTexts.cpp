#include "OrderTexts.h"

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
