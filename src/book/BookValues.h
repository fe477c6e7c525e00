#pragma once

// How the book's values are stored: money as whole hallers, days as ISO dates, a wage's month
// as yyyy-MM, an order's kind as a word; and the checks a value passes before it is stored.

#include "Amount.h"
#include "BookRecords.h"

#include <QDate>
#include <QString>
#include <QVariant>

QVariant StoredMoney(Amount amount);
Amount MoneyFrom(const QVariant& stored);

QVariant StoredDay(const QDate& day);
QDate DayFrom(const QVariant& stored);
QVariant StoredMonth(const QDate& month);
QDate MonthFrom(const QVariant& stored);

QString StoredKind(OrderKind kind);
OrderKind KindFrom(const QString& stored);

// A name folded for the search: no case, no diacritics, no slash.
QString SearchKey(const QString& text);

// The month as the clerk reads it: 3/2026.
QString MonthText(const QDate& month);

// Each throws BookRefusal with the reason in Czech.
void CheckMoney(Amount amount, const QString& what);
void CheckOrder(const OrderDetails& details);
void CheckDebtor(const DebtorDetails& details);
