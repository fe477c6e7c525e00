#include "Book.h"
#include "BookErrors.h"
#include "BookValues.h"
#include "SqlStatement.h"

#include <QCollator>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace {

QVariantList DebtorValues(const DebtorDetails& d) {
    return {d.name,
            d.personalNumber,
            SearchKey(d.name + u'\n' + d.personalNumber),
            d.household.spouse,
            d.household.children,
            d.household.otherDependants,
            d.household.housing.domicile,
            d.household.housing.living,
            d.household.housing.persons,
            d.insolvency,
            d.pensionException,
            d.employerFee,
            d.atLeastFourOrders,
            d.note};
}

QVariantList OrderValues(const OrderDetails& d) {
    return {d.creditor,
            StoredKind(d.kind),
            StoredDay(d.delivered),
            StoredMoney(d.owed),
            StoredMoney(d.currentMaintenance),
            d.caseReference,
            d.account,
            d.variableSymbol};
}

// The columns of OrderValues, read back from `first` on.
OrderDetails OrderAt(const SqlStatement& row, int first) {
    return {row.Text(first),
            KindFrom(row.Text(first + 1)),
            DayFrom(row.Value(first + 2)),
            MoneyFrom(row.Value(first + 3)),
            MoneyFrom(row.Value(first + 4)),
            row.Text(first + 5),
            row.Text(first + 6),
            row.Text(first + 7)};
}

DebtorDetails DebtorAt(const SqlStatement& row) {
    DebtorDetails d;
    d.name = row.Text(0);
    d.personalNumber = row.Text(1);
    d.household = {row.Value(2).toBool(),
                   row.Value(3).toInt(),
                   row.Value(4).toInt(),
                   {row.Value(5).toInt(), row.Value(6).toInt(), row.Value(7).toInt()}};
    d.insolvency = row.Value(8).toBool();
    d.pensionException = row.Value(9).toBool();
    d.employerFee = row.Value(10).toBool();
    d.atLeastFourOrders = row.Value(11).toBool();
    d.note = row.Text(12);
    return d;
}

void Refuse(const QString& message) { throw BookRefusal{message}; }

void RefuseUnlessOneRow(const SqlStatement& statement, const QString& message) {
    if (statement.RowsAffected() != 1) {
        Refuse(message);
    }
}

const QString kNoSuchDebtor = QStringLiteral("Dlužník už v knize není.");
const QString kNoSuchOrder = QStringLiteral("Pohledávka už v knize není.");

bool HasRecord(const QSqlDatabase& database, RecordId orderId) {
    SqlStatement found(database,
                       QStringLiteral("SELECT 1 FROM month_deduction WHERE order_id = ? UNION ALL "
                                      "SELECT 1 FROM balance_correction WHERE order_id = ?"),
                       {orderId, orderId});
    return found.Next();
}

