// Closing a month, reopening it, and corrections of a balance.

#include "Book.h"
#include "BookValues.h"
#include "Halers.h"
#include "SqlStatement.h"

#include <map>

namespace {

void Refuse(const QString& message) { throw BookRefusal{message}; }

QString DebtorName(const QSqlDatabase& database, RecordId debtorId) {
    SqlStatement row(database, QStringLiteral("SELECT name FROM debtor WHERE id = ?"), {debtorId});
    if (!row.Next()) {
        Refuse(QStringLiteral("Dlužník už v knize není."));
    }
    return row.Text(0);
}

QDate LastClosedMonth(const QSqlDatabase& database, RecordId debtorId) {
    SqlStatement last(
        database, QStringLiteral("SELECT MAX(wage_month) FROM closed_month WHERE debtor_id = ?"),
        {debtorId});
    return last.Next() ? MonthFrom(last.Value(0)) : QDate();
}

// Each month once, and in order: the balances run from one month into the next.
void CheckMonthIsNext(const QSqlDatabase& database, RecordId debtorId, const QDate& month) {
    const QString name = DebtorName(database, debtorId);
    const QDate last = LastClosedMonth(database, debtorId);
    SqlStatement same(database,
                      QStringLiteral("SELECT 1 FROM closed_month WHERE debtor_id = ? AND "
                                     "wage_month = ?"),
                      {debtorId, StoredMonth(month)});
    if (same.Next()) {
        Refuse(QStringLiteral("Měsíc %1 je pro dlužníka %2 už uzavřený. Uzavřít ho znovu lze "
                              "až po jeho otevření.")
                   .arg(MonthText(month), name));
    }
    if (last.isValid() && month < last) {
        Refuse(QStringLiteral("Měsíc %1 nelze uzavřít: dlužník %2 má uzavřený už pozdější měsíc "
                              "%3.")
                   .arg(MonthText(month), name, MonthText(last)));
    }
}

// What each open order owes now, in hallers.
std::map<RecordId, qint64> OpenOrders(const QSqlDatabase& database, RecordId debtorId) {
    std::map<RecordId, qint64> open;
    SqlStatement rows(database,
                      QStringLiteral("SELECT id, owed FROM enforcement_order WHERE debtor_id = ? "
                                     "AND owed > 0"),
                      {debtorId});
    while (rows.Next()) {
        open.emplace(rows.Integer(0), rows.Integer(1));
    }
    return open;
}

// The figures must be those of the book as it is now, and add up to the net wage.
void CheckFigures(const QSqlDatabase& database, RecordId debtorId, const MonthClose& close) {
    if (!close.wageMonth.isValid() || !close.payday.isValid() ||
        close.payday < QDate(close.wageMonth.year(), close.wageMonth.month(), 1)) {
        Refuse(QStringLiteral("Den výplaty musí být v měsíci, za který je mzda, nebo po něm."));
    }
    std::map<RecordId, qint64> open = OpenOrders(database, debtorId);
    qint64 paid =
        HalersOf(close.employerFee) + HalersOf(close.toAdministrator) + HalersOf(close.debtorKeeps);
    for (const OrderMonth& order : close.orders) {
        const auto found = open.find(order.orderId);
        const qint64 deduction = HalersOf(order.deduction);
        if (found == open.end() || found->second != HalersOf(order.owedBefore) || deduction < 0 ||
            deduction > found->second) {
            Refuse(QStringLiteral("Pohledávky dlužníka se mezitím změnily; měsíc %1 je třeba "
                                  "spočítat znovu.")
                       .arg(MonthText(close.wageMonth)));
        }
        open.erase(found);
        paid += deduction;
    }
    if (!open.empty()) {
        Refuse(QStringLiteral("Pohledávky dlužníka se mezitím změnily; měsíc %1 je třeba "
                              "spočítat znovu.")
                   .arg(MonthText(close.wageMonth)));
    }
    if (paid != HalersOf(close.netWage)) {
        Refuse(QStringLiteral("Srážky, náhrada, správce a co zbývá dlužníkovi nedávají dohromady "
                              "čistou mzdu; měsíc %1 se neuzavřel.")
                   .arg(MonthText(close.wageMonth)));
    }
}

RecordId InsertMonth(const QSqlDatabase& database, RecordId debtorId, const MonthClose& close) {
    const DebtorHousehold& h = close.household;
    SqlStatement added(
        database,
        QStringLiteral("INSERT INTO closed_month (debtor_id, wage_month, payday, period_label, "
                       "net_wage, spouse, children, other_dependants, housing_domicile, "
                       "housing_living, housing_persons, employer_fee, to_administrator, "
                       "debtor_keeps) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {debtorId, StoredMonth(close.wageMonth), StoredDay(close.payday), close.periodLabel,
         StoredMoney(close.netWage), h.spouse, h.children, h.otherDependants, h.housing.domicile,
         h.housing.living, h.housing.persons, StoredMoney(close.employerFee),
         StoredMoney(close.toAdministrator), StoredMoney(close.debtorKeeps)});
    return added.LastInsertId().toLongLong();
}

void LowerOrder(const QSqlDatabase& database, RecordId monthId, const QDate& month,
                const OrderMonth& order) {
    SqlStatement(database,
                 QStringLiteral("INSERT INTO month_deduction (closed_month_id, order_id, "
                                "owed_before, current_maintenance, deduction) "
                                "VALUES (?, ?, ?, ?, ?)"),
                 {monthId, order.orderId, StoredMoney(order.owedBefore),
                  StoredMoney(order.currentMaintenance), StoredMoney(order.deduction)});
    // An order that reaches zero is paid off in this month.
    SqlStatement(database,
                 QStringLiteral("UPDATE enforcement_order SET owed = owed - ?, paid_off_in = "
                                "CASE WHEN owed = ? THEN ? ELSE NULL END WHERE id = ?"),
                 {StoredMoney(order.deduction), StoredMoney(order.deduction), StoredMonth(month),
                  order.orderId});
}

} // namespace

