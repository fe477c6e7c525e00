// What the book shows and gives: a debtor's history, a month's payments, a copy of the book.

#include "Book.h"
#include "BookErrors.h"
#include "BookValues.h"
#include "Halers.h"
#include "SqlStatement.h"

#include <QFile>
#include <QFileInfo>

#include <map>

namespace {

std::vector<MonthClose> ClosedMonths(const QSqlDatabase& database, RecordId debtorId) {
    std::vector<MonthClose> months;
    std::map<RecordId, std::size_t> byId;
    SqlStatement rows(database,
                      QStringLiteral("SELECT id, wage_month, payday, period_label, net_wage, "
                                     "spouse, children, other_dependants, housing_domicile, "
                                     "housing_living, housing_persons, employer_fee, "
                                     "to_administrator, debtor_keeps FROM closed_month "
                                     "WHERE debtor_id = ? ORDER BY wage_month"),
                      {debtorId});
    while (rows.Next()) {
        byId.emplace(rows.Integer(0), months.size());
        months.push_back({MonthFrom(rows.Value(1)),
                          DayFrom(rows.Value(2)),
                          rows.Text(3),
                          MoneyFrom(rows.Value(4)),
                          {rows.Value(5).toBool(),
                           rows.Value(6).toInt(),
                           rows.Value(7).toInt(),
                           {rows.Value(8).toInt(), rows.Value(9).toInt(), rows.Value(10).toInt()}},
                          {},
                          MoneyFrom(rows.Value(11)),
                          MoneyFrom(rows.Value(12)),
                          MoneyFrom(rows.Value(13))});
    }
    SqlStatement orders(database,
                        QStringLiteral("SELECT d.closed_month_id, d.order_id, d.owed_before, "
                                       "d.current_maintenance, d.deduction FROM month_deduction d "
                                       "JOIN closed_month m ON m.id = d.closed_month_id "
                                       "WHERE m.debtor_id = ? ORDER BY d.order_id"),
                        {debtorId});
    while (orders.Next()) {
        months[byId.at(orders.Integer(0))].orders.push_back(
            {orders.Integer(1), MoneyFrom(orders.Value(2)), MoneyFrom(orders.Value(3)),
             MoneyFrom(orders.Value(4))});
    }
    return months;
}

std::vector<BalanceCorrection> Corrections(const QSqlDatabase& database, RecordId debtorId) {
    std::vector<BalanceCorrection> corrections;
    SqlStatement rows(database,
                      QStringLiteral("SELECT c.order_id, c.day, c.owed_before, c.owed_after, "
                                     "c.reason FROM balance_correction c JOIN enforcement_order o "
                                     "ON o.id = c.order_id WHERE o.debtor_id = ? ORDER BY c.id"),
                      {debtorId});
    while (rows.Next()) {
        corrections.push_back({rows.Integer(0), DayFrom(rows.Value(1)), MoneyFrom(rows.Value(2)),
                               MoneyFrom(rows.Value(3)), rows.Text(4)});
    }
    return corrections;
}

std::vector<CreditorTotal> TotalsByCreditor(const QSqlDatabase& database, RecordId debtorId) {
    std::vector<CreditorTotal> totals;
    SqlStatement rows(
        database,
        QStringLiteral("SELECT o.creditor, SUM(d.deduction) FROM month_deduction d "
                       "JOIN enforcement_order o ON o.id = d.order_id "
                       "WHERE o.debtor_id = ? GROUP BY o.creditor ORDER BY o.creditor"),
        {debtorId});
    while (rows.Next()) {
        totals.push_back({rows.Text(0), MoneyFrom(rows.Value(1))});
    }
    return totals;
}

} // namespace

BookResult<DebtorHistory> TBook::History(RecordId debtorId) const {
    DebtorHistory history;
    const BookStatus status = Read([&](const QSqlDatabase& database) {
        history = {ClosedMonths(database, debtorId), Corrections(database, debtorId),
                   TotalsByCreditor(database, debtorId)};
    });
    if (!status) {
        return BookResult<DebtorHistory>::Failure(status.error());
    }
    return history;
}

BookResult<MonthPayments> TBook::Payments(const QDate& wageMonth) const {
    MonthPayments payments;
    const BookStatus status = Read([&](const QSqlDatabase& database) {
        payments = {};
        SqlStatement rows(
            database,
            QStringLiteral("SELECT o.creditor, o.account, o.variable_symbol, d.deduction, "
                           "m.debtor_id, b.name, o.id, o.case_reference FROM closed_month m "
                           "JOIN month_deduction d ON d.closed_month_id = m.id "
                           "JOIN enforcement_order o ON o.id = d.order_id "
                           "JOIN debtor b ON b.id = m.debtor_id "
                           "WHERE m.wage_month = ? AND d.deduction > 0 "
                           "ORDER BY o.creditor, b.name, o.id"),
            {StoredMonth(wageMonth)});
        qint64 total = 0;
        while (rows.Next()) {
            total += rows.Integer(3);
            payments.payments.push_back({rows.Text(0), rows.Text(1), rows.Text(2),
                                         MoneyFrom(rows.Value(3)), rows.Integer(4), rows.Text(5),
                                         rows.Integer(6), rows.Text(7)});
        }
        payments.total = AmountOfHalers(total);
    });
    if (!status) {
        return BookResult<MonthPayments>::Failure(status.error());
    }
    return payments;
}

BookStatus TBook::Backup(const QString& target) const {
    const QString absolute = QFileInfo(target).absoluteFilePath();
    if (QFileInfo::exists(absolute)) {
        return BookStatus::Failure(
            QStringLiteral("Soubor „%1“ už existuje; zálohu uložte do nového souboru.")
                .arg(absolute));
    }
    if (const BookStatus created = CreateOwnersOnlyFile(absolute); !created) {
        return created;
    }
    // One statement outside any transaction: a consistent snapshot of the book, however others
    // write meanwhile.
    QSqlError failure;
    const bool settled = RetryWhileBusy([&] {
        try {
            SqlStatement(Database(), m_connection.dialect.backupInto, {absolute});
            failure = QSqlError();
            return true;
        } catch (const SqlFailure& sql) {
            failure = sql.error;
            return !IsBusy(failure);
        }
    });
    if (!settled || failure.isValid()) {
        QFile::remove(absolute);
        return BookStatus::Failure(QStringLiteral("Zálohu do „%1“ nelze zapsat. %2")
                                       .arg(absolute, MessageOf(failure, m_path)));
    }
    return Done{};
}
