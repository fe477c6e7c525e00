#include "BookErrors.h"

namespace {

// SQLite's primary result codes, which its Qt driver reports as the native error code
// (sqlite.org/rescode.html); an extended code carries the primary one in its low byte.
enum SqliteCode {
    kPermission = 3,
    kBusy = 5,
    kLocked = 6,
    kReadOnly = 8,
    kIoError = 10,
    kCorrupt = 11,
    kFull = 13,
    kCantOpen = 14,
    kNotADatabase = 26,
};

int PrimaryCode(const QSqlError& error) {
    bool number = false;
    const int code = error.nativeErrorCode().toInt(&number);
    return number ? code & 0xFF : -1;
}

} // namespace

bool IsBusy(const QSqlError& error) {
    const int code = PrimaryCode(error);
    return code == kBusy || code == kLocked;
}

QString MessageOf(const QSqlError& error, const QString& path) {
    switch (PrimaryCode(error)) {
    case kBusy:
    case kLocked:
        return QStringLiteral("Knihu „%1“ právě upravuje jiný program a neuvolnil ji ani po "
                              "několika pokusech. Zkuste to prosím znovu.")
            .arg(path);
    case kFull:
        return QStringLiteral("Na disku s knihou „%1“ došlo místo. Změna se neuložila, kniha "
                              "zůstala, jak byla; uvolněte místo a zkuste to znovu.")
            .arg(path);
    case kReadOnly:
    case kPermission:
        return QStringLiteral("Do knihy „%1“ nelze zapisovat. Změna se neuložila.").arg(path);
    case kCantOpen:
        return QStringLiteral("Knihu „%1“ nelze otevřít: do její složky nelze zapisovat, nebo "
                              "soubor chybí.")
            .arg(path);
    case kCorrupt:
        return QStringLiteral("Kniha „%1“ je poškozená nebo neúplná (například zkrácená při "
                              "kopírování). Otevřete její zálohu; nic se v ní nezměnilo.")
            .arg(path);
    case kNotADatabase:
        return QStringLiteral("Soubor „%1“ není kniha Sekvory. Nic se v něm nezměnilo.").arg(path);
    case kIoError:
        return QStringLiteral("Při čtení nebo zápisu knihy „%1“ selhal disk (%2). Změna se "
                              "neuložila.")
            .arg(path, error.databaseText());
    default:
        break;
    }
    return QStringLiteral("Kniha „%1“: databáze odmítla požadavek (%2).")
        .arg(path, error.databaseText().isEmpty() ? error.text() : error.databaseText());
}
