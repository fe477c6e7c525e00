#include "CalculationSheet.h"

#include "DayText.h"
#include "PageAmount.h"

#include <algorithm>
#include <span>
#include <utility>

namespace {

const QString kTitle = QStringLiteral("Výpočet srážek ze mzdy");
const QString kPeriodCaption = QStringLiteral("Období");
const QString kActsCaption = QStringLiteral("Předpisy");
const QString kDateCaption = QStringLiteral("Datum výpočtu");

// The lines after the figures; a sheet of several periods (the month's payments) has none.
template <typename Sheet> std::vector<SheetLine> AboutLines(const Sheet& sheet) {
    std::vector<SheetLine> lines;
    for (const auto& [caption, value] :
         {std::pair{kPeriodCaption, sheet.period}, std::pair{kActsCaption, sheet.acts}}) {
        if (!value.isEmpty()) {
            lines.push_back({caption, value, {}, false});
        }
    }
    lines.push_back({kDateCaption, DateText(sheet.date), {}, false});
    return lines;
}

QString PlainLine(const SheetLine& line) { return line.caption + u'\t' + line.value + u'\n'; }

QString HtmlRow(const SheetLine& line, const QString& valueAlignment) {
    const QString& caption = line.fullCaption.isEmpty() ? line.caption : line.fullCaption;
    const QString value = line.amount ? AmountOnPage(line.value) : line.value;
    return QStringLiteral("<tr><td>%1</td><td align=\"%2\">%3</td></tr>\n")
        .arg(caption.toHtmlEscaped(), valueAlignment, value.toHtmlEscaped());
}

QString HtmlHeading(const QString& title) {
    return QStringLiteral("<tr><th colspan=\"2\" align=\"left\">%1</th></tr>\n")
        .arg(title.toHtmlEscaped());
}

QString FiguresTable(const CalculationSheet& sheet) {
    QString rows;
    for (const SheetSection& section : sheet.sections) {
        rows += HtmlHeading(section.title);
        for (const SheetLine& line : section.lines) {
            rows += HtmlRow(line, QStringLiteral("right"));
        }
    }
    return QStringLiteral(
               "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">\n%1</table>\n")
        .arg(rows);
}

QString LinesTable(const std::vector<SheetLine>& lines, const QString& valueAlignment) {
    QString rows;
    for (const SheetLine& line : lines) {
        rows += HtmlRow(line, valueAlignment);
    }
    return QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">\n%1</table>\n").arg(rows);
}

template <typename Sheet> QString AboutTable(const Sheet& sheet) {
    return LinesTable(AboutLines(sheet), QStringLiteral("left"));
}

QString HeadingTable(const TableSheet& sheet) {
    return sheet.heading.empty() ? QString() : LinesTable(sheet.heading, QStringLiteral("left"));
}

// On a page the heading and the period are one table, their values in one column.
QString PageHeadingTable(const TableSheet& sheet) {
    std::vector<SheetLine> lines = sheet.heading;
    for (SheetLine& line : AboutLines(sheet)) {
        lines.push_back(std::move(line));
    }
    return LinesTable(lines, QStringLiteral("left"));
}

QString HtmlCell(const QString& tag, const SheetColumn& column, const QString& text) {
    const bool amount = column.amounts && tag == u"td" && !text.isEmpty();
    return QStringLiteral("<%1 align=\"%2\">%3</%1>")
        .arg(tag, column.figures ? QStringLiteral("right") : QStringLiteral("left"),
             (amount ? AmountOnPage(text) : text).toHtmlEscaped());
}

QString HtmlTableRow(const QString& tag, const std::vector<SheetColumn>& columns,
                     const QStringList& cells) {
    QString row;
    for (size_t column = 0; column < columns.size(); ++column) {
        row += HtmlCell(tag, columns[column], cells.value(static_cast<qsizetype>(column)));
    }
    return QStringLiteral("<tr>%1</tr>\n").arg(row);
}

QStringList Captions(const std::vector<SheetColumn>& columns) {
    QStringList captions;
    for (const SheetColumn& column : columns) {
        captions << column.caption;
    }
    return captions;
}

// The rows under the captions; `style` sets their size.
QString RowsTable(const std::vector<SheetColumn>& columns, std::span<const QStringList> rows,
                  int padding, const QString& style) {
    QString html = HtmlTableRow(QStringLiteral("th"), columns, Captions(columns));
    for (const QStringList& row : rows) {
        html += HtmlTableRow(QStringLiteral("td"), columns, row);
    }
    return QStringLiteral(
               "<table border=\"1\" cellspacing=\"0\" cellpadding=\"%1\"%2>\n%3</table>\n")
        .arg(QString::number(padding), style, html);
}

QString RowsTable(const TableSheet& sheet) { return RowsTable(sheet.columns, sheet.rows, 2, {}); }

// The blocks side by side, the first holding the first rows; each but the last as long.
QString RowsBlocks(const TableSheet& sheet, const RowsLayout& layout) {
    const std::span<const QStringList> rows = sheet.rows;
    const size_t blocks = std::clamp<size_t>(layout.blocks, 1, std::max<size_t>(rows.size(), 1));
    const size_t perBlock = (rows.size() + blocks - 1) / blocks;
    const QString style =
        QStringLiteral(" style=\"font-size: %1pt; white-space: nowrap; border-collapse: collapse\"")
            .arg(layout.points);
    QString cells;
    for (size_t block = 0; block < blocks; ++block) {
        const size_t first = std::min(block * perBlock, rows.size());
        const auto part = rows.subspan(first, std::min(perBlock, rows.size() - first));
        cells += QStringLiteral("<td valign=\"top\" style=\"padding-right: 8px\">%1</td>")
                     .arg(RowsTable(sheet.columns, part, 1, style));
    }
    return QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\"><tr>%1</tr></table>\n")
        .arg(cells);
}

