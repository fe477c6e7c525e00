#include "SheetPrinting.h"

#include <QGuiApplication>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

namespace {
// The window's font is sized in pixels of the screen; paper needs points.
constexpr int kPagePointSize = 10;
} // namespace

void PrintSheet(const CalculationSheet& sheet, QPrinter& printer) {
    QTextDocument page;
    page.setDefaultFont(QFont(QGuiApplication::font().family(), kPagePointSize));
    page.setHtml(SheetAsPage(sheet));
    page.print(&printer);
}

void PreviewSheet(const CalculationSheet& sheet, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintPreviewDialog preview(&printer, parent);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                     [&sheet](QPrinter* shown) { PrintSheet(sheet, *shown); });
    preview.exec();
}
