#include "BookTestSupport.h"
#include "MonthCalculation.h"

#include <QAtomicInteger>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextStream>

namespace {

constexpr OrderKind kKinds[] = {OrderKind::Maintenance, OrderKind::Priority, OrderKind::Other};

QString ConnectionName() {
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("book-test-%1").arg(counter.fetchAndAddRelaxed(1));
}

// Runs `sql` on a connection of its own and gives each row's columns joined by tabs.
QStringList Rows(const QString& path, const QString& sql) {
    const QString name = ConnectionName();
    QStringList rows;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        if (!database.open()) {
            rows << database.lastError().text();
        } else {
            QSqlQuery query(database);
            if (!query.exec(sql)) {
                rows << query.lastError().text();
            }
            while (query.next()) {
                QStringList columns;
                for (int i = 0; i < query.record().count(); ++i) {
                    columns << query.value(i).toString();
                }
                rows << columns.join(u'\t');
            }
        }
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

QString Money(Amount amount) { return QString::number(Round(amount * 100)); }

} // namespace

Amount SampleOwed(int debtor, int order) {
    return Amount(10'000'000) + Amount(debtor * 1000 + order * 100) + Amount(37) / Amount(100);
}

std::vector<RecordId> AddSampleDebtors(TBook& book, int debtors, int ordersEach) {
    std::vector<RecordId> ids;
    for (int d = 0; d < debtors; ++d) {
        DebtorDetails details;
        details.name = QStringLiteral("Dlužník %1").arg(d);
        details.personalNumber = QStringLiteral("800101/%1").arg(1000 + d);
        details.household = {d % 2 == 0, d % 3, 0, {2, 1, 0}};
        details.employerFee = true;
        const BookResult<RecordId> debtor = book.AddDebtor(details);
        if (!debtor) {
            return {};
        }
        ids.push_back(*debtor);
        for (int o = 0; o < ordersEach; ++o) {
            OrderDetails order;
            order.creditor = QStringLiteral("Věřitel %1").arg(o);
            order.kind = kKinds[o % 3];
            // One day for all: they share the first third, so every order takes a part.
            order.delivered = QDate(2014, 1, 1 + d % 28);
            order.owed = SampleOwed(d, o);
            order.currentMaintenance = order.kind == OrderKind::Maintenance ? 3000 : 0;
            order.account = QStringLiteral("19-2000145399/0800");
            order.variableSymbol = QString::number(d * 10 + o);
            order.caseReference = QStringLiteral("120 EX %1/14").arg(d * 10 + o);
            if (!book.AddOrder(*debtor, order)) {
                return {};
            }
        }
    }
    return ids;
}

BookResult<MonthClose> NextMonth(const TBook& book, RecordId debtorId) {
    const BookResult<DebtorRecord> debtor = book.LoadDebtor(debtorId);
    if (!debtor) {
        return BookResult<MonthClose>::Failure(debtor.error());
    }
    const QDate month = debtor->lastClosedMonth.isValid() ? debtor->lastClosedMonth.addMonths(1)
                                                          : QDate(2015, 1, 1);
    const Amount wage = Amount(30'000) + Amount(static_cast<int64_t>(debtorId % 7) * 1000);
    return ComputeMonth(*debtor, month, month.addMonths(1).addDays(9), wage);
}

BookStatus CloseNextMonth(TBook& book, RecordId debtorId) {
    const BookResult<MonthClose> month = NextMonth(book, debtorId);
    return month ? book.CloseMonth(debtorId, *month) : BookStatus::Failure(month.error());
}

QString IntegrityCheck(const QString& path) {
    return Rows(path, QStringLiteral("PRAGMA integrity_check")).join(u'\n');
}

QString BalanceMismatches(const QString& path) {
    const QString deducted = QStringLiteral(
        "(SELECT COALESCE(SUM(deduction), 0) FROM month_deduction WHERE order_id = o.id)");
    const QString corrected =
        QStringLiteral("(SELECT COALESCE(SUM(owed_after - owed_before), 0) FROM "
                       "balance_correction WHERE order_id = o.id)");
    const QStringList orders =
        Rows(path, QStringLiteral("SELECT 'order', o.id, o.first_owed, o.owed, %1, %2 FROM "
                                  "enforcement_order o WHERE o.first_owed <> o.owed + %1 - %2")
                       .arg(deducted, corrected));
    // A month closed in part would still balance each order: its figures must add up too.
    const QStringList months = Rows(
        path, QStringLiteral("SELECT 'month', m.id, m.net_wage FROM closed_month m WHERE "
                             "m.net_wage <> m.employer_fee + m.to_administrator + m.debtor_keeps "
                             "+ (SELECT COALESCE(SUM(deduction), 0) FROM month_deduction "
                             "WHERE closed_month_id = m.id)"));
    return (orders + months).join(u'\n');
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

QString BookDump(const TBook& book) {
    QString dump;
    QTextStream out(&dump);
    const BookResult<Employer> employer = book.LoadEmployer();
    out << "employer " << employer->name << '|' << employer->ico << '|' << employer->address
        << '\n';
    const BookResult<std::vector<DebtorEntry>> debtors = book.ListDebtors();
    for (const DebtorEntry& entry : *debtors) {
        const BookResult<DebtorRecord> debtor = book.LoadDebtor(entry.id);
        const DebtorDetails& d = debtor->details;
        out << "debtor " << entry.id << '|' << d.name << '|' << d.personalNumber << '|'
            << d.household.spouse << d.household.children << d.household.otherDependants
            << d.household.housing.domicile << d.household.housing.living
            << d.household.housing.persons << d.insolvency << d.pensionException << d.employerFee
            << d.atLeastFourOrders << '|' << d.note << '|'
            << debtor->lastClosedMonth.toString(Qt::ISODate) << '\n';
        for (const OrderRecord& order : debtor->orders) {
            const OrderDetails& o = order.details;
            out << " order " << order.id << '|' << o.creditor << '|' << int(o.kind) << '|'
                << o.delivered.toString(Qt::ISODate) << '|' << Money(o.owed) << '|'
                << Money(o.currentMaintenance) << '|' << o.caseReference << '|' << o.account << '|'
                << o.variableSymbol << '|' << Money(order.firstOwed) << '|'
                << order.paidOffIn.toString(Qt::ISODate) << '\n';
        }
        const BookResult<DebtorHistory> history = book.History(entry.id);
        for (const MonthClose& month : history->months) {
            out << " month " << month.wageMonth.toString(Qt::ISODate) << '|'
                << month.payday.toString(Qt::ISODate) << '|' << month.periodLabel << '|'
                << Money(month.netWage) << '|' << Money(month.employerFee) << '|'
                << Money(month.toAdministrator) << '|' << Money(month.debtorKeeps) << '\n';
            for (const OrderMonth& order : month.orders) {
                out << "  " << order.orderId << '|' << Money(order.owedBefore) << '|'
                    << Money(order.deduction) << '\n';
            }
        }
        for (const BalanceCorrection& c : history->corrections) {
            out << " correction " << c.orderId << '|' << c.day.toString(Qt::ISODate) << '|'
                << Money(c.owedBefore) << '|' << Money(c.owedAfter) << '|' << c.reason << '\n';
        }
    }
    return dump;
}
