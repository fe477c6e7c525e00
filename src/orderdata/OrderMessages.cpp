#include "OrderMessages.h"

#include "OrderTexts.h"
#include "OrdersModel.h"

#include <QStringList>

namespace {
QString Where(int line, int column) {
    return QStringLiteral("Řádek %1, %2: ").arg(line).arg(TOrdersModel::Caption(column));
}

QString Found(int line, int column, const QString& text) {
    return Where(line, column) + QStringLiteral("„%1“ ").arg(text.trimmed());
}

const QString kAmountWanted = QStringLiteral("napište např. 12 345,50");
} // namespace

QString AmountMessage(int line, int column, const QString& text) {
    if (text.trimmed().isEmpty()) {
        return Where(line, column) + QStringLiteral("chybí částka; ") + kAmountWanted;
    }
    return Found(line, column, text) + QStringLiteral("se nedá přečíst jako částka; ") +
           kAmountWanted;
}

QString BelowZeroMessage(int line, int column, const QString& text) {
    return Found(line, column, text) +
           QStringLiteral("je méně než nula; napište částku 0 nebo vyšší");
}

QString DateMessage(int line, const QString& text) {
    return Found(line, TOrdersModel::Delivered, text) +
           QStringLiteral("se nedá přečíst jako datum; napište např. 1. 3. 2026");
}

QString KindMessage(int line, const QString& text) {
    return Found(line, TOrdersModel::Kind, text) +
           QStringLiteral("není druh pohledávky; napište výživné, přednostní nebo nepřednostní");
}

QString CurrentOfOtherKindMessage(int line, const QString& text, OrderKind kind) {
    return Found(line, TOrdersModel::Current, text) +
           QStringLiteral("patří jen k výživnému; u druhu %1 nechte sloupec prázdný")
               .arg(KindText(kind));
}

QString ColumnsMessage(int line, qsizetype count) {
    QStringList captions;
    for (int column = TOrdersModel::Creditor; column <= TOrdersModel::Current; ++column) {
        captions << TOrdersModel::Caption(column);
    }
    return QStringLiteral("Řádek %1: počet sloupců je %2; vložte 4 nebo 5 sloupců: %3")
        .arg(line)
        .arg(count)
        .arg(captions.join(QStringLiteral(", ")));
}
