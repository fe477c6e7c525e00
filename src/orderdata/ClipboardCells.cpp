#include "ClipboardCells.h"

namespace {
// Reads a quoted cell from `at` (its opening quote) up to its closing quote; `at` ends past it.
QString QuotedCell(const QString& text, qsizetype& at) {
    QString cell;
    for (++at; at < text.size(); ++at) {
        if (text[at] != u'"') {
            cell += text[at];
        } else if (at + 1 < text.size() && text[at + 1] == u'"') {
            cell += u'"';
            ++at;
        } else {
            ++at;
            break;
        }
    }
    return cell;
}

bool EndsRow(QChar c) { return c == u'\n' || c == u'\r'; }
} // namespace

std::vector<QStringList> ClipboardRows(const QString& text) {
    std::vector<QStringList> rows;
    QStringList row;
    QString cell;
    qsizetype at = 0;
    while (at < text.size()) {
        // Only a quote that opens a cell quotes it; one inside a cell is a character.
        if (cell.isEmpty() && text[at] == u'"') {
            cell = QuotedCell(text, at);
            continue;
        }
        const QChar c = text[at++];
        if (c == u'\t') {
            row << cell;
            cell.clear();
        } else if (EndsRow(c)) {
            if (c == u'\r' && at < text.size() && text[at] == u'\n') {
                ++at;
            }
            row << cell;
            cell.clear();
            rows.push_back(row);
            row.clear();
        } else {
            cell += c;
        }
    }
    if (!cell.isEmpty() || !row.isEmpty()) {
        row << cell;
        rows.push_back(row);
    }
    return rows;
}
