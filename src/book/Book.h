#pragma once

// The debtors' book: every debtor's orders kept from month to month, each month closed into
// the record, in one database file. Every change is one transaction, committed before the
// call returns; a failed change leaves the book as it was and says why in Czech.

#include "BookConnection.h"
#include "BookRecords.h"
#include "BookResult.h"

#include <QSqlDatabase>

#include <functional>
#include <memory>
#include <vector>

class TBook {
public:
    // Opens the book at `path`, creating it where there is no file.
    static BookResult<std::unique_ptr<TBook>> Open(const QString& path);
    ~TBook();
    TBook(const TBook&) = delete;
    TBook& operator=(const TBook&) = delete;

    const QString& Path() const { return m_path; }

    BookResult<Employer> LoadEmployer() const;
    BookStatus SaveEmployer(const Employer& employer);

    // Sorted by name as Czech sorts, then by personal number.
    BookResult<std::vector<DebtorEntry>> ListDebtors() const;
    // Debtors whose name or personal number holds `text`, whatever its case and diacritics
    // (a personal number with or without its slash); sorted as the list.
    BookResult<std::vector<DebtorEntry>> SearchDebtors(const QString& text) const;
    BookResult<DebtorRecord> LoadDebtor(RecordId debtorId) const;
    BookResult<RecordId> AddDebtor(const DebtorDetails& details);
    BookStatus UpdateDebtor(RecordId debtorId, const DebtorDetails& details);
    // With every order, month and correction kept of them.
    BookStatus RemoveDebtor(RecordId debtorId);

    BookResult<RecordId> AddOrder(RecordId debtorId, const OrderDetails& details);
    // What it owes changes here only while nothing is recorded of it; after, by a correction.
    BookStatus UpdateOrder(RecordId orderId, const OrderDetails& details);
    // Only an order of which nothing is recorded yet.
    BookStatus RemoveOrder(RecordId orderId);
    // What the creditor states it owes now, with the day and the reason, kept in the record.
    BookStatus CorrectBalance(RecordId orderId, const QDate& day, Amount owedNow,
                              const QString& reason);

    // Records the month and lowers each order by its deduction. Months are closed in order, each
    // once; `close` must hold every open order with what it owes now.
    BookStatus CloseMonth(RecordId debtorId, const MonthClose& close);
    // Puts the newest closed month's deductions back on its orders and forgets the month;
    // answers which month that was.
    BookResult<QDate> ReopenLastMonth(RecordId debtorId);

    BookResult<DebtorHistory> History(RecordId debtorId) const;
    // What is paid to creditors for wages of `wageMonth`, by creditor, debtor and order.
    BookResult<MonthPayments> Payments(const QDate& wageMonth) const;

    // A consistent copy of the book, while others may go on writing to it. `target` must not
    // exist yet.
    BookStatus Backup(const QString& target) const;

private:
    TBook(QString path, BookConnection connection);

    QSqlDatabase Database() const;
    // Runs `work` in one transaction, again while the book is busy for a moment; a refusal or
    // a failure rolls it back.
    BookStatus Write(const std::function<void(const QSqlDatabase&)>& work) const;
    BookStatus Read(const std::function<void(const QSqlDatabase&)>& work) const;
    BookStatus Transact(const QString& begin,
                        const std::function<void(const QSqlDatabase&)>& work) const;
    BookResult<std::vector<DebtorEntry>> Debtors(const QString& folded) const;

    QString m_path;
    BookConnection m_connection;
};