QString PageRows(const TableSheet& sheet, const RowsLayout& layout) {
    // Across the page, a cell never broken inside a word: a list too wide is set smaller instead.
    return layout.blocks == 1 && layout.points <= 0
               ? RowsTable(sheet.columns, sheet.rows, 2,
                           QStringLiteral(" width=\"100%\" style=\"white-space: nowrap\""))
               : RowsBlocks(sheet, layout);
}

QString Paragraphs(const QStringList& texts) {
    QString paragraphs;
    for (const QString& text : texts) {
        paragraphs += QStringLiteral("<p>%1</p>\n").arg(text.toHtmlEscaped());
    }
    return paragraphs;
}

template <typename Sheet> QString Signature(const Sheet& sheet) {
    return QStringLiteral("<p>Vypočteno %1 programem %2.</p>\n")
        .arg(DateText(sheet.date), sheet.program.toHtmlEscaped());
}

// Each caption over a line to write on, side by side across the page.
QString SignatureLines(const QStringList& captions) {
    if (captions.isEmpty()) {
        return {};
    }
    QString cells;
    for (const QString& caption : captions) {
        cells += QStringLiteral("<td valign=\"bottom\">%1:<br><br>______________________</td>")
                     .arg(caption.toHtmlEscaped());
    }
    return QStringLiteral("<p></p>\n<table width=\"100%\" cellspacing=\"0\" cellpadding=\"4\">"
                          "<tr>%1</tr></table>\n")
        .arg(cells);
}

QString Document(const QString& body, const QString& title = {}) {
    return QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title></head><body>\n"
                          "%2</body></html>\n")
        .arg(title.toHtmlEscaped(), body);
}

} // namespace

QString SheetAsPlainText(const CalculationSheet& sheet) {
    QString text;
    for (const SheetSection& section : sheet.sections) {
        for (const SheetLine& line : section.lines) {
            text += PlainLine(line);
        }
    }
    for (const SheetLine& line : AboutLines(sheet)) {
        text += PlainLine(line);
    }
    return text;
}

QString SheetAsHtml(const CalculationSheet& sheet) {
    return Document(FiguresTable(sheet) + AboutTable(sheet));
}

QString PageTitle(const CalculationSheet& /*sheet*/) { return kTitle; }

QString PageTitle(const TableSheet& sheet) { return sheet.title; }

QString SheetAsPage(const CalculationSheet& sheet) {
    return Document(QStringLiteral("<h2>%1</h2>\n").arg(kTitle) + AboutTable(sheet) +
                        QStringLiteral("<p></p>\n") + FiguresTable(sheet) +
                        Paragraphs(sheet.footnotes) + Signature(sheet),
                    PageTitle(sheet));
}

QString SheetAsPlainText(const TableSheet& sheet) {
    QString text;
    for (const SheetLine& line : sheet.heading) {
        text += PlainLine(line);
    }
    text += Captions(sheet.columns).join(u'\t') + u'\n';
    for (const QStringList& row : sheet.rows) {
        text += row.join(u'\t') + u'\n';
    }
    for (const std::vector<SheetLine>& lines : {sheet.summary, AboutLines(sheet)}) {
        for (const SheetLine& line : lines) {
            text += PlainLine(line);
        }
    }
    return text;
}

QString SheetAsHtml(const TableSheet& sheet) {
    return Document(HeadingTable(sheet) + RowsTable(sheet) +
                    LinesTable(sheet.summary, QStringLiteral("right")) + AboutTable(sheet));
}

QString SheetAsPage(const TableSheet& sheet, const RowsLayout& layout) {
    return Document(
        QStringLiteral("<h2>%1</h2>\n").arg(sheet.title.toHtmlEscaped()) + PageHeadingTable(sheet) +
            QStringLiteral("<p></p>\n") + PageRows(sheet, layout) + QStringLiteral("<p></p>\n") +
            LinesTable(sheet.summary, QStringLiteral("right")) + Paragraphs(sheet.notes) +
            Signature(sheet) + SignatureLines(sheet.signatures),
        PageTitle(sheet));
}
