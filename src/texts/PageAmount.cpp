#include "PageAmount.h"

QString AmountOnPage(const QString& text) {
    QString page = text;
    const qsizetype first = page.startsWith(u'-') ? 1 : 0;
    qsizetype end = first;
    while (end < page.size() && page[end].isDigit()) {
        ++end;
    }
    const bool plain = end == page.size() || page[end] == u',';
    for (qsizetype at = end - 3; plain && at > first; at -= 3) {
        page.insert(at, QChar::Nbsp);
    }
    return page + QStringLiteral("\u00A0Kč");
}
