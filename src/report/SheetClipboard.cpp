#include "SheetClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {
template <typename Sheet> void CopyBothForms(const Sheet& sheet) {
    auto* data = new QMimeData;
    data->setText(SheetAsPlainText(sheet));
    data->setHtml(SheetAsHtml(sheet));
    QGuiApplication::clipboard()->setMimeData(data);
}
} // namespace

void CopySheet(const CalculationSheet& sheet) { CopyBothForms(sheet); }

void CopySheet(const TableSheet& sheet) { CopyBothForms(sheet); }
