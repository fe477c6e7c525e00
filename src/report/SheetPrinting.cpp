#include "SheetPrinting.h"

#include <QGuiApplication>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

namespace {
// The window's font is sized in pixels of the screen; paper needs points.
constexpr int kPagePointSize = 10;

void PrintPage(const QString& html, QPrinter& printer) {
    QTextDocument page;
    page.setDefaultFont(QFont(QGuiApplication::font().family(), kPagePointSize));
    page.setHtml(html);
    page.print(&printer);
}

template <typename Sheet> void PreviewPage(const Sheet& sheet, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintPreviewDialog preview(&printer, parent);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                     [&sheet](QPrinter* shown) { PrintSheet(sheet, *shown); });
    preview.exec();
}
} // namespace

void PrintSheet(const CalculationSheet& sheet, QPrinter& printer) {
    PrintPage(SheetAsPage(sheet), printer);
}

void PreviewSheet(const CalculationSheet& sheet, QWidget* parent) { PreviewPage(sheet, parent); }

void PrintSheet(const TableSheet& sheet, QPrinter& printer) {
    PrintPage(SheetAsPage(sheet), printer);
}

void PreviewSheet(const TableSheet& sheet, QWidget* parent) { PreviewPage(sheet, parent); }
