#pragma once

// The split of a month's deduction among several enforcement orders: what each order takes of
// the parts a pass found seizable (the civil procedure code, OSŘ § 279 and § 280), the payer's
// lump sum, and debt relief. The window's split between two totals (TCalculate) stays apart.
//
// The pass's non-seizable total must already leave out every dependant for whom maintenance is
// being enforced (NV 595/2006 Sb. § 1 (2)): that is the household the pass is given.

#include "LawPeriods.h"
#include "Pass.h"

#include <set>
#include <span>
#include <string>
#include <vector>

enum class OrderKind {
    // Maintenance (výživné), first in the second third (OSŘ § 280 (2)).
    Maintenance,
    // The other priority claims of OSŘ § 279 (2): taxes, insurance, damages for injury, ...
    Priority,
    // Every other claim.
    Other,
};

inline namespace SEKVORA_BACKEND {

struct EnforcementOrder {
    std::string creditor;
    OrderKind kind = OrderKind::Other;
    // The day the order was delivered to the payer of the wage: its place (OSŘ § 280 (3)).
    CalendarDay delivered;
    // All that the order still enforces before this month's deduction. For maintenance this
    // month's current maintenance is part of it; the rest is arrears.
    Amount owed = 0;
    // Maintenance only: the part of `owed` due as this month's current maintenance.
    Amount currentMaintenance = 0;
};

struct SplitOptions {
    // Debt relief (oddlužení): what is seizable for priority claims goes to the insolvency
    // administrator, whatever the orders.
    bool insolvency = false;
    // The debtor has proved the pension exception to the four-orders rule.
    bool pensionException = false;
    // The payer of the wage takes its lump sum.
    bool employerFee = false;
    // The clerk knows of four or more proceedings against the debtor, also at other payers: the
    // four-orders rule applies whatever this list holds.
    bool atLeastFourOrders = false;
};

// What a pass found seizable this month, and the net wage it was found in.
struct SeizableParts {
    Amount netEarnings = 0;
    Amount firstThird = 0;
    Amount secondThird = 0;
    Amount aboveLimit = 0;
};

// Each third is the pass's TretRestOfSubsistence, the part above the limit its FullConfiscate.
SeizableParts SeizablePartsOf(const PassResults& results, Amount netEarnings);

// The rules a month's split applied, as its notes name them.
enum class SplitRule {
    // The first third and the part above the limit to every claim by its place, the second
    // third to current maintenance, then to arrears, then to the other priority claims by their
    // places (OSŘ § 280).
    OrderOfClaims,
    // Four or more orders still owing: the other claims take the second third too.
    FourOrders,
    // The same, because the clerk declared four or more proceedings against the debtor.
    FourOrdersDeclared,
    // The debtor has proved the pension exception where the four-orders rule is in force.
    PensionException,
    // A part of the wage above the limit, seized in full (NV 595/2006 Sb., "částka, nad kterou
    // je mzda postižitelná srážkami bez omezení").
    AboveTheLimit,
    // The payer of the wage took its lump sum.
    EmployerFee,
    // Debt relief: all to the insolvency administrator, the orders rest.
    DebtRelief,
};

struct OrderDeduction {
    Amount deduction = 0;
    Amount stillOwed = 0;
};

struct DeductionSplit {
    // One for each order, in the order of the list given.
    std::vector<OrderDeduction> orders;
    Amount employerFee = 0;
    Amount toAdministrator = 0;
    // All that is deducted: the orders', the lump sum and the administrator's.
    Amount deducted = 0;
    // The net wage less all that is deducted.
    Amount debtorKeeps = 0;
    std::set<SplitRule> rules;
};

// Works in whole hallers: every amount is first rounded to hallers and taken between zero and
// 10^13 Kč, so that the orders, the lump sum, the administrator and the debtor get exactly the
// net wage.
DeductionSplit SplitDeduction(const LawPeriod& period, const SeizableParts& parts,
                              std::span<const EnforcementOrder> orders,
                              const SplitOptions& options);

} // namespace SEKVORA_BACKEND
