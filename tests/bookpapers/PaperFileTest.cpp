#include "PaperFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#if defined(__linux__)
#include <unistd.h>
#endif

namespace {

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

// A folder no one may write into: as root, whom permission bits stop from nothing, the kernel's
// own /proc; otherwise a folder of the test's without the write bit.
QString UnwritableFolder(const QTemporaryDir& folder) {
#if defined(__linux__)
    if (geteuid() == 0) {
        return QStringLiteral("/proc");
    }
#endif
    const QString path = folder.filePath(QStringLiteral("locked"));
    QDir().mkdir(path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
    // Wine's folders take the writes of root's whatever their bits: there is none to lock.
    QFile probe(QDir(path).filePath(QStringLiteral("probe")));
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        return {};
    }
    return path;
}

TEST(PaperFileTest, SavesEveryByteAndReplacesAnEarlierFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("platby.csv"));
    EXPECT_EQ(SaveWholeFile(path, "first\r\n"), QString());
    EXPECT_EQ(SaveWholeFile(path, "\xEF\xBB\xBFsecond;2324,00\r\n"), QString());
    EXPECT_EQ(Bytes(path), QByteArray("\xEF\xBB\xBFsecond;2324,00\r\n"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"platby.csv"}));
}

TEST(PaperFileTest, AFolderThatCannotBeWrittenIsToldInCzechAndGetsNothing) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString locked = UnwritableFolder(folder);
    if (locked.isEmpty()) {
        GTEST_SKIP() << "no folder can be made unwritable here (wine as root)";
    }
    const QStringList before = QDir(locked).entryList(QDir::AllEntries | QDir::System);
    const QString path = QDir(locked).filePath(QStringLiteral("platby-sekvora.csv"));
    EXPECT_EQ(SaveWholeFile(path, "payments\r\n"),
              QStringLiteral("Soubor „%1“ nelze uložit: do složky „%2“ nelze zapisovat, nebo "
                             "neexistuje. Nic se nezapsalo.")
                  .arg(path, locked));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(QDir(locked).entryList(QDir::AllEntries | QDir::System).filter("platby"),
              before.filter("platby"));
}

TEST(PaperFileTest, AFolderThatDoesNotExistIsToldInCzech) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("nowhere/platby.csv"));
    EXPECT_TRUE(SaveWholeFile(path, "payments\r\n").startsWith(QStringLiteral("Soubor „")));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("nowhere"))));
}

} // namespace
