#pragma once

#include "CalculationSheet.h"
#include "ui_FormPaper.h"

#include <QWidget>

// The paper of a debtor's month, shown as it prints on its A4 page; copied and printed as the
// other windows. Its layout is FormPaper.ui.
class TFormPaper : public QWidget, public Ui::TFormPaper {
    Q_OBJECT

public:
    explicit TFormPaper(TableSheet sheet, QWidget* parent = nullptr);

    const TableSheet& Sheet() const { return m_sheet; }

public Q_SLOTS:
    void CopyPaper();
    void PrintPaper();

private:
    TableSheet m_sheet;
};
