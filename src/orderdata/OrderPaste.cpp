#include "OrderPaste.h"

#include "AmountText.h"
#include "DayText.h"
#include "OrderTexts.h"
#include "OrdersModel.h"

#include <QRegularExpression>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace {
// The columns a pasted line holds, in order.
constexpr TOrdersModel::Column kPastedColumns[] = {TOrdersModel::Creditor, TOrdersModel::Kind,
                                                   TOrdersModel::Delivered, TOrdersModel::Owed,
                                                   TOrdersModel::Current};
constexpr int kLeastColumns = 4;

bool IsCaptionLine(const QStringList& cells) {
    for (int column = 0; column < cells.size() && column < int(std::size(kPastedColumns));
         ++column) {
        if (cells[column].trimmed() != TOrdersModel::Caption(kPastedColumns[column])) {
            return false;
        }
    }
    return cells.size() >= kLeastColumns;
}

// A spreadsheet copies what it shows, thousands apart by (non-breaking) blanks; the rest is read
// as the amount fields read it. An amount below zero is owed by no one.
Amount PastedAmount(const QString& text) {
    static const QRegularExpression kBlanks(QStringLiteral("[\\s\\x{00A0}\\x{202F}]"));
    QString compact = text;
    compact.remove(kBlanks);
    if (compact.isEmpty()) {
        return 0;
    }
    const Amount amount = AmountOf(compact);
    if (amount < 0) {
        throw std::runtime_error("'" + text.toStdString() + "' is below zero");
    }
    return amount;
}

// The order a line holds, or why it holds none.
std::optional<OrderRow> ReadLine(const QStringList& cells, QString& why) {
    if (cells.size() < kLeastColumns || cells.size() > int(std::size(kPastedColumns))) {
        why = QStringLiteral("počet sloupců %1 místo 4 nebo 5").arg(cells.size());
        return std::nullopt;
    }
    OrderRow row;
    row.creditor = cells[0].trimmed();
    const std::optional<OrderKind> kind = KindOf(cells[1]);
    if (!kind) {
        why = QStringLiteral("druh „%1“ není výživné, přednostní ani nepřednostní").arg(cells[1]);
        return std::nullopt;
    }
    row.kind = *kind;
    try {
        row.delivered = DateOf(cells[2]);
        if (cells[3].trimmed().isEmpty()) {
            throw std::runtime_error("'' is not a valid floating point value");
        }
        row.owed = PastedAmount(cells[3]);
        row.currentMaintenance = cells.size() > kLeastColumns ? PastedAmount(cells[4]) : 0;
    } catch (const std::exception& error) {
        why = QString::fromUtf8(error.what());
        return std::nullopt;
    }
    if (row.kind != OrderKind::Maintenance && row.currentMaintenance != 0) {
        why = QStringLiteral("běžné výživné u pohledávky, která není výživné");
        return std::nullopt;
    }
    return row;
}
} // namespace

PastedOrders ReadPastedOrders(const QString& text) {
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\\r\\n|\\n|\\r")));
    PastedOrders pasted;
    QStringList unread;
    for (int number = 0; number < lines.size(); ++number) {
        const QString& line = lines[number];
        if (line.trimmed().isEmpty()) {
            continue;
        }
        const QStringList cells = line.split(u'\t');
        if (number == 0 && IsCaptionLine(cells)) {
            continue;
        }
        QString why;
        if (const std::optional<OrderRow> row = ReadLine(cells, why)) {
            pasted.rows.push_back(*row);
        } else {
            unread << QStringLiteral("řádek %1 „%2“: %3")
                          .arg(number + 1)
                          .arg(QString(line).replace(u'\t', u' '), why);
        }
    }
    if (!unread.isEmpty()) {
        pasted.unread =
            QStringLiteral("Tyto řádky nelze přečíst, nebyly vloženy: ") + unread.join("; ");
    }
    return pasted;
}
