#include "ScreenFit.h"

#include <QHeaderView>
#include <QScreen>
#include <QTableView>
#include <QWidget>

bool FillsScreenWidth(const QWidget& window) {
    return window.frameGeometry().width() >= window.screen()->availableGeometry().width();
}

bool FillsScreenHeight(const QWidget& window) {
    return window.frameGeometry().height() >= window.screen()->availableGeometry().height();
}

QString OffScreen(const QWidget& window) {
    const QRect available = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    if (available.contains(frame)) {
        return {};
    }
    return QStringLiteral("%1, %2, %3 x %4 on a screen of %5 x %6")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(available.width())
        .arg(available.height());
}

QStringList NarrowColumns(const QTableView& table) {
    const QHeaderView* header = table.horizontalHeader();
    const QAbstractItemView& view = table;
    QStringList narrow;
    for (int column = 0; column < table.model()->columnCount(); ++column) {
        if (header->sectionSize(column) < header->sectionSizeHint(column) ||
            table.columnWidth(column) < view.sizeHintForColumn(column)) {
            narrow << table.model()->headerData(column, Qt::Horizontal).toString();
        }
    }
    return narrow;
}
