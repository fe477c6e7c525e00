#pragma once

#include "Book.h"
#include "DebtorOrdersModel.h"
#include "DebtorSession.h"
#include "DebtorsModel.h"
#include "ui_FormDebtors.h"

#include <QDate>
#include <QUndoStack>
#include <QWidget>

#include <functional>
#include <memory>

// The debtors' book: the list of debtors with its search, the open debtor's details and orders,
// the months closed for them, the employer, and the papers asked for. Every change goes to the
// book at once; its layout is FormDebtors.ui.
class TFormDebtors : public QWidget, public Ui::TFormDebtors {
    Q_OBJECT

public:
    using Clock = std::function<QDate()>;

    explicit TFormDebtors(Clock today, QWidget* parent = nullptr);

    // Opens the book at `path` (made where there is none) in place of the one open; where it
    // cannot, says why and keeps the one open.
    bool OpenBook(const QString& path);
    TBook* Book() const { return m_book.get(); }
    // The debtor open, or none.
    TDebtorSession* Session() const { return m_session.get(); }
    // Opens the debtor listed with `debtorId`.
    void OpenDebtor(RecordId debtorId);

public Q_SLOTS:
    // The net wage the month is closed with, and the housing case the household is kept
    // with: the main window's.
    void SetNetWage(Amount netWage);
    void SetHousing(const QString& housing);
    // Shows the open debtor as the book has them now, after a change made in another window.
    void ShowDebtor();

Q_SIGNALS:
    // Another debtor, or none, is open: the windows that follow them show them.
    void debtorOpened();
    // The open debtor's orders changed here (a closed month, a correction).
    void ordersChanged();
    void historyAsked(RecordId debtorId);
    void paymentsAsked(QDate wageMonth);
    void paperAsked(RecordId debtorId, QDate wageMonth);
    void outlookAsked(RecordId debtorId);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Connect();
    void ConnectPapers();
    void SelectDebtor(RecordId debtorId);
    void CloseDebtor();
    void ShowDetails(const DebtorDetails& details);
    void SaveFields();
    void AddDebtor();
    void RemoveDebtor();
    void CloseMonth();
    void ReopenMonth();
    void SayDone(QWidget& button, const QString& text);
    void CorrectBalance();
    void SaveEmployer();
    void ShowEmployer();
    void ChooseBook();
    void BackUp();
    void Settle(const BookStatus& status);
    bool Report(const BookStatus& status);
    void EnableDebtorControls();
    void SuggestMonth();
    void FitContents();

    Clock m_today;
    std::unique_ptr<TBook> m_book;
    std::unique_ptr<TDebtorSession> m_session;
    TDebtorsModel m_debtors;
    TDebtorOrdersModel m_orders;
    // After the book: its steps, which refer to the book, go first.
    QUndoStack m_edits;
    Amount m_netWage = 0;
    // The size the contents last needed.
    QSize m_wanted;
    // While the fields are filled from the book, their signals save nothing.
    bool m_showing = false;
};
