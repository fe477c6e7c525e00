#pragma once

// A month's payments as CSV for a spreadsheet and a bank's import: UTF-8 with a byte order mark
// (so that a spreadsheet takes it for UTF-8), semicolons, the decimal comma, CRLF line ends.
// The columns: Věřitel; Číslo účtu; Variabilní symbol; Částka; Dlužník; Spisová značka.
// A cell that holds a semicolon, a quote, a line end or a space at either end is quoted, with its
// quotes doubled; a cell that starts with =, +, -, @, a tab or a carriage return is prefixed with
// an apostrophe, so that no spreadsheet runs it as a formula.

#include "BookRecords.h"

#include <QByteArray>

QByteArray PaymentsCsv(const MonthPayments& payments);

// Whole hallers with the decimal comma and no thousands separator: 1234,50.
QString CsvAmount(Amount amount);
