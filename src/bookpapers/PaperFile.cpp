#include "PaperFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {
QString Failure(const QString& path, const QString& reason) {
    return QStringLiteral("Soubor „%1“ nelze uložit: %2 Nic se nezapsalo.")
        .arg(QDir::toNativeSeparators(path), reason);
}
} // namespace

QString SaveWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return Failure(path, QStringLiteral("do složky „%1“ nelze zapisovat, nebo neexistuje.")
                                 .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath())));
    }
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        return Failure(path, QStringLiteral("zápis se nepodařil (je disk plný?)."));
    }
    return {};
}
