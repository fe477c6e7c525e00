#include "DayText.h"

#include <QRegularExpression>

QString DateText(const QDate& date) { return date.toString(QStringLiteral("d. M. yyyy")); }

QDate DateOf(const QString& text) {
    static const QRegularExpression kBlanks(QStringLiteral("\\s"));
    QString compact = text;
    compact.remove(kBlanks);
    const QDate date = QDate::fromString(compact, QStringLiteral("d.M.yyyy"));
    if (!date.isValid()) {
        throw EDateError(text);
    }
    return date;
}

CalendarDay CalendarDayOf(const QDate& date) { return {date.year(), date.month(), date.day()}; }

QDate DateOfDay(const CalendarDay& day) { return QDate(day.year, day.month, day.day); }
