#include "BookGenerator.h"
#include "Book.h"
#include "BookValues.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <array>
#include <iostream>

namespace {

const std::array<const char*, 10> kSurnames = {"Novák", "Svoboda",   "Novotný", "Dvořák",
                                               "Černý", "Procházka", "Kučera",  "Veselý",
                                               "Horák", "Němec"};
const std::array<const char*, 8> kFirstNames = {"Jan",   "Petr", "Josef", "Pavel",
                                                "Marie", "Eva",  "Jiří",  "Tomáš"};
const std::array<const char*, 3> kKinds = {"maintenance", "priority", "other"};

// What every month deducts of each order, in hallers, and the payer's lump sum.
constexpr qint64 kDeduction = 150'000;
constexpr qint64 kNetWage = 4'000'000;
constexpr qint64 kFee = 5'000;
constexpr qint64 kFirstOwed = 1'000'000'000;

bool Run(QSqlQuery& query, const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i) {
        query.bindValue(i, values[i]);
    }
    if (!query.exec()) {
        std::cerr << query.lastError().text().toStdString() << std::endl;
        return false;
    }
    return true;
}

QSqlQuery Prepared(const QSqlDatabase& database, const char* sql) {
    QSqlQuery query(database);
    query.prepare(QString::fromUtf8(sql));
    return query;
}

bool FillDebtors(const QSqlDatabase& database, const GeneratedBookSize& size) {
    QSqlQuery debtor =
        Prepared(database, "INSERT INTO debtor (id, name, personal_number, search_key, "
                           "spouse, children, other_dependants, housing_domicile, "
                           "housing_living, housing_persons, insolvency, pension_exception, "
                           "employer_fee, note) VALUES (?, ?, ?, ?, ?, ?, 0, 2, 1, 0, 0, 0, "
                           "1, '')");
    QSqlQuery order =
        Prepared(database, "INSERT INTO enforcement_order (id, debtor_id, creditor, kind, "
                           "delivered, first_owed, owed, current_maintenance, "
                           "case_reference, account, variable_symbol) VALUES (?, ?, ?, ?, "
                           "'2015-06-01', ?, ?, 0, ?, '19-2000145399/0800', ?)");
    for (int d = 0; d < size.debtors; ++d) {
        const QString name = GeneratedDebtorName(d);
        const QString number =
            QStringLiteral("%1/%2").arg(700101 + d % 280000).arg(d % 10000, 4, 10, QChar(u'0'));
        if (!Run(debtor, {d + 1, name, number, SearchKey(name + u'\n' + number), d % 2, d % 4})) {
            return false;
        }
        for (int o = 0; o < size.ordersEach; ++o) {
            const qint64 id = qint64{d} * size.ordersEach + o + 1;
            if (!Run(order, {id, d + 1, QStringLiteral("Věřitel %1").arg(o * 37 % 200),
                             QString::fromLatin1(kKinds[o % 3]), kFirstOwed,
                             kFirstOwed - kDeduction * size.monthsEach,
                             QStringLiteral("120 EX %1/15").arg(id), QString::number(id)})) {
                return false;
            }
        }
    }
    return true;
}

// As an office closes them: every debtor's January, then every debtor's February, ...
bool FillMonths(const QSqlDatabase& database, const GeneratedBookSize& size) {
    QSqlQuery month =
        Prepared(database, "INSERT INTO closed_month (id, debtor_id, wage_month, payday, "
                           "period_label, net_wage, spouse, children, other_dependants, "
                           "housing_domicile, housing_living, housing_persons, employer_fee, "
                           "to_administrator, debtor_keeps) VALUES (?, ?, ?, ?, 'mzda', ?, "
                           "0, 0, 0, 2, 1, 0, ?, 0, ?)");
    QSqlQuery deduction =
        Prepared(database, "INSERT INTO month_deduction (closed_month_id, order_id, "
                           "owed_before, current_maintenance, deduction) "
                           "VALUES (?, ?, ?, 0, ?)");
    const qint64 keeps = kNetWage - kFee - kDeduction * size.ordersEach;
    for (int m = 0; m < size.monthsEach; ++m) {
        const QDate wageMonth = QDate(kFirstGeneratedYear, 1, 1).addMonths(m);
        for (int d = 0; d < size.debtors; ++d) {
            const qint64 monthId = qint64{m} * size.debtors + d + 1;
            if (!Run(month, {monthId, d + 1, wageMonth.toString(QStringLiteral("yyyy-MM")),
                             wageMonth.addMonths(1).addDays(9).toString(Qt::ISODate), kNetWage,
                             kFee, keeps})) {
                return false;
            }
            for (int o = 0; o < size.ordersEach; ++o) {
                const qint64 orderId = qint64{d} * size.ordersEach + o + 1;
                if (!Run(deduction, {monthId, orderId, kFirstOwed - kDeduction * m, kDeduction})) {
                    return false;
                }
            }
        }
    }
    return true;
}

} // namespace

QString GeneratedDebtorName(int index) {
    return QStringLiteral("%1 %2 %3")
        .arg(QString::fromUtf8(kSurnames[static_cast<std::size_t>(index) % kSurnames.size()]),
             QString::fromUtf8(
                 kFirstNames[static_cast<std::size_t>(index / 10) % kFirstNames.size()]))
        .arg(index);
}

bool GenerateBook(const QString& path, const GeneratedBookSize& size) {
    {
        // The book's own tables, at its latest version.
        BookResult<std::unique_ptr<TBook>> book = TBook::Open(path);
        if (!book) {
            std::cerr << book.error().toStdString() << std::endl;
            return false;
        }
    }
    const QString name = QStringLiteral("generator");
    bool filled = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        database.open();
        // Nothing to lose while generating.
        QSqlQuery(database).exec(QStringLiteral("PRAGMA synchronous = OFF"));
        database.transaction();
        filled = FillDebtors(database, size) && FillMonths(database, size) && database.commit();
        QSqlQuery(database).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    QSqlDatabase::removeDatabase(name);
    return filled;
}
