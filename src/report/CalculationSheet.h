#pragma once

// A calculation as it is kept outside the program: pasted into a sheet or a letter, or printed.

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

struct SheetLine {
    // As a screen reader reads it in the window, for the plain copy.
    QString caption;
    // As the window shows it.
    QString value;
    // In full words, for a page and the HTML copy; none, the caption.
    QString fullCaption;
    // An amount in Kč, set with its thousands apart on a page and in the HTML copy.
    bool amount = false;
};

struct SheetColumn {
    QString caption;
    // Figures are set to the right, words to the left.
    bool figures = false;
    bool amounts = false;
};

struct SheetSection {
    QString title;
    std::vector<SheetLine> lines;
};

struct CalculationSheet {
    std::vector<SheetSection> sections;
    QString period;
    QString acts;
    QStringList footnotes;
    QDate date;
    // The program's name and version, for the printed page.
    QString program;
};

// A list of rows under column captions, then summary lines: the split among the orders, and
// the papers of the debtors' book.
struct TableSheet {
    QString title;
    // Whom and what the sheet is about, under the title: the employer, the debtor, the month.
    std::vector<SheetLine> heading;
    std::vector<SheetColumn> columns;
    // As the window shows them, one text per column.
    std::vector<QStringList> rows;
    std::vector<SheetLine> summary;
    QString period;
    QString acts;
    QStringList notes;
    QDate date;
    QString program;
    // Captions of the lines left blank on the page to be filled in by hand: who worked it out,
    // the date, the signature.
    QStringList signatures;
};

// One line per figure, its caption, a tab and its value; then the period, its acts and the
// date, the same way: two columns for a spreadsheet.
QString SheetAsPlainText(const CalculationSheet& sheet);
// The same as a table, for a letter: in full words, the amounts in Kč.
QString SheetAsHtml(const CalculationSheet& sheet);
// The page's title, also the printed document's name.
QString PageTitle(const CalculationSheet& sheet);
QString PageTitle(const TableSheet& sheet);
// The whole page: title, period and acts, the table, the footnotes, the date and the program.
QString SheetAsPage(const CalculationSheet& sheet);

// The heading lines as two columns, the captions, then a line per row, each column after a tab;
// then the summary lines, the period, its acts and the date as two columns. A period or acts
// that a sheet has not are left out.
QString SheetAsPlainText(const TableSheet& sheet);
// The same as two tables, each text aligned as its column, the amounts in Kč.
QString SheetAsHtml(const TableSheet& sheet);
// How the page sets the rows: a long list in blocks side by side, each under the captions, in
// a smaller size and closer together. By default one block in the page's own size.
struct RowsLayout {
    int blocks = 1;
    // The rows' size in points; none, the page's own.
    double points = 0;
};

// The whole page: title, heading, period and acts, the rows, the summary, the notes, the date
// and the program, then the lines to fill in and sign.
QString SheetAsPage(const TableSheet& sheet, const RowsLayout& layout = {});
