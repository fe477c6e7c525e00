#include "BookValues.h"
#include "BankAccount.h"
#include "Halers.h"
#include "SqlStatement.h"

#include <array>
#include <utility>

namespace {

// 10^13 Kč, the most the split takes for an order.
constexpr int64_t kLargestHalers = 1'000'000'000'000'000;

constexpr std::array<std::pair<OrderKind, const char*>, 3> kKinds = {{
    {OrderKind::Maintenance, "maintenance"},
    {OrderKind::Priority, "priority"},
    {OrderKind::Other, "other"},
}};

void Refuse(const QString& message) { throw BookRefusal{message}; }

} // namespace

QVariant StoredMoney(Amount amount) { return QVariant::fromValue<qint64>(HalersOf(amount)); }

Amount MoneyFrom(const QVariant& stored) { return AmountOfHalers(stored.toLongLong()); }

QVariant StoredDay(const QDate& day) {
    return day.isValid() ? QVariant(day.toString(Qt::ISODate)) : QVariant();
}

QDate DayFrom(const QVariant& stored) {
    return stored.isNull() ? QDate() : QDate::fromString(stored.toString(), Qt::ISODate);
}

QVariant StoredMonth(const QDate& month) {
    return month.isValid() ? QVariant(month.toString(QStringLiteral("yyyy-MM"))) : QVariant();
}

QDate MonthFrom(const QVariant& stored) {
    return stored.isNull() ? QDate()
                           : QDate::fromString(stored.toString(), QStringLiteral("yyyy-MM"));
}

QString StoredKind(OrderKind kind) {
    for (const auto& [known, word] : kKinds) {
        if (known == kind) {
            return QString::fromLatin1(word);
        }
    }
    return QString::fromLatin1(kKinds.back().second);
}

OrderKind KindFrom(const QString& stored) {
    for (const auto& [kind, word] : kKinds) {
        if (stored == QLatin1String(word)) {
            return kind;
        }
    }
    return OrderKind::Other;
}

QString SearchKey(const QString& text) {
    QString key;
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    key.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing && c != u'/') {
            key.append(c);
        }
    }
    return key.toCaseFolded();
}

QString MonthText(const QDate& month) {
    return QStringLiteral("%1/%2").arg(month.month()).arg(month.year());
}

void CheckMoney(Amount amount, const QString& what) {
    const int64_t halers = HalersOf(amount);
    if (!IsFinite(amount) || halers < 0 || halers > kLargestHalers) {
        Refuse(QStringLiteral("%1 musí být od 0 do 10 000 000 000 000 Kč.").arg(what));
    }
}

void CheckOrder(const OrderDetails& details) {
    if (!details.delivered.isValid()) {
        Refuse(
            QStringLiteral("U pohledávky věřitele „%1“ chybí den doručení.").arg(details.creditor));
    }
    CheckMoney(details.owed, QStringLiteral("Dlužná částka"));
    CheckMoney(details.currentMaintenance, QStringLiteral("Běžné výživné"));
    if (!details.account.isEmpty()) {
        if (const QString problem = BankAccountProblem(details.account); !problem.isEmpty()) {
            Refuse(problem);
        }
    }
    if (const QString problem = VariableSymbolProblem(details.variableSymbol); !problem.isEmpty()) {
        Refuse(problem);
    }
}

void CheckDebtor(const DebtorDetails& details) {
    if (details.name.trimmed().isEmpty()) {
        Refuse(QStringLiteral("Zadejte jméno dlužníka."));
    }
    const DebtorHousehold& household = details.household;
    if (household.children < 0 || household.otherDependants < 0) {
        Refuse(QStringLiteral("Počet dětí a dalších vyživovaných osob nemůže být záporný."));
    }
}
