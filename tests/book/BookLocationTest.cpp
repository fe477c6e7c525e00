#include "BookLocation.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// In Qt's test mode the data and settings folders are the test's own, not the user's.
TEST(BookLocationTest, TheDefaultBookIsInTheDataFolderAndTheLastOneOpenedIsRemembered) {
    QStandardPaths::setTestModeEnabled(true);
    QSettings().remove(QStringLiteral("book"));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    EXPECT_EQ(DefaultBookPath(), QDir(folder).filePath(QStringLiteral("kniha.sqlite")));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(LastBookPath(), DefaultBookPath());

    RememberBookPath(QStringLiteral("jina.sqlite"));
    EXPECT_EQ(LastBookPath(), QFileInfo(QStringLiteral("jina.sqlite")).absoluteFilePath());
    QSettings().remove(QStringLiteral("book"));
    QStandardPaths::setTestModeEnabled(false);
}

} // namespace
