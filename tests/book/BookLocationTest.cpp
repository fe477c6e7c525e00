#include "BookLocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// The program's settings file, in the test's settings folder.
void ForgetSettings() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QFile::remove(QDir(folder).filePath(QStringLiteral("sekvora.ini")));
}

// In Qt's test mode the data and settings folders are the test's own, not the user's.
TEST(BookLocationTest, TheDefaultBookIsInTheDataFolderAndTheLastOneOpenedIsRemembered) {
    QStandardPaths::setTestModeEnabled(true);
    ForgetSettings();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    EXPECT_EQ(DefaultBookPath(), QDir(folder).filePath(QStringLiteral("kniha.sqlite")));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(LastBookPath(), DefaultBookPath());

    RememberBookPath(QStringLiteral("jina.sqlite"));
    EXPECT_EQ(LastBookPath(), QFileInfo(QStringLiteral("jina.sqlite")).absoluteFilePath());
    ForgetSettings();
    QStandardPaths::setTestModeEnabled(false);
}

} // namespace
