// Qt's printing, in a module of its own: the program loads it at the first print, so that
// start-up does not load Qt PrintSupport.
#include "SheetPrinter.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QTextDocument>
#include <QToolBar>

#include <algorithm>

namespace {
// The window's font is sized in pixels of the screen; paper needs points, large enough for
// the figures to fill the page.
constexpr int kPagePointSize = 12;
// A long list's rows are set smaller by half points, down to the smallest size still read
// without trouble; a list too long even for that is scaled down with the whole page.
constexpr double kRowsPointStep = 0.5;
constexpr double kSmallestRowsPoints = 5;
// 2 cm, as QTextDocument::print leaves them round the calculation, in its whole pixels of 1/96
// inch.
constexpr int kMarginPixels = static_cast<int>(2 / 2.54 * 96);

QFont PageFont() { return QFont(QApplication::font().family(), kPagePointSize); }

void PrintPage(const QString& html, QPrinter& printer) {
    QTextDocument page;
    page.setDefaultFont(PageFont());
    page.setHtml(html);
    page.print(&printer);
}

// The page as one sheet of the printer's width, however long, with the margins of the
// calculation's page.
void LayOut(QTextDocument& page, const QString& html, QPrinter& printer) {
    page.documentLayout()->setPaintDevice(&printer);
    page.setDefaultFont(PageFont());
    page.setHtml(html);
    page.setDocumentMargin(kMarginPixels);
    page.setTextWidth(printer.width());
}

bool FitsOnePage(const QTextDocument& page, const QPrinter& printer) {
    return page.size().width() <= printer.width() && page.size().height() <= printer.height();
}

// The largest of the half-point sizes below the page's own at which the rows in `blocks` let
// the page fit, none (0) where even the smallest does not. Smaller rows never take more room:
// the sizes are halved in turn.
double LargestFittingPoints(const TableSheet& sheet, int blocks, QPrinter& printer) {
    const auto pointsAt = [](int step) { return kSmallestRowsPoints + step * kRowsPointStep; };
    int fitting = -1;
    int tooLarge = static_cast<int>((kPagePointSize - kSmallestRowsPoints) / kRowsPointStep);
    QTextDocument page;
    while (tooLarge - fitting > 1) {
        const int step = (fitting + tooLarge) / 2;
        LayOut(page, SheetAsPage(sheet, {blocks, pointsAt(step)}), printer);
        (FitsOnePage(page, printer) ? fitting : tooLarge) = step;
    }
    return fitting < 0 ? 0 : pointsAt(fitting);
}

// The page's own size in one block where the list allows, else the largest size that fits, in
// one block or, where that gives larger rows, two side by side; failing both, the smallest
// size in two.
RowsLayout FittingLayout(const TableSheet& sheet, QPrinter& printer) {
    QTextDocument page;
    LayOut(page, SheetAsPage(sheet), printer);
    if (FitsOnePage(page, printer)) {
        return {};
    }
    RowsLayout layout{2, kSmallestRowsPoints};
    for (const int blocks : {2, 1}) {
        const double points = LargestFittingPoints(sheet, blocks, printer);
        if (points >= layout.points) {
            layout = {blocks, points};
        }
    }
    return layout;
}

// In black on white whatever the desktop's palette, scaled down where it is still too large.
void PrintOnOnePage(const QTextDocument& page, QPrinter& printer) {
    QPainter painter(&printer);
    const double scale = std::min(
        {1.0, printer.width() / page.size().width(), printer.height() / page.size().height()});
    painter.scale(scale, scale);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    page.documentLayout()->draw(&painter, context);
}

// The rows' size in points of a layout.
double RowsPoints(const RowsLayout& layout) {
    return layout.points > 0 ? layout.points : kPagePointSize;
}

// The calculation is a column of figures, upright.
void ChooseOrientation(const CalculationSheet& /*sheet*/, QPrinter& /*printer*/) {}

// A list of orders is a wide table: across the page where that sets its rows larger, as a short
// list's are, upright where that does, as a long list's are.
void ChooseOrientation(const TableSheet& sheet, QPrinter& printer) {
    printer.setPageOrientation(QPageLayout::Landscape);
    const double across = RowsPoints(FittingLayout(sheet, printer));
    printer.setPageOrientation(QPageLayout::Portrait);
    if (across > RowsPoints(FittingLayout(sheet, printer))) {
        printer.setPageOrientation(QPageLayout::Landscape);
    }
}

void PrintSheet(const CalculationSheet& sheet, QPrinter& printer) {
    PrintPage(SheetAsPage(sheet), printer);
}

void PrintSheet(const TableSheet& sheet, QPrinter& printer) {
    QTextDocument page;
    LayOut(page, SheetAsPage(sheet, FittingLayout(sheet, printer)), printer);
    PrintOnOnePage(page, printer);
}

// Qt's preview keeps its toolbar's buttons out of the Tab chain and gives its print button no
// key: here Tab reaches that button and Ctrl+P presses it, as in the window. The button is found
// by Qt's own (translated) name of its action.
void PrintByKeyboard(QPrintPreviewDialog& preview) {
    const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    auto* toolbar = preview.findChild<QToolBar*>();
    for (QAction* action : toolbar->actions()) {
        if (action->text() == print) {
            action->setShortcut(QKeySequence::Print);
            toolbar->widgetForAction(action)->setFocusPolicy(Qt::TabFocus);
        }
    }
}

// Qt draws the sample page of its page setup (the preview's, and the print dialog's properties)
// in a quarter of the application font's point size, which the program's font, sized in pixels,
// has none of (-1): while the preview is open, the application font is the same size in points.
class ApplicationFontInPoints {
public:
    ApplicationFontInPoints() : m_kept(QApplication::font()) {
        if (m_kept.pointSizeF() <= 0 && m_kept.pixelSize() > 0) {
            QFont font = m_kept;
            font.setPointSizeF(m_kept.pixelSize() * 72.0 /
                               QGuiApplication::primaryScreen()->logicalDotsPerInchY());
            QApplication::setFont(font);
            m_changed = true;
        }
    }
    ~ApplicationFontInPoints() {
        if (m_changed) {
            QApplication::setFont(m_kept);
        }
    }
    ApplicationFontInPoints(const ApplicationFontInPoints&) = delete;
    ApplicationFontInPoints& operator=(const ApplicationFontInPoints&) = delete;

private:
    QFont m_kept;
    bool m_changed = false;
};

template <typename Sheet> void PreviewPage(const Sheet& sheet, QWidget* parent) {
    const ApplicationFontInPoints font;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // The PDF's title.
    printer.setDocName(PageTitle(sheet));
    ChooseOrientation(sheet, printer);
    QPrintPreviewDialog preview(&printer, parent);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                     [&sheet](QPrinter* shown) { PrintSheet(sheet, *shown); });
    PrintByKeyboard(preview);
    preview.exec();
}

constexpr SheetPrinter kPrinter{&PreviewPage<CalculationSheet>, &PreviewPage<TableSheet>};
} // namespace

extern "C" Q_DECL_EXPORT const SheetPrinter* SekvoraSheetPrinter() { return &kPrinter; }
