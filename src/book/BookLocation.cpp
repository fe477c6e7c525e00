#include "BookLocation.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {
const QString kLastBookKey = QStringLiteral("book/last");
} // namespace

QString DefaultBookPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return QDir(folder).filePath(QStringLiteral("kniha.sqlite"));
}

QString LastBookPath() {
    const QString last = QSettings().value(kLastBookKey).toString();
    return last.isEmpty() ? DefaultBookPath() : last;
}

void RememberBookPath(const QString& path) {
    QSettings().setValue(kLastBookKey, QFileInfo(path).absoluteFilePath());
}
