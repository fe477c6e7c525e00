#pragma once

#include "CalculationSheet.h"
#include "ui_FormSheet.h"

#include <QByteArray>
#include <QWidget>

// A paper of the book as a list: the history, the month's payments, the outlook. Its layout is
// FormSheet.ui; copied and printed as the other windows.
class TFormSheet : public QWidget, public Ui::TFormSheet {
    Q_OBJECT

public:
    explicit TFormSheet(TableSheet sheet, QWidget* parent = nullptr);

    const TableSheet& Sheet() const { return m_sheet; }
    // Offers "Uložit CSV…", which saves `csv` into a file the clerk names, `fileName` offered.
    void OfferCsv(QByteArray csv, const QString& fileName);

public Q_SLOTS:
    void CopyWholeSheet();
    void PrintWholeSheet();
    void SaveCsv();

private:
    void ShowSheet();
    void ShowRows();
    void FitToRows();

    TableSheet m_sheet;
    QByteArray m_csv;
    QString m_csvName;
};
