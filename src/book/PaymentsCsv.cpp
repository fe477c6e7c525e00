#include "PaymentsCsv.h"
#include "Halers.h"

#include <QStringList>

#include <cstdlib>

namespace {

bool LooksLikeFormula(const QString& cell) {
    static const QString kFormulaStarts = QStringLiteral("=+-@\t\r");
    return !cell.isEmpty() && kFormulaStarts.contains(cell.front());
}

bool NeedsQuotes(const QString& cell) {
    return cell.contains(u';') || cell.contains(u'"') || cell.contains(u'\n') ||
           cell.contains(u'\r') || cell.startsWith(u' ') || cell.endsWith(u' ');
}

QString Cell(const QString& text) {
    QString cell = LooksLikeFormula(text) ? u'\'' + text : text;
    if (NeedsQuotes(cell)) {
        cell.replace(u'"', QStringLiteral("\"\""));
        cell = u'"' + cell + u'"';
    }
    return cell;
}

QString Line(const QStringList& cells) {
    QStringList escaped;
    for (const QString& cell : cells) {
        escaped << Cell(cell);
    }
    return escaped.join(u';') + QStringLiteral("\r\n");
}

} // namespace

QString CsvAmount(Amount amount) {
    const int64_t halers = HalersOf(amount);
    const int64_t magnitude = std::llabs(halers);
    return QStringLiteral("%1%2,%3")
        .arg(halers < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QChar(u'0'));
}

QByteArray PaymentsCsv(const MonthPayments& payments) {
    QString csv = Line({QStringLiteral("Věřitel"), QStringLiteral("Číslo účtu"),
                        QStringLiteral("Variabilní symbol"), QStringLiteral("Částka"),
                        QStringLiteral("Dlužník"), QStringLiteral("Spisová značka")});
    for (const Payment& payment : payments.payments) {
        csv += Line({payment.creditor, payment.account, payment.variableSymbol,
                     CsvAmount(payment.amount), payment.debtor, payment.caseReference});
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + csv.toUtf8();
}
