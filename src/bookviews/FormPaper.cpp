#include "FormPaper.h"

#include "ErrorBox.h"
#include "SheetClipboard.h"
#include "SheetPrinting.h"
#include "Startup.h"

TFormPaper::TFormPaper(TableSheet sheet, QWidget* parent)
    : QWidget(parent, Qt::Window), m_sheet(std::move(sheet)) {
    setupUi(this);
    UseWindowFontSize(*this);
    setWindowTitle(m_sheet.title);
    TextPaper->setHtml(SheetAsPage(m_sheet));
}

void TFormPaper::CopyPaper() { CopySheet(m_sheet); }

void TFormPaper::PrintPaper() {
    RunReportingErrors(this, [this] { PreviewSheet(m_sheet, this); });
}
