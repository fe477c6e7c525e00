#include "BookLocation.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {
const QString kLastBookKey = QStringLiteral("book/last");

// A file of the program's own in its settings folder, on Windows too, rather than the registry:
// the same on every system, and moved aside with the other folders in Qt's test mode.
QSettings Settings() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return QSettings(QDir(folder).filePath(QStringLiteral("sekvora.ini")), QSettings::IniFormat);
}
} // namespace

QString DefaultBookPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return QDir(folder).filePath(QStringLiteral("kniha.sqlite"));
}

QString LastBookPath() {
    const QString last = Settings().value(kLastBookKey).toString();
    return last.isEmpty() ? DefaultBookPath() : last;
}

void RememberBookPath(const QString& path) {
    Settings().setValue(kLastBookKey, QFileInfo(path).absoluteFilePath());
}
