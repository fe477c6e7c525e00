#include "FormSheet.h"

#include "ErrorBox.h"
#include "PageAmount.h"
#include "PaperFile.h"
#include "SheetClipboard.h"
#include "SheetPrinting.h"
#include "Startup.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>

#include <algorithm>

namespace {
// "caption: value" one a line, amounts in Kč.
QString LinesText(const std::vector<SheetLine>& lines) {
    QStringList texts;
    for (const SheetLine& line : lines) {
        texts << line.caption + QStringLiteral(": ") +
                     (line.amount ? AmountOnPage(line.value) : line.value);
    }
    return texts.join(u'\n');
}
} // namespace

TFormSheet::TFormSheet(TableSheet sheet, QWidget* parent)
    : QWidget(parent, Qt::Window), m_sheet(std::move(sheet)) {
    setupUi(this);
    UseWindowFontSize(*this);
    ShowSheet();
}

void TFormSheet::ShowSheet() {
    setWindowTitle(m_sheet.title);
    TableRows->setAccessibleName(m_sheet.title);
    LabelHeading->setText(LinesText(m_sheet.heading));
    LabelSummary->setText(LinesText(m_sheet.summary));
    LabelNotes->setText(m_sheet.notes.join(u'\n'));
    LabelNotes->setVisible(!m_sheet.notes.isEmpty());
    ShowRows();
}

void TFormSheet::ShowRows() {
    TableRows->setColumnCount(static_cast<int>(m_sheet.columns.size()));
    TableRows->setRowCount(static_cast<int>(m_sheet.rows.size()));
    QStringList captions;
    for (const SheetColumn& column : m_sheet.columns) {
        captions << column.caption;
    }
    TableRows->setHorizontalHeaderLabels(captions);
    for (int row = 0; row < TableRows->rowCount(); ++row) {
        const QStringList& cells = m_sheet.rows[static_cast<size_t>(row)];
        for (int column = 0; column < TableRows->columnCount(); ++column) {
            const SheetColumn& kind = m_sheet.columns[static_cast<size_t>(column)];
            const QString text = cells.value(column);
            auto* item =
                new QTableWidgetItem(kind.amounts && !text.isEmpty() ? AmountOnPage(text) : text);
            item->setTextAlignment(Qt::AlignVCenter |
                                   (kind.figures ? Qt::AlignRight : Qt::AlignLeft));
            TableRows->setItem(row, column, item);
        }
    }
    TableRows->resizeColumnsToContents();
    TableRows->resizeRowsToContents();
    FitToRows();
}

// Every column and row in sight where the screen has room for them, and no room to spare.
void TFormSheet::FitToRows() {
    layout()->activate();
    const int frame = 2 * TableRows->frameWidth();
    const QSize rows(TableRows->horizontalHeader()->length() + frame +
                         TableRows->verticalScrollBar()->sizeHint().width(),
                     TableRows->horizontalHeader()->height() +
                         TableRows->verticalHeader()->length() + frame);
    const QSize room = screen() ? screen()->availableGeometry().size() * 8 / 10 : size();
    const QSize least = minimumSizeHint();
    const QSize wanted = size() - TableRows->size() + rows;
    resize(std::clamp(wanted.width(), least.width(), std::max(room.width(), least.width())),
           std::clamp(wanted.height(), least.height(), std::max(room.height(), least.height())));
}

void TFormSheet::OfferCsv(QByteArray csv, const QString& fileName) {
    m_csv = std::move(csv);
    m_csvName = fileName;
    BSaveCsv->setVisible(true);
}

void TFormSheet::CopyWholeSheet() { CopySheet(m_sheet); }

void TFormSheet::PrintWholeSheet() {
    RunReportingErrors(this, [this] { PreviewSheet(m_sheet, this); });
}

// Qt's own dialog on every desktop, so that it reads the same and is typed into the same way.
void TFormSheet::SaveCsv() {
    QFileDialog dialog(this, QStringLiteral("Uložit platby jako CSV"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("CSV se středníky (*.csv)"));
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog.selectFile(m_csvName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString failure = SaveWholeFile(dialog.selectedFiles().constFirst(), m_csv);
    if (!failure.isEmpty()) {
        ShowMessageBox(this, failure);
    }
}
