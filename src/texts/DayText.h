#pragma once

// A day as the program writes it and reads it back, and as the law's table takes it.

#include "LawPeriods.h"

#include <QDate>
#include <QString>

#include <stdexcept>

// Raised when a text is no date, in the words of the number fields' message.
class EDateError : public std::runtime_error {
public:
    explicit EDateError(const QString& text)
        : std::runtime_error(
              (u'\'' + text + QStringLiteral("' is not a valid date")).toStdString()) {}
};

// "d. M. yyyy", as Czech dates are written.
QString DateText(const QDate& date);
// A date written so, with or without the blanks after the dots; raises EDateError otherwise.
QDate DateOf(const QString& text);

CalendarDay CalendarDayOf(const QDate& date);
QDate DateOfDay(const CalendarDay& day);
