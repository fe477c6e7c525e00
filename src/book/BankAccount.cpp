#include "BankAccount.h"

#include <QRegularExpression>

#include <array>

namespace {

// The weights of the check, for the last digit first: 2^n mod 11 (vyhláška ČNB č. 169/2011 Sb.,
// o stanovení pravidel tvorby čísla účtu v platebním styku, § 5 and its annex: the prefix and the
// number are each a multiple of 11 when their digits are weighted so).
constexpr std::array<int, 10> kWeightsFromLast = {1, 2, 4, 8, 5, 10, 9, 7, 3, 6};

bool PassesModulo11(const QString& digits) {
    int sum = 0;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const int digit = digits[digits.size() - 1 - i].digitValue();
        sum += digit * kWeightsFromLast[static_cast<std::size_t>(i)];
    }
    return sum % 11 == 0;
}

bool AllZeros(const QString& digits) { return digits.count(u'0') == digits.size(); }

} // namespace

QString BankAccountProblem(const QString& account) {
    static const QRegularExpression kNational(QRegularExpression::anchoredPattern(
        QStringLiteral(R"((?:([0-9]{1,6})-)?([0-9]{2,10})/([0-9]{4}))")));
    const QRegularExpressionMatch match = kNational.match(account);
    if (!match.hasMatch()) {
        return QStringLiteral("Číslo účtu „%1“ není ve tvaru předčíslí-číslo/kód banky "
                              "(například 19-2000145399/0800).")
            .arg(account);
    }
    const QString prefix = match.captured(1);
    const QString number = match.captured(2);
    if (!PassesModulo11(prefix)) {
        return QStringLiteral("Předčíslí účtu „%1“ neprošlo kontrolou (modulo 11).").arg(prefix);
    }
    if (AllZeros(number) || !PassesModulo11(number)) {
        return QStringLiteral("Číslo účtu „%1“ neprošlo kontrolou (modulo 11).").arg(number);
    }
    return {};
}

QString VariableSymbolProblem(const QString& symbol) {
    static const QRegularExpression kDigits(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{0,10}")));
    if (kDigits.match(symbol).hasMatch()) {
        return {};
    }
    return QStringLiteral("Variabilní symbol „%1“ má mít nejvýše 10 číslic.").arg(symbol);
}