// As the list shows them: by name as Czech sorts, then by personal number. ICU's sort keys are
// quicker to compare than the texts; Windows' own collation, which the Windows Qt has instead of
// ICU, makes no sort keys under wine, so there the texts are compared.
void SortDebtors(std::vector<DebtorEntry>& debtors) {
    QCollator collator{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
#if defined(Q_OS_WIN)
    std::sort(debtors.begin(), debtors.end(),
              [&collator](const DebtorEntry& a, const DebtorEntry& b) {
                  const int byName = collator.compare(a.name, b.name);
                  return byName != 0 ? byName < 0
                                     : collator.compare(a.personalNumber, b.personalNumber) < 0;
              });
#else
    struct Keyed {
        QCollatorSortKey name;
        QCollatorSortKey number;
        DebtorEntry entry;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(debtors.size());
    for (DebtorEntry& entry : debtors) {
        keyed.push_back({collator.sortKey(entry.name), collator.sortKey(entry.personalNumber),
                         std::move(entry)});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        const int byName = a.name.compare(b.name);
        return byName != 0 ? byName < 0 : a.number.compare(b.number) < 0;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        debtors[i] = std::move(keyed[i].entry);
    }
#endif
}

QString LikePattern(const QString& text) {
    QString escaped = SearchKey(text);
    escaped.replace(u'\\', QStringLiteral("\\\\"));
    escaped.replace(u'%', QStringLiteral("\\%"));
    escaped.replace(u'_', QStringLiteral("\\_"));
    return u'%' + escaped + u'%';
}

} // namespace

TBook::TBook(QString path, BookConnection connection)
    : m_path(std::move(path)), m_connection(std::move(connection)) {}

TBook::~TBook() { CloseBookConnection(m_connection.name); }

BookResult<std::unique_ptr<TBook>> TBook::Open(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    BookResult<BookConnection> connection = OpenBookConnection(absolute);
    if (!connection) {
        return BookResult<std::unique_ptr<TBook>>::Failure(connection.error());
    }
    return std::unique_ptr<TBook>(new TBook(absolute, std::move(*connection)));
}

QSqlDatabase TBook::Database() const { return QSqlDatabase::database(m_connection.name, false); }

BookStatus TBook::Write(const std::function<void(const QSqlDatabase&)>& work) const {
    return Transact(m_connection.dialect.beginWrite, work);
}

BookStatus TBook::Read(const std::function<void(const QSqlDatabase&)>& work) const {
    return Transact(m_connection.dialect.beginRead, work);
}

BookStatus TBook::Transact(const QString& begin,
                           const std::function<void(const QSqlDatabase&)>& work) const {
    const QSqlDatabase database = Database();
    QString refusal;
    QSqlError failure;
    const bool settled = RetryWhileBusy([&] {
        refusal.clear();
        failure = QSqlError();
        try {
            SqlStatement(database, begin);
        } catch (const SqlFailure& sql) {
            failure = sql.error;
            return !IsBusy(failure);
        }
        try {
            work(database);
            SqlStatement(database, QStringLiteral("COMMIT"));
            return true;
        } catch (const BookRefusal& refused) {
            refusal = refused.message;
        } catch (const SqlFailure& sql) {
            failure = sql.error;
        }
        // A failed statement may have ended the transaction already.
        QSqlQuery(database).exec(QStringLiteral("ROLLBACK"));
        return !refusal.isEmpty() || !IsBusy(failure);
    });
    if (!refusal.isEmpty()) {
        return BookStatus::Failure(refusal);
    }
    if (!settled || failure.isValid()) {
        return BookStatus::Failure(MessageOf(failure, m_path));
    }
    return Done{};
}

BookResult<Employer> TBook::LoadEmployer() const {
    Employer employer;
    const BookStatus status = Read([&](const QSqlDatabase& database) {
        SqlStatement row(database,
                         QStringLiteral("SELECT name, ico, address FROM employer WHERE id = 1"));
        if (row.Next()) {
            employer = {row.Text(0), row.Text(1), row.Text(2)};
        }
    });
    if (!status) {
        return BookResult<Employer>::Failure(status.error());
    }
    return employer;
}

BookStatus TBook::SaveEmployer(const Employer& employer) {
    return Write([&](const QSqlDatabase& database) {
        SqlStatement(
            database,
            QStringLiteral("UPDATE employer SET name = ?, ico = ?, address = ? WHERE id = 1"),
            {employer.name, employer.ico, employer.address});
    });
}

BookResult<std::vector<DebtorEntry>> TBook::ListDebtors() const { return Debtors(QString()); }

BookResult<std::vector<DebtorEntry>> TBook::SearchDebtors(const QString& text) const {
    return Debtors(LikePattern(text));
}

BookResult<std::vector<DebtorEntry>> TBook::Debtors(const QString& pattern) const {
    std::vector<DebtorEntry> debtors;
    const BookStatus status = Read([&](const QSqlDatabase& database) {
        debtors.clear();
        SqlStatement rows =
            pattern.isNull()
                ? SqlStatement(database,
                               QStringLiteral("SELECT id, name, personal_number FROM debtor"))
                : SqlStatement(database,
                               QStringLiteral("SELECT id, name, personal_number FROM debtor "
                                              "WHERE search_key LIKE ? ESCAPE '\\'"),
                               {pattern});
        while (rows.Next()) {
            debtors.push_back({rows.Integer(0), rows.Text(1), rows.Text(2)});
        }
    });
    if (!status) {
        return BookResult<std::vector<DebtorEntry>>::Failure(status.error());
    }
    SortDebtors(debtors);
    return debtors;
}

BookResult<DebtorRecord> TBook::LoadDebtor(RecordId debtorId) const {
    DebtorRecord debtor;
    const BookStatus status = Read([&](const QSqlDatabase& database) {
        SqlStatement row(database,
                         QStringLiteral("SELECT name, personal_number, spouse, children, "
                                        "other_dependants, housing_domicile, housing_living, "
                                        "housing_persons, insolvency, pension_exception, "
                                        "employer_fee, at_least_four_orders, note FROM debtor "
                                        "WHERE id = ?"),
                         {debtorId});
        if (!row.Next()) {
            Refuse(kNoSuchDebtor);
        }
        debtor = {debtorId, DebtorAt(row), {}, {}};
        SqlStatement orders(database,
                            QStringLiteral("SELECT id, first_owed, paid_off_in, creditor, kind, "
                                           "delivered, owed, current_maintenance, case_reference, "
                                           "account, variable_symbol FROM enforcement_order "
                                           "WHERE debtor_id = ? ORDER BY id"),
                            {debtorId});
        while (orders.Next()) {
            debtor.orders.push_back({orders.Integer(0), OrderAt(orders, 3),
                                     MoneyFrom(orders.Value(1)), MonthFrom(orders.Value(2))});
        }
        SqlStatement last(database,
                          QStringLiteral("SELECT MAX(wage_month) FROM closed_month "
                                         "WHERE debtor_id = ?"),
                          {debtorId});
        debtor.lastClosedMonth = last.Next() ? MonthFrom(last.Value(0)) : QDate();
    });
    if (!status) {
        return BookResult<DebtorRecord>::Failure(status.error());
    }
    return debtor;
}

BookResult<RecordId> TBook::AddDebtor(const DebtorDetails& details) {
    RecordId id = 0;
    const BookStatus status = Write([&](const QSqlDatabase& database) {
        CheckDebtor(details);
        SqlStatement added(database,
                           QStringLiteral("INSERT INTO debtor (name, personal_number, search_key, "
                                          "spouse, children, other_dependants, housing_domicile, "
                                          "housing_living, housing_persons, insolvency, "
                                          "pension_exception, employer_fee, "
                                          "at_least_four_orders, note) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                           DebtorValues(details));
        id = added.LastInsertId().toLongLong();
    });
    if (!status) {
        return BookResult<RecordId>::Failure(status.error());
    }
    return id;
}

BookStatus TBook::UpdateDebtor(RecordId debtorId, const DebtorDetails& details) {
    return Write([&](const QSqlDatabase& database) {
        CheckDebtor(details);
        SqlStatement updated(
            database,
            QStringLiteral("UPDATE debtor SET name = ?, personal_number = ?, search_key = ?, "
                           "spouse = ?, children = ?, other_dependants = ?, housing_domicile = ?, "
                           "housing_living = ?, housing_persons = ?, insolvency = ?, "
                           "pension_exception = ?, employer_fee = ?, at_least_four_orders = ?, "
                           "note = ? WHERE id = ?"),
            DebtorValues(details) << debtorId);
        RefuseUnlessOneRow(updated, kNoSuchDebtor);
    });
}

BookStatus TBook::RemoveDebtor(RecordId debtorId) {
    return Write([&](const QSqlDatabase& database) {
        SqlStatement removed(database, QStringLiteral("DELETE FROM debtor WHERE id = ?"),
                             {debtorId});
        RefuseUnlessOneRow(removed, kNoSuchDebtor);
    });
}

BookResult<RecordId> TBook::AddOrder(RecordId debtorId, const OrderDetails& details) {
    RecordId id = 0;
    const BookStatus status = Write([&](const QSqlDatabase& database) {
        CheckOrder(details);
        SqlStatement debtor(database, QStringLiteral("SELECT 1 FROM debtor WHERE id = ?"),
                            {debtorId});
        if (!debtor.Next()) {
            Refuse(kNoSuchDebtor);
        }
        SqlStatement added(database,
                           QStringLiteral("INSERT INTO enforcement_order (debtor_id, first_owed, "
                                          "creditor, kind, delivered, owed, current_maintenance, "
                                          "case_reference, account, variable_symbol) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                           QVariantList{debtorId, StoredMoney(details.owed)} +
                               OrderValues(details));
        id = added.LastInsertId().toLongLong();
    });
    if (!status) {
        return BookResult<RecordId>::Failure(status.error());
    }
    return id;
}

BookStatus TBook::UpdateOrder(RecordId orderId, const OrderDetails& details) {
    return Write([&](const QSqlDatabase& database) {
        CheckOrder(details);
        SqlStatement stored(
            database, QStringLiteral("SELECT owed FROM enforcement_order WHERE id = ?"), {orderId});
        if (!stored.Next()) {
            Refuse(kNoSuchOrder);
        }
        const bool owedChanges = stored.Integer(0) != StoredMoney(details.owed).toLongLong();
        if (owedChanges && HasRecord(database, orderId)) {
            Refuse(QStringLiteral("Pohledávka věřitele „%1“ už má záznam: co dluží, se mění "
                                  "opravou zůstatku s datem a důvodem.")
                       .arg(details.creditor));
        }
        // Until something is recorded of it, what it owes is what it owed first.
        SqlStatement(database,
                     QStringLiteral("UPDATE enforcement_order SET first_owed = CASE WHEN ? THEN ? "
                                    "ELSE first_owed END, creditor = ?, kind = ?, delivered = ?, "
                                    "owed = ?, current_maintenance = ?, case_reference = ?, "
                                    "account = ?, variable_symbol = ? WHERE id = ?"),
                     QVariantList{owedChanges, StoredMoney(details.owed)} + OrderValues(details)
                         << orderId);
    });
}

BookStatus TBook::RemoveOrder(RecordId orderId) {
    return Write([&](const QSqlDatabase& database) {
        if (HasRecord(database, orderId)) {
            Refuse(QStringLiteral("Pohledávka už má záznam uzavřených měsíců nebo oprav; "
                                  "odstranit ji lze jen s celým dlužníkem."));
        }
        SqlStatement removed(database, QStringLiteral("DELETE FROM enforcement_order WHERE id = ?"),
                             {orderId});
        RefuseUnlessOneRow(removed, kNoSuchOrder);
    });
}
