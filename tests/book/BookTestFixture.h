#pragma once

// A book in a temporary folder of its own, opened for the test.

#include "Book.h"
#include "BookTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Texts in a failure as they read.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

// On Linux a book's files are readable and writable by their owner only. Windows has no such
// bits: there the book lives in the user's own folder (%APPDATA%), and its file stays writable.
inline void ExpectOwnersOnly(const QString& path) {
#if defined(__linux__)
    EXPECT_EQ(QFile::permissions(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ReadUser | QFileDevice::WriteUser);
#else
    EXPECT_TRUE(QFileInfo(path).isWritable());
#endif
}

class BookTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_book = Open(BookPath());
        ASSERT_TRUE(m_book);
    }

    QString BookPath() const { return m_folder.filePath(QStringLiteral("kniha.sqlite")); }
    QString FolderPath(const QString& name) const { return m_folder.filePath(name); }

    // The book at `path`, or a failure of the test with the book's message.
    static std::unique_ptr<TBook> Open(const QString& path) {
        BookResult<std::unique_ptr<TBook>> opened = TBook::Open(path);
        EXPECT_TRUE(opened.ok()) << opened.error().toStdString();
        return opened ? std::move(*opened) : nullptr;
    }

    void Reopen() {
        m_book.reset();
        m_book = Open(BookPath());
        ASSERT_TRUE(m_book);
    }

    TBook& Book() { return *m_book; }

    QTemporaryDir m_folder;
    std::unique_ptr<TBook> m_book;
};

// Fails the test with the book's message where `status` is a failure.
#define EXPECT_DONE(status)                                                                        \
    do {                                                                                           \
        const auto& done_ = (status);                                                              \
        EXPECT_TRUE(done_.ok()) << done_.error().toStdString();                                    \
    } while (false)
#define ASSERT_DONE(status)                                                                        \
    do {                                                                                           \
        const auto& done_ = (status);                                                              \
        ASSERT_TRUE(done_.ok()) << done_.error().toStdString();                                    \
    } while (false)
