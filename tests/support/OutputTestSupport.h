#pragma once

// What the tests of copied and printed output share: reading pasted HTML back, catching the
// print preview, and asking poppler's tools about a printed PDF.

#include <QString>
#include <QStringList>

#include <functional>

class QPrintPreviewDialog;
class QTextTableCell;

// The text of a table cell, as a word processor reads the pasted HTML.
QString CellText(const QTextTableCell& cell);

// Runs `act` on the print preview once it is shown, whenever that is.
void WhenPreviewShown(std::function<void(QPrintPreviewDialog&)> act);

// Once the print preview shows, prints it into the PDF file `pdf` through its own printer, and
// closes it.
void PrintPreviewIntoPdf(const QString& pdf);

// Whether pdfinfo's account of a file is that of one A4 page.
bool IsOneA4Page(const QString& pdfInfo);

// What one of poppler's tools (pdfinfo, pdftotext) writes; null where it cannot be started, as
// from a program under qemu's user mode.
QString PopplerOutput(const QString& tool, const QStringList& arguments);
