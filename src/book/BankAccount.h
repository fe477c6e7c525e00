#pragma once

// Czech bank account numbers in the national format, předčíslí-číslo/kód banky.

#include <QString>

// Empty when `account` is a valid number: at most six digits of prefix and a dash (or none),
// two to ten digits of the number, a slash and the four digits of the bank code, the prefix and
// the number each passing the modulo-11 check. Otherwise why not, in Czech.
QString BankAccountProblem(const QString& account);

// Empty when `symbol` is empty or a variable symbol: at most ten digits.
QString VariableSymbolProblem(const QString& symbol);
