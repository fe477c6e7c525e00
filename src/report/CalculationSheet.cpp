#include "CalculationSheet.h"

namespace {

const QString kTitle = QStringLiteral("Výpočet srážek ze mzdy");
const QString kPeriodCaption = QStringLiteral("Období");
const QString kActsCaption = QStringLiteral("Předpisy");
const QString kDateCaption = QStringLiteral("Datum výpočtu");

QString DateText(const QDate& date) { return date.toString(QStringLiteral("d. M. yyyy")); }

// The lines after the figures.
std::vector<SheetLine> AboutLines(const CalculationSheet& sheet) {
    return {{kPeriodCaption, sheet.period},
            {kActsCaption, sheet.acts},
            {kDateCaption, DateText(sheet.date)}};
}

QString PlainLine(const SheetLine& line) { return line.caption + u'\t' + line.value + u'\n'; }

QString HtmlRow(const SheetLine& line, const QString& valueAlignment) {
    return QStringLiteral("<tr><td>%1</td><td align=\"%2\">%3</td></tr>\n")
        .arg(line.caption.toHtmlEscaped(), valueAlignment, line.value.toHtmlEscaped());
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
    return QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">\n%1</table>\n").arg(rows);
}

QString AboutTable(const CalculationSheet& sheet) {
    QString rows;
    for (const SheetLine& line : AboutLines(sheet)) {
        rows += HtmlRow(line, QStringLiteral("left"));
    }
    return QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">\n%1</table>\n").arg(rows);
}

QString Document(const QString& body) {
    return QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>\n%1</body></html>\n")
        .arg(body);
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

QString SheetAsPage(const CalculationSheet& sheet) {
    QString footnotes;
    for (const QString& footnote : sheet.footnotes) {
        footnotes += QStringLiteral("<p>%1</p>\n").arg(footnote.toHtmlEscaped());
    }
    const QString signature = QStringLiteral("<p>Vypočteno %1 programem %2.</p>\n")
                                  .arg(DateText(sheet.date), sheet.program.toHtmlEscaped());
    return Document(QStringLiteral("<h2>%1</h2>\n").arg(kTitle) + AboutTable(sheet) +
                    QStringLiteral("<p></p>\n") + FiguresTable(sheet) + footnotes + signature);
}
