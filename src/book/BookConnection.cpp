#include "BookConnection.h"
#include "BookErrors.h"
#include "BookSchema.h"
#include "SqlStatement.h"

#include <QAtomicInteger>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace {

// "Sekv": marks a SQLite file as a book of this program (the header's application id).
constexpr qint64 kApplicationId = 0x53656B76;
// How long SQLite waits for another connection's write, and how often the whole transaction
// is tried again after that.
constexpr int kBusyTimeoutMs = 5000;
constexpr int kAttempts = 5;
constexpr unsigned long kFirstRetryMs = 20;

const BookDialect kSqliteDialect = {QStringLiteral("BEGIN"), QStringLiteral("BEGIN IMMEDIATE"),
                                    QStringLiteral("VACUUM INTO ?")};

QString NextConnectionName() {
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("sekvora-book-%1").arg(counter.fetchAndAddRelaxed(1));
}

QString NotABook(const QString& path) {
    return QStringLiteral("Soubor „%1“ není kniha Sekvory. Nic se v něm nezměnilo.").arg(path);
}

// SQLite would quietly open a file it may not write for reading only.
BookStatus CheckWritable(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile()) {
        return BookStatus::Failure(NotABook(path));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) {
        return BookStatus::Failure(
            QStringLiteral("Do knihy „%1“ nelze zapisovat (%2). Otevřete ji z místa, kam "
                           "zapisovat smíte, nebo jí zápis povolte.")
                .arg(path, file.errorString()));
    }
    return Done{};
}

qint64 PragmaValue(const QSqlDatabase& database, const QString& pragma) {
    SqlStatement statement(database, QStringLiteral("PRAGMA ") + pragma);
    return statement.Next() ? statement.Integer(0) : 0;
}

bool HasTables(const QSqlDatabase& database) {
    SqlStatement statement(database, QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
    return statement.Next() && statement.Integer(0) > 0;
}

// What the file is, read before anything is written to it.
struct Found {
    bool empty = false;
    qint64 version = 0;
};

BookResult<Found> Inspect(const QSqlDatabase& database, const QString& path) {
    const qint64 applicationId = PragmaValue(database, QStringLiteral("application_id"));
    const qint64 version = PragmaValue(database, QStringLiteral("user_version"));
    const bool empty = applicationId == 0 && version == 0 && !HasTables(database);
    if (!empty && applicationId != kApplicationId) {
        return BookResult<Found>::Failure(NotABook(path));
    }
    if (version > LatestBookVersion()) {
        return BookResult<Found>::Failure(
            QStringLiteral("Kniha „%1“ je z novější verze Sekvory (verze knihy %2, tato verze "
                           "programu zná nejvýše %3). Otevřete ji novější verzí; nic se v ní "
                           "nezměnilo.")
                .arg(path)
                .arg(version)
                .arg(LatestBookVersion()));
    }
    return Found{empty, version};
}

// Write-ahead logging with a sync at every commit: a commit that returned is on the disk, and a
// killed process leaves the book as of its last commit (sqlite.org/wal.html, pragma.html).
void Configure(const QSqlDatabase& database) {
    SqlStatement(database, QStringLiteral("PRAGMA busy_timeout = %1").arg(kBusyTimeoutMs));
    SqlStatement(database, QStringLiteral("PRAGMA journal_mode = WAL"));
    SqlStatement(database, QStringLiteral("PRAGMA synchronous = FULL"));
    SqlStatement(database, QStringLiteral("PRAGMA foreign_keys = ON"));
}

// From the file's version to the latest, in one transaction. Another program may have done it
// meanwhile: the version is read again once the book is held for writing.
void Migrate(const QSqlDatabase& database, bool empty) {
    SqlStatement(database, kSqliteDialect.beginWrite);
    try {
        const auto steps = BookMigrations();
        for (qint64 step = PragmaValue(database, QStringLiteral("user_version"));
             step < LatestBookVersion(); ++step) {
            for (const QString& sql : steps[static_cast<std::size_t>(step)]) {
                SqlStatement(database, sql);
            }
        }
        if (empty) {
            SqlStatement(database,
                         QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId));
        }
        // A pragma takes no bound value; the version is the program's own number.
        SqlStatement(database, QStringLiteral("PRAGMA user_version = %1").arg(LatestBookVersion()));
        SqlStatement(database, QStringLiteral("COMMIT"));
    } catch (const SqlFailure&) {
        SqlStatement(database, QStringLiteral("ROLLBACK"));
        throw;
    }
}

BookStatus Prepare(const QSqlDatabase& database, const QString& path) {
    QString refusal;
    QSqlError failure;
    const bool done = RetryWhileBusy([&] {
        try {
            const BookResult<Found> found = Inspect(database, path);
            if (!found) {
                refusal = found.error();
                return true;
            }
            Configure(database);
            if (found->version < LatestBookVersion()) {
                Migrate(database, found->empty);
            }
            return true;
        } catch (const SqlFailure& sql) {
            failure = sql.error;
            return !IsBusy(sql.error);
        }
    });
    if (!refusal.isEmpty()) {
        return BookStatus::Failure(refusal);
    }
    if (!done || failure.isValid()) {
        return BookStatus::Failure(MessageOf(failure, path));
    }
    return Done{};
}

void RemoveCreated(const QString& path) {
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        QFile::remove(path + suffix);
    }
}

} // namespace

// SQLite gives a book's -wal and -shm files the permissions of the book.
BookStatus CreateOwnersOnlyFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        return BookStatus::Failure(
            QStringLiteral("Soubor „%1“ nelze vytvořit: do složky „%2“ nelze zapisovat (%3).")
                .arg(path, QFileInfo(path).absolutePath(), file.errorString()));
    }
    return Done{};
}

bool RetryWhileBusy(const std::function<bool()>& attempt) {
    unsigned long wait = kFirstRetryMs;
    for (int tried = 1; tried < kAttempts; ++tried) {
        if (attempt()) {
            return true;
        }
        QThread::msleep(wait);
        wait *= 2;
    }
    return attempt();
}

BookResult<BookConnection> OpenBookConnection(const QString& path) {
    const bool create = !QFileInfo::exists(path);
    const BookStatus file = create ? CreateOwnersOnlyFile(path) : CheckWritable(path);
    if (!file) {
        return BookResult<BookConnection>::Failure(file.error());
    }
    const QString name = NextConnectionName();
    BookStatus prepared = Done{};
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        if (!database.open()) {
            prepared = BookStatus::Failure(MessageOf(database.lastError(), path));
        } else {
            prepared = Prepare(database, path);
        }
        if (!prepared) {
            database.close();
        }
    }
    if (!prepared) {
        QSqlDatabase::removeDatabase(name);
        if (create) {
            RemoveCreated(path);
        }
        return BookResult<BookConnection>::Failure(prepared.error());
    }
    return BookConnection{name, kSqliteDialect};
}

void CloseBookConnection(const QString& name) {
    QSqlDatabase::database(name, false).close();
    QSqlDatabase::removeDatabase(name);
}
