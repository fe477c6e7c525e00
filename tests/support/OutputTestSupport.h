#pragma once

// What the tests of copied and printed output share: reading pasted HTML back, catching the
// print preview, and asking poppler's tools about a printed PDF.

#include <QString>
#include <QStringList>

#include <functional>

class QPageSetupDialog;
class QPrintDialog;
class QPrintPreviewDialog;
class QTextTableCell;

// The text of a table cell, as a word processor reads the pasted HTML.
QString CellText(const QTextTableCell& cell);

// Lets the program find the printing module of this build, which it loads at the first print.
void UseThisBuildsPrintingModule();

// Runs `act` on the print preview once it is shown and active, whenever that is.
void WhenPreviewShown(std::function<void(QPrintPreviewDialog&)> act);
// The same for the print dialog, which the preview opens in an event loop of its own: a test
// that asks for it from the preview is still inside that loop when the dialog shows.
void WhenPrintDialogShown(std::function<void(QPrintDialog&)> act);
void WhenPageSetupShown(std::function<void(QPageSetupDialog&)> act);

// Whether pdfinfo's account of a file is that of one A4 page.
bool IsOneA4Page(const QString& pdfInfo);

// A page printed through the print preview into a PDF file in the current folder.
struct PrintedPage {
    QString pdf;
    // The file was written and the preview has closed.
    bool printed = false;
    // pdfinfo's account of the file and its text as `pdftotext -layout` lays it out; null where
    // poppler's tools cannot be started, as from a program under qemu's user mode or wine.
    QString info;
    QString text;
    // What Qt warned of from the request to the end of the printing.
    QStringList warnings;
};

// What Qt warns of while `act` runs.
QStringList WarningsWhile(const std::function<void()>& act);

// Prints into `name`.pdf the preview that `ask` opens, the way the preview's print button does.
PrintedPage PrintThroughPreview(const QString& name, const std::function<void()>& ask);

// The height in points of the first word `word` of a printed PDF, as poppler's text boxes give
// it (the font's size, whatever the letters); 0 where there is no such word.
double WordHeight(const QString& pdf, const QString& word);

// In a test function: the page was printed on one A4 page. Skips the rest of the test where
// poppler cannot tell; the page is checked on the machine's own build then.
#define VERIFY_PRINTED_ON_ONE_A4_PAGE(page)                                                        \
    do {                                                                                           \
        QVERIFY((page).printed);                                                                   \
        QVERIFY2((page).warnings.isEmpty(), qPrintable((page).warnings.join(u'\n')));              \
        if ((page).info.isNull()) {                                                                \
            QSKIP("pdfinfo cannot be started here; the page is checked on the machine's own "      \
                  "build");                                                                        \
        }                                                                                          \
        QVERIFY2(IsOneA4Page((page).info), qPrintable((page).info));                               \
    } while (false)