BookStatus TBook::CloseMonth(RecordId debtorId, const MonthClose& close) {
    return Write([&](const QSqlDatabase& database) {
        CheckMonthIsNext(database, debtorId, close.wageMonth);
        CheckFigures(database, debtorId, close);
        const RecordId monthId = InsertMonth(database, debtorId, close);
        for (const OrderMonth& order : close.orders) {
            LowerOrder(database, monthId, close.wageMonth, order);
        }
    });
}

BookResult<QDate> TBook::ReopenLastMonth(RecordId debtorId) {
    QDate month;
    const BookStatus status = Write([&](const QSqlDatabase& database) {
        const QString name = DebtorName(database, debtorId);
        month = LastClosedMonth(database, debtorId);
        if (!month.isValid()) {
            Refuse(QStringLiteral("Dlužník %1 nemá uzavřený žádný měsíc.").arg(name));
        }
        SqlStatement found(database,
                           QStringLiteral("SELECT id FROM closed_month WHERE debtor_id = ? AND "
                                          "wage_month = ?"),
                           {debtorId, StoredMonth(month)});
        found.Next();
        const RecordId monthId = found.Integer(0);
        SqlStatement(database,
                     QStringLiteral("UPDATE enforcement_order SET paid_off_in = NULL, owed = owed "
                                    "+ (SELECT deduction FROM month_deduction WHERE "
                                    "closed_month_id = ? AND order_id = enforcement_order.id) "
                                    "WHERE id IN (SELECT order_id FROM month_deduction WHERE "
                                    "closed_month_id = ?)"),
                     {monthId, monthId});
        SqlStatement(database, QStringLiteral("DELETE FROM closed_month WHERE id = ?"), {monthId});
    });
    if (!status) {
        return BookResult<QDate>::Failure(status.error());
    }
    return month;
}

BookStatus TBook::CorrectBalance(RecordId orderId, const QDate& day, Amount owedNow,
                                 const QString& reason) {
    return Write([&](const QSqlDatabase& database) {
        CheckMoney(owedNow, QStringLiteral("Opravený zůstatek"));
        if (!day.isValid()) {
            Refuse(QStringLiteral("Zadejte den opravy zůstatku."));
        }
        if (reason.trimmed().isEmpty()) {
            Refuse(QStringLiteral("Uveďte důvod opravy zůstatku (výpis věřitele, nový příkaz, "
                                  "úroky…)."));
        }
        SqlStatement stored(
            database, QStringLiteral("SELECT owed FROM enforcement_order WHERE id = ?"), {orderId});
        if (!stored.Next()) {
            Refuse(QStringLiteral("Pohledávka už v knize není."));
        }
        SqlStatement(database,
                     QStringLiteral("INSERT INTO balance_correction (order_id, day, owed_before, "
                                    "owed_after, reason) VALUES (?, ?, ?, ?, ?)"),
                     {orderId, StoredDay(day), stored.Value(0), StoredMoney(owedNow), reason});
        // A correction is no close: what it brings to zero was not paid off in a month.
        SqlStatement(database,
                     QStringLiteral("UPDATE enforcement_order SET owed = ?, paid_off_in = NULL "
                                    "WHERE id = ?"),
                     {StoredMoney(owedNow), orderId});
    });
}
