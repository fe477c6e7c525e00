#include "BookSchema.h"

namespace {

// Money in hallers (BIGINT), days as ISO dates (yyyy-MM-dd), a wage's month as yyyy-MM.
const QStringList kVersion1 = {
    QStringLiteral("CREATE TABLE employer ("
                   " id INTEGER PRIMARY KEY CHECK (id = 1),"
                   " name TEXT NOT NULL, ico TEXT NOT NULL, address TEXT NOT NULL)"),
    QStringLiteral("INSERT INTO employer (id, name, ico, address) VALUES (1, '', '', '')"),
    QStringLiteral("CREATE TABLE debtor ("
                   " id INTEGER PRIMARY KEY,"
                   " name TEXT NOT NULL, personal_number TEXT NOT NULL,"
                   // Folded for the search: no case, no diacritics.
                   " search_key TEXT NOT NULL,"
                   " spouse INTEGER NOT NULL, children INTEGER NOT NULL,"
                   " other_dependants INTEGER NOT NULL, housing_domicile INTEGER NOT NULL,"
                   " housing_living INTEGER NOT NULL, housing_persons INTEGER NOT NULL,"
                   " insolvency INTEGER NOT NULL, pension_exception INTEGER NOT NULL,"
                   " employer_fee INTEGER NOT NULL, note TEXT NOT NULL)"),
    QStringLiteral("CREATE TABLE enforcement_order ("
                   " id INTEGER PRIMARY KEY,"
                   " debtor_id INTEGER NOT NULL REFERENCES debtor (id) ON DELETE CASCADE,"
                   " creditor TEXT NOT NULL, kind TEXT NOT NULL, delivered TEXT NOT NULL,"
                   " first_owed BIGINT NOT NULL CHECK (first_owed >= 0),"
                   " owed BIGINT NOT NULL CHECK (owed >= 0),"
                   " current_maintenance BIGINT NOT NULL CHECK (current_maintenance >= 0),"
                   " case_reference TEXT NOT NULL, account TEXT NOT NULL,"
                   " variable_symbol TEXT NOT NULL, paid_off_in TEXT)"),
    QStringLiteral("CREATE INDEX enforcement_order_debtor ON enforcement_order (debtor_id)"),
    QStringLiteral("CREATE TABLE closed_month ("
                   " id INTEGER PRIMARY KEY,"
                   " debtor_id INTEGER NOT NULL REFERENCES debtor (id) ON DELETE CASCADE,"
                   " wage_month TEXT NOT NULL, payday TEXT NOT NULL, period_label TEXT NOT NULL,"
                   " net_wage BIGINT NOT NULL, spouse INTEGER NOT NULL, children INTEGER NOT NULL,"
                   " other_dependants INTEGER NOT NULL, housing_domicile INTEGER NOT NULL,"
                   " housing_living INTEGER NOT NULL, housing_persons INTEGER NOT NULL,"
                   " employer_fee BIGINT NOT NULL, to_administrator BIGINT NOT NULL,"
                   " debtor_keeps BIGINT NOT NULL,"
                   " UNIQUE (debtor_id, wage_month))"),
    // The payments of a month for the whole book.
    QStringLiteral("CREATE INDEX closed_month_wage_month ON closed_month (wage_month)"),
    QStringLiteral("CREATE TABLE month_deduction ("
                   " closed_month_id INTEGER NOT NULL"
                   "  REFERENCES closed_month (id) ON DELETE CASCADE,"
                   " order_id INTEGER NOT NULL REFERENCES enforcement_order (id) ON DELETE CASCADE,"
                   " owed_before BIGINT NOT NULL, current_maintenance BIGINT NOT NULL,"
                   " deduction BIGINT NOT NULL CHECK (deduction >= 0 AND deduction <= owed_before),"
                   " PRIMARY KEY (closed_month_id, order_id))"),
    // An order's deductions, and the cascade when its debtor goes.
    QStringLiteral("CREATE INDEX month_deduction_order ON month_deduction (order_id)"),
    QStringLiteral("CREATE TABLE balance_correction ("
                   " id INTEGER PRIMARY KEY,"
                   " order_id INTEGER NOT NULL REFERENCES enforcement_order (id) ON DELETE CASCADE,"
                   " day TEXT NOT NULL, owed_before BIGINT NOT NULL,"
                   " owed_after BIGINT NOT NULL CHECK (owed_after >= 0), reason TEXT NOT NULL)"),
    QStringLiteral("CREATE INDEX balance_correction_order ON balance_correction (order_id)"),
};

// The debtor's four or more proceedings, also at other payers, which the split then counts
// whatever the book lists; a debtor of an older book has none declared.
const QStringList kVersion2 = {
    QStringLiteral("ALTER TABLE debtor ADD COLUMN"
                   " at_least_four_orders INTEGER NOT NULL DEFAULT 0"),
};

const QStringList kMigrations[] = {kVersion1, kVersion2};

} // namespace

std::span<const QStringList> BookMigrations() { return kMigrations; }
