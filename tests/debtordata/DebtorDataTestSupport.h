/*
 * A test fixture that opens a new book file in a temporary folder of its own and adds one debtor,
 * whose id every test uses. AddOrder gives that debtor orders through the book. Session opens a
 * debtor session over the book on its first call and hands back the same one until a test resets
 * m_session. Order fills an order's other fields with fixed values so tests set only what they
 * check.
 */
#pragma once

// A book in a temporary folder of its own with one debtor, opened for the test.

#include "DebtorSession.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Lets googletest print a QString as readable text in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

// Kind and delivery day are fixed, so two orders differ only in creditor, amount and case
// reference unless a test sets delivered itself.
inline OrderDetails Order(const QString& creditor, Amount owed,
                          const QString& caseReference = QString()) {
    OrderDetails order;
    order.creditor = creditor;
    order.kind = OrderKind::Other;
    order.delivered = QDate(2025, 3, 1);
    order.owed = owed;
    order.caseReference = caseReference;
    return order;
}

class DebtorBookTest : public testing::Test {
protected:
    void SetUp() override {
        // If the temporary folder could not be made, SetUp stops here and the book is never
        // opened.
        ASSERT_TRUE(m_folder.isValid());
        BookResult<std::unique_ptr<TBook>> opened =
            TBook::Open(m_folder.filePath(QStringLiteral("kniha.sqlite")));
        ASSERT_TRUE(opened.ok()) << opened.error().toStdString();
        m_book = std::move(*opened);
        DebtorDetails jana;
        jana.name = QStringLiteral("Jana Malá");
        m_debtor = *m_book->AddDebtor(jana);
    }

    void AddOrder(const OrderDetails& order) {
        ASSERT_TRUE(m_book->AddOrder(m_debtor, order).ok());
    }

    // Opening the session is left to the first call, so a test can add orders after SetUp and
    // before the session is opened.
    TDebtorSession& Session() {
        if (!m_session) {
            BookResult<std::unique_ptr<TDebtorSession>> opened =
                TDebtorSession::Open(*m_book, m_debtor);
            EXPECT_TRUE(opened.ok()) << opened.error().toStdString();
            m_session = std::move(*opened);
        }
        return *m_session;
    }

    QTemporaryDir m_folder;
    std::unique_ptr<TBook> m_book;
    RecordId m_debtor = 0;
    std::unique_ptr<TDebtorSession> m_session;
};
