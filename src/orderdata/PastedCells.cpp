#include "PastedCells.h"

#include "AmountText.h"

#include <QRegularExpression>

#include <exception>
#include <utility>

namespace {
const QRegularExpression kBlanks(QStringLiteral("[\\s\\x{00A0}\\x{202F}]+"));

// "1.234" and "1.234.567" part thousands the English way, or the decimals: no way to tell.
bool MayPartThousands(const QString& number) {
    static const QRegularExpression kThousands(QStringLiteral("^[-+]?\\d{1,3}(\\.\\d{3})+$"));
    return kThousands.match(number).hasMatch();
}
} // namespace

QString FoldedText(const QString& text) {
    QString folded;
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing) {
            folded += c.toCaseFolded();
        }
    }
    return folded.replace(kBlanks, QStringLiteral(" ")).trimmed();
}

std::optional<Amount> PastedAmountOf(const QString& text) {
    static const QRegularExpression kCurrency(QStringLiteral("(Kč|CZK)$"),
                                              QRegularExpression::CaseInsensitiveOption);
    QString number = text;
    number.remove(kBlanks).remove(kCurrency);
    if (number.isEmpty() || (number.contains(u'.') && number.contains(u','))) {
        return std::nullopt;
    }
    if (number.contains(u'.')) {
        if (MayPartThousands(number)) {
            return std::nullopt;
        }
        number.replace(u'.', u',');
    }
    try {
        return AmountOf(number);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<QDate> PastedDateOf(const QString& text) {
    QString compact = text;
    compact.remove(kBlanks);
    for (const QString& format : {QStringLiteral("d.M.yyyy"), QStringLiteral("yyyy-MM-dd")}) {
        const QDate date = QDate::fromString(compact, format);
        if (date.isValid()) {
            return date;
        }
    }
    return std::nullopt;
}

std::optional<OrderKind> PastedKindOf(const QString& text) {
    static const std::pair<const char*, OrderKind> kNames[] = {
        {"vyzivne", OrderKind::Maintenance}, {"prednostni", OrderKind::Priority},
        {"dan", OrderKind::Priority},        {"pojistne", OrderKind::Priority},
        {"neprednostni", OrderKind::Other},  {"bezna", OrderKind::Other},
        {"ostatni", OrderKind::Other},
    };
    static const QRegularExpression kClaim(QStringLiteral(" pohledavka$"));
    const QString name = FoldedText(text).remove(kClaim);
    for (const auto& [known, kind] : kNames) {
        if (name == QLatin1String(known)) {
            return kind;
        }
    }
    return std::nullopt;
}
