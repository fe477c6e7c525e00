#pragma once

// What the debtors' book keeps, as plain records. Money is held as Amounts of whole hallers
// (the book stores the hallers as integers), days as QDate, a month as its first day.

#include "Halers.h"
#include "LawPeriods.h"
#include "OrderRow.h"
#include "OrderSplit.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <vector>

using RecordId = qint64;

// Kept once per book, for the papers.
struct Employer {
    QString name;
    QString ico;
    QString address;

    friend bool operator==(const Employer&, const Employer&) = default;
};

// The household as the main window takes it.
struct DebtorHousehold {
    bool spouse = false;
    int32_t children = 0;
    int32_t otherDependants = 0;
    // As the main window starts: a rented flat for one in a town of 50 000 to 99 999.
    HousingCase housing = {2, 1, 0};

    friend bool operator==(const DebtorHousehold&, const DebtorHousehold&) = default;
};

struct DebtorDetails {
    QString name;
    QString personalNumber;
    DebtorHousehold household;
    // Debt relief, the pension exception, the payer's lump sum and four or more proceedings
    // against the debtor (also at other payers), as the orders window has them.
    bool insolvency = false;
    bool pensionException = false;
    bool employerFee = false;
    bool atLeastFourOrders = false;
    QString note;

    friend bool operator==(const DebtorDetails&, const DebtorDetails&) = default;
};

// A line of the debtors' list.
struct DebtorEntry {
    RecordId id = 0;
    QString name;
    QString personalNumber;

    friend bool operator==(const DebtorEntry&, const DebtorEntry&) = default;
};

// An order as the orders window has it, with what the creditor needs to be paid.
struct OrderDetails : OrderRow {
    // Spisová značka or číslo jednací.
    QString caseReference;
    // předčíslí-číslo/kód banky, or empty.
    QString account;
    QString variableSymbol;

    friend bool operator==(const OrderDetails&, const OrderDetails&) = default;
};

struct OrderRecord {
    RecordId id = 0;
    OrderDetails details;
    // What it owed when it was entered into the book.
    Amount firstOwed = 0;
    // The wage's month of the close that brought it to zero; null otherwise.
    QDate paidOffIn;

    bool PaidOff() const { return details.owed == 0; }
};

struct DebtorRecord {
    RecordId id = 0;
    DebtorDetails details;
    // Oldest first: the open ones and those paid off.
    std::vector<OrderRecord> orders;
    // The newest closed month's wage month; null before the first close.
    QDate lastClosedMonth;
};

// One order in a closed month.
struct OrderMonth {
    RecordId orderId = 0;
    Amount owedBefore = 0;
    Amount currentMaintenance = 0;
    Amount deduction = 0;

    // In whole hallers, exactly: what reaches zero is zero.
    Amount OwedAfter() const { return AmountOfHalers(HalersOf(owedBefore) - HalersOf(deduction)); }
    friend bool operator==(const OrderMonth&, const OrderMonth&) = default;
};

// A month as it is closed: the figures of the split, every open order once.
struct MonthClose {
    QDate wageMonth;
    QDate payday;
    QString periodLabel;
    Amount netWage = 0;
    DebtorHousehold household;
    std::vector<OrderMonth> orders;
    Amount employerFee = 0;
    Amount toAdministrator = 0;
    Amount debtorKeeps = 0;

    friend bool operator==(const MonthClose&, const MonthClose&) = default;
};

struct BalanceCorrection {
    RecordId orderId = 0;
    QDate day;
    Amount owedBefore = 0;
    Amount owedAfter = 0;
    QString reason;

    friend bool operator==(const BalanceCorrection&, const BalanceCorrection&) = default;
};

struct CreditorTotal {
    QString creditor;
    Amount deducted = 0;

    friend bool operator==(const CreditorTotal&, const CreditorTotal&) = default;
};

struct DebtorHistory {
    // Oldest first.
    std::vector<MonthClose> months;
    // In the order they were made.
    std::vector<BalanceCorrection> corrections;
    // By creditor, as the names sort.
    std::vector<CreditorTotal> totals;
};

// One payment of a month: to whom, where, for which debtor and order.
struct Payment {
    QString creditor;
    QString account;
    QString variableSymbol;
    Amount amount = 0;
    RecordId debtorId = 0;
    QString debtor;
    RecordId orderId = 0;
    QString caseReference;

    friend bool operator==(const Payment&, const Payment&) = default;
};

struct MonthPayments {
    std::vector<Payment> payments;
    Amount total = 0;
};
