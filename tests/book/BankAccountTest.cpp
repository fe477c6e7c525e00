#include "BankAccount.h"

#include <gtest/gtest.h>

namespace {

struct AccountCase {
    const char* account;
    bool valid;
};

// Weighted by 6, 3, 7, 9, 10, 5, 8, 4, 2, 1 from the left of ten digits, the prefix by the last
// six of them, each must be a multiple of 11.
const AccountCase kAccounts[] = {
    {"19-2000145399/0800", true},
    {"2000145399/0800", true},
    {"000019-2000145399/0800", true},
    {"35-5227670207/0100", false},
    {"19-2000145398/0800", false},
    {"18-2000145399/0800", false},
    {"1-2000145399/0800", false},
    {"19/0100", true},
    {"11/0100", false},
    {"00/0100", false},
    {"1234567-2000145399/0800", false},
    {"12000145399/0800", false},
    {"2000145399/080", false},
    {"2000145399-0800", false},
    {"2000145399/0800 ", false},
    {"2000145399/0800\n", false},
    {"", false},
};

TEST(BankAccountTest, TheNationalFormatAndItsModulo11CheckDecide) {
    for (const AccountCase& c : kAccounts) {
        SCOPED_TRACE(c.account);
        const QString problem = BankAccountProblem(QString::fromUtf8(c.account));
        EXPECT_EQ(problem.isEmpty(), c.valid) << problem.toStdString();
    }
}

TEST(BankAccountTest, AVariableSymbolIsUpToTenDigits) {
    EXPECT_TRUE(VariableSymbolProblem(QString()).isEmpty());
    EXPECT_TRUE(VariableSymbolProblem(QStringLiteral("1234567890")).isEmpty());
    EXPECT_FALSE(VariableSymbolProblem(QStringLiteral("12345678901")).isEmpty());
    EXPECT_FALSE(VariableSymbolProblem(QStringLiteral("12a")).isEmpty());
    EXPECT_FALSE(VariableSymbolProblem(QStringLiteral("123\n")).isEmpty());
}

} // namespace
