#include "OrderPaste.h"

#include "ClipboardCells.h"
#include "OrderMessages.h"
#include "OrdersModel.h"
#include "PastedCells.h"

#include <optional>
#include <span>

namespace {
// The columns a pasted row holds, in order.
constexpr TOrdersModel::Column kPastedColumns[] = {TOrdersModel::Creditor, TOrdersModel::Kind,
                                                   TOrdersModel::Delivered, TOrdersModel::Owed,
                                                   TOrdersModel::Current};
constexpr int kLeastColumns = 4;
constexpr int kMostColumns = int(std::size(kPastedColumns));

// Where the order's cells are in a row: from `first` on; the window's own copy has its place
// first and its results after, in rows of all its columns.
struct RowsLayout {
    int first = 0;
    int width = 0;
};

bool HasCaptions(const QStringList& cells, int first, int last) {
    if (cells.size() != last - first + 1) {
        return false;
    }
    for (int column = first; column <= last; ++column) {
        if (FoldedText(cells[column - first]) != FoldedText(TOrdersModel::Caption(column))) {
            return false;
        }
    }
    return true;
}

std::optional<RowsLayout> CaptionsLayout(const QStringList& cells) {
    if (HasCaptions(cells, TOrdersModel::Creditor, TOrdersModel::Owed) ||
        HasCaptions(cells, TOrdersModel::Creditor, TOrdersModel::Current)) {
        return RowsLayout{};
    }
    if (HasCaptions(cells, 0, TOrdersModel::Columns - 1)) {
        return RowsLayout{TOrdersModel::Creditor, TOrdersModel::Columns};
    }
    return std::nullopt;
}

bool IsEmpty(const QStringList& cells) {
    for (const QString& cell : cells) {
        if (!FoldedText(cell).isEmpty()) {
            return false;
        }
    }
    return true;
}

// An amount of the row, or why it holds none; an empty current maintenance is none.
std::optional<Amount> ReadAmount(const QString& text, int line, int column, QString& why) {
    if (column == TOrdersModel::Current && FoldedText(text).isEmpty()) {
        return 0;
    }
    const std::optional<Amount> amount = PastedAmountOf(text);
    if (!amount) {
        why = AmountMessage(line, column, text);
    } else if (*amount < 0) {
        why = BelowZeroMessage(line, column, text);
        return std::nullopt;
    }
    return amount;
}

// The order of a row's cells (Věřitel ... Běžné výživné), or why they hold none.
std::optional<OrderRow> ReadCells(std::span<const QString> cells, int line, QString& why) {
    OrderRow row;
    row.creditor = cells[0].simplified();
    const std::optional<OrderKind> kind = PastedKindOf(cells[1]);
    if (!kind) {
        why = KindMessage(line, cells[1]);
        return std::nullopt;
    }
    row.kind = *kind;
    const std::optional<QDate> delivered = PastedDateOf(cells[2]);
    if (!delivered) {
        why = DateMessage(line, cells[2]);
        return std::nullopt;
    }
    row.delivered = *delivered;
    const QString current = cells.size() > kLeastColumns ? cells[4] : QString();
    const std::optional<Amount> owed = ReadAmount(cells[3], line, TOrdersModel::Owed, why);
    const std::optional<Amount> maintenance =
        owed ? ReadAmount(current, line, TOrdersModel::Current, why) : std::nullopt;
    if (!maintenance) {
        return std::nullopt;
    }
    row.owed = *owed;
    row.currentMaintenance = *maintenance;
    if (row.kind != OrderKind::Maintenance && row.currentMaintenance != 0) {
        why = CurrentOfOtherKindMessage(line, current, row.kind);
        return std::nullopt;
    }
    return row;
}

std::optional<OrderRow> ReadRow(const QStringList& cells, const RowsLayout& layout, int line,
                                QString& why) {
    const bool fits = layout.width > 0
                          ? cells.size() == layout.width
                          : cells.size() >= kLeastColumns && cells.size() <= kMostColumns;
    if (!fits) {
        why = ColumnsMessage(line, cells.size());
        return std::nullopt;
    }
    const std::span<const QString> all(cells.cbegin(), cells.cend());
    return ReadCells(all.subspan(layout.first, std::min<qsizetype>(cells.size(), kMostColumns)),
                     line, why);
}
} // namespace

PastedOrders ReadPastedOrders(const QString& text) {
    const std::vector<QStringList> rows = ClipboardRows(text);
    PastedOrders pasted;
    std::optional<RowsLayout> captions;
    bool first = true;
    for (int number = 0; number < int(rows.size()); ++number) {
        const QStringList& cells = rows[number];
        if (IsEmpty(cells)) {
            continue;
        }
        if (std::exchange(first, false) && (captions = CaptionsLayout(cells))) {
            continue;
        }
        const RowsLayout layout = captions.value_or(RowsLayout{});
        // The window's own copy goes on with its summary.
        if (layout.width > 0 && cells.size() != layout.width) {
            break;
        }
        QString why;
        if (const std::optional<OrderRow> row = ReadRow(cells, layout, number + 1, why)) {
            pasted.rows.push_back(*row);
        } else {
            pasted.refused << why + u'.';
        }
    }
    return pasted;
}

QString PasteReport(int added, int updated, const QStringList& refused) {
    QString report = QStringLiteral("Přidáno příkazů: %1, upraveno: %2.").arg(added).arg(updated);
    if (!refused.isEmpty()) {
        report += QStringLiteral("\nTyto řádky nebyly vloženy, opravte je a vložte znovu:\n") +
                  refused.join(u'\n');
    }
    return report;
}
