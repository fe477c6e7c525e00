#pragma once

// The law a deduction is worked out under: every legal amount and factor, one row per period
// in which one of them changed. The table itself is in LawPeriods.cpp.

#include "Amount.h"

#include <compare>
#include <cstdint>
#include <span>

struct CalendarDay {
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;

    friend constexpr auto operator<=>(const CalendarDay&, const CalendarDay&) = default;
};

// Which normative housing cost applies: indices into the window's lists of municipality sizes,
// kinds of dwelling and persons in the household.
struct HousingCase {
    int32_t domicile = 0;
    int32_t living = 0;
    int32_t persons = 0;

    friend constexpr bool operator==(const HousingCase&, const HousingCase&) = default;
};

// Normative monthly housing costs in crowns, by kind of dwelling, persons in the household and
// size of the municipality.
inline constexpr int32_t kLivingKinds = 2;
inline constexpr int32_t kPersonCounts = 4;
inline constexpr int32_t kDomiciles = 5;
using HousingTable = int32_t[kLivingKinds][kPersonCounts][kDomiciles];

// How the housing case reads in the window's three lists.
struct HousingCaseTexts {
    const char* domicile;
    const char* living;
    const char* persons;
};

// Both Amount backends can live in one program (the differential test): what holds an Amount
// is the backend's own.
inline namespace SEKVORA_BACKEND {

// A share of an amount: amount x numerator / denominator, each operation rounded once. A period
// whose arithmetic was fixed by a single factor gives that factor instead: one multiplication.
struct Share {
    int32_t numerator = 1;
    int32_t denominator = 1;
    Amount factor = 0;
};

Amount ShareOf(Amount amount, const Share& share);

struct LawPeriod {
    // The days the row covers: until 2024 the month the wage is for, from 2025 the day it is
    // paid on.
    CalendarDay first;
    CalendarDay last;
    // The period as the window lists it.
    const char* label;
    // The subsistence minimum of an individual.
    Amount subsistence;
    // The whole table where the program has it (2008); otherwise only the reference case is
    // known, at `housingCost`.
    const HousingTable* housingTable;
    int32_t housingCost;
    HousingCase referenceCase;
    HousingCaseTexts referenceCaseTexts;
    // Of the subsistence minimum plus the housing cost: the debtor's non-seizable share.
    Share debtorShare;
    // Of the debtor's share: what each dependant adds.
    Share dependantShare;
    // Of the subsistence minimum plus the housing cost: how much of the wage above the
    // non-seizable total is divided into thirds; the rest is seized in full.
    Share fullSeizureLimit;
    // From 2025 a spouse counts as a dependant only where the debtor or the spouse draws an
    // old-age, orphan's or invalidity pension of the second or third degree.
    bool spouseOnlyWithPension;
    // From wages for October 2024 four or more enforcement orders for money let the other
    // claims take the second third too, unless the debtor proves the pension exception (the
    // amendment of the civil procedure code by act 252/2024 Sb., in force from 1 October 2024;
    // conto-servis.cz, "Exekuční srážky po 1. 10. 2024": first for wages for October).
    bool fourOrdersRule;
    // From 2022 the payer of the wage may keep a lump sum for making the deductions
    // (vyhláška 330/2001 Sb. § 24a as amended by 517/2021 Sb.).
    bool employerFeeOffered;
    // The notes on the housing case with its legal source and, from 2025, on the spouse's
    // pension rule (empty before). Each is whole; how they are laid out is the window's.
    const char* housingNote;
    const char* spouseNote;
    // The acts that set the row, and the public sources its figures were checked against.
    const char* acts;
    const char* sources;
};

// Every period, oldest first; each begins the day after the previous one ends.
std::span<const LawPeriod> LawPeriods();

// The period that covers `day`, or nullptr before the first and after the last.
const LawPeriod* LawPeriodOn(CalendarDay day);

// The period the program was first written for: wages for 2008.
const LawPeriod& DescribedPeriod();

// The normative housing cost of a case; a case the period does not know costs nothing.
Amount HousingCost(const LawPeriod& period, const HousingCase& housingCase);

} // namespace SEKVORA_BACKEND
