#include "BookViews.h"

#include "BookPapers.h"
#include "ErrorBox.h"
#include "FormPaper.h"
#include "FormSheet.h"
#include "OutlookChart.h"
#include "PaymentsCsv.h"

#include <QApplication>

namespace {

PaperStamp StampOf(const QDate& today) {
    return {today, QApplication::applicationName() + ' ' + QApplication::applicationVersion()};
}

template <typename Window> Window* Shown(Window* window) {
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

// The window of the sheet, or the book's message where there is no sheet.
template <typename Window> Window* OpenSheet(const BookResult<TableSheet>& sheet, QWidget* parent) {
    if (!sheet) {
        ShowMessageBox(parent, sheet.error());
        return nullptr;
    }
    return Shown(new Window(*sheet, parent));
}

} // namespace

TFormSheet* OpenHistory(const TBook& book, RecordId debtorId, const QDate& today, QWidget* parent) {
    return OpenSheet<TFormSheet>(LoadHistorySheet(book, debtorId, StampOf(today)), parent);
}

TFormSheet* OpenPayments(const TBook& book, const QDate& wageMonth, const QDate& today,
                         QWidget* parent) {
    const BookResult<MonthPayments> payments = book.Payments(wageMonth);
    if (!payments) {
        ShowMessageBox(parent, payments.error());
        return nullptr;
    }
    auto* window = new TFormSheet(PaymentsSheet(wageMonth, *payments, StampOf(today)), parent);
    window->OfferCsv(PaymentsCsv(*payments),
                     QStringLiteral("platby-%1.csv").arg(wageMonth.toString(u"yyyy-MM")));
    return Shown(window);
}

TFormPaper* OpenMonthPaper(const TBook& book, RecordId debtorId, const QDate& wageMonth,
                           const QDate& today, QWidget* parent) {
    return OpenSheet<TFormPaper>(LoadMonthPaperSheet(book, debtorId, wageMonth, StampOf(today)),
                                 parent);
}

TFormSheet* OpenOutlook(const TBook& book, RecordId debtorId, const QDate& today, QWidget* parent) {
    const BookResult<DebtorOutlook> outlook = LoadOutlook(book, debtorId);
    if (!outlook) {
        ShowMessageBox(parent, outlook.error());
        return nullptr;
    }
    auto* window = new TFormSheet(OutlookSheet(*outlook, StampOf(today)), parent);
    window->ChartBalances->Show(*outlook);
    return Shown(window);
}
