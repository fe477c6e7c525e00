#pragma once

#include "AmountTestValues.h"
#include "DRVCalculate.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>

// Per backend, so that the differential test can hold both.
inline namespace SEKVORA_BACKEND {

// The factors as the calculator must hold them, for working out expected values.
// The Amounts nearest to two thirds and one third, each rounded up in the last bit.
inline const Amount kTwoThirdsFactor = Amount(2) / 3;
inline const Amount kOneThirdFactor = Amount(1) / 3;
inline constexpr Amount kInfinity = std::numeric_limits<Amount>::infinity();
inline constexpr Amount kNaN = std::numeric_limits<Amount>::quiet_NaN();

struct Household {
    bool deptor = true;
    bool wife = false;
    int32_t kids = 0;
    int32_t persons = 0;
};

// An invalid index adds no housing cost, so SubTotal is exactly the given amount.
inline void SetSubTotal(TCalculate& calculate, Amount subTotal) {
    calculate.SetSubsistence(subTotal);
    calculate.SetSpendingOnLiving(-1, 0, 0);
}

inline void SetHousehold(TCalculate& calculate, const Household& household) {
    calculate.SetDeptor(household.deptor);
    calculate.SetWife(household.wife);
    calculate.SetKids(household.kids);
    calculate.SetPerson(household.persons);
}

// Everything before the settlement of the claims.
inline void RunUpToClaims(TCalculate& calculate, Amount subTotal, const Household& household,
                          Amount netEarnings) {
    SetSubTotal(calculate, subTotal);
    calculate.SetNetEarnings(netEarnings);
    SetHousehold(calculate, household);
    calculate.CalculateNCT();
    calculate.CalculateClaims();
}

struct PassInputs {
    Amount subsistence = 0;
    Amount netEarnings = 0;
    int32_t domicile = 0;
    int32_t living = 0;
    int32_t persons = 0;
    Household household;
    Amount priorityTotal = 0;
    Amount otherTotal = 0;
};

inline std::ostream& operator<<(std::ostream& out, const PassInputs& in) {
    return out << std::hexfloat << "subsistence " << in.subsistence << ", net " << in.netEarnings
               << ", indices " << in.domicile << '/' << in.living << '/' << in.persons
               << ", deptor " << in.household.deptor << ", wife " << in.household.wife << ", kids "
               << in.household.kids << ", persons " << in.household.persons << ", priority "
               << in.priorityTotal << ", other " << in.otherTotal << std::defaultfloat;
}

// The window's pass, settling both kinds of claims at once.
inline void RunPass(TCalculate& calculate, const PassInputs& in) {
    calculate.SetSubsistence(in.subsistence);
    calculate.SetNetEarnings(in.netEarnings);
    calculate.SetSpendingOnLiving(in.domicile, in.living, in.persons);
    SetHousehold(calculate, in.household);
    calculate.CalculateNCT();
    calculate.CalculateClaims();
    calculate.SetClaimAmounts(in.priorityTotal, in.otherTotal);
}

// Everything the getters show.
struct Results {
    Amount subsistence = 0;
    Amount spendingOnLiving = 0;
    Amount subTotal = 0;
    Amount deptor = 0;
    Amount wife = 0;
    Amount kids = 0;
    Amount person = 0;
    Amount nct = 0;
    Amount subsistenceWithoutNCT = 0;
    Amount fullConfiscate = 0;
    Amount restOfSubsistence = 0;
    Amount tretRestOfSubsistence = 0;
    Amount priorityClaim = 0;
    Amount noPriorityClaim = 0;
    Amount ncfNetEarnings = 0;
    Amount priorityClaimCover = 0;
    Amount noPriorityClaimCover = 0;
    Amount priorityClaimRest = 0;
    Amount noPriorityClaimRest = 0;
    Amount netEarningsTakeHome = 0;
};

inline Results Observe(const TCalculate& calculate) {
    return {calculate.GetSubsistence(),
            calculate.GetSpendingOnLiving(),
            calculate.GetSubTotal(),
            calculate.GetDeptor(),
            calculate.GetWife(),
            calculate.GetKids(),
            calculate.GetPerson(),
            calculate.GetNCT(),
            calculate.GetSubsistenceWithoutNCT(),
            calculate.GetFullConfiscate(),
            calculate.GetRestOfSubsistence(),
            calculate.GetTretRestOfSubsistence(),
            calculate.GetPriorityClaim(),
            calculate.GetNoPriorityClaim(),
            calculate.GetNCFNetEarnings(),
            calculate.GetPriorityClaimCover(),
            calculate.GetNoPriorityClaimCover(),
            calculate.GetPriorityClaimRest(),
            calculate.GetNoPriorityClaimRest(),
            calculate.GetNetEarningsTakeHome()};
}

struct ResultField {
    const char* name;
    Amount Results::*member;
};

inline constexpr std::array<ResultField, 20> kResultFields = {{
    {"Subsistence", &Results::subsistence},
    {"SpendingOnLiving", &Results::spendingOnLiving},
    {"SubTotal", &Results::subTotal},
    {"Deptor", &Results::deptor},
    {"Wife", &Results::wife},
    {"Kids", &Results::kids},
    {"Person", &Results::person},
    {"NCT", &Results::nct},
    {"SubsistenceWithoutNCT", &Results::subsistenceWithoutNCT},
    {"FullConfiscate", &Results::fullConfiscate},
    {"RestOfSubsistence", &Results::restOfSubsistence},
    {"TretRestOfSubsistence", &Results::tretRestOfSubsistence},
    {"PriorityClaim", &Results::priorityClaim},
    {"NoPriorityClaim", &Results::noPriorityClaim},
    {"NCFNetEarnings", &Results::ncfNetEarnings},
    {"PriorityClaimCover", &Results::priorityClaimCover},
    {"NoPriorityClaimCover", &Results::noPriorityClaimCover},
    {"PriorityClaimRest", &Results::priorityClaimRest},
    {"NoPriorityClaimRest", &Results::noPriorityClaimRest},
    {"NetEarningsTakeHome", &Results::netEarningsTakeHome},
}};

// Bit for bit: the same value with the same sign, or NaN on both sides.
inline bool SameAmount(Amount a, Amount b) {
    if (IsNaN(a) || IsNaN(b)) {
        return IsNaN(a) && IsNaN(b);
    }
    return a == b && SignBit(a) == SignBit(b);
}

inline void ExpectSameResults(const Results& actual, const Results& expected) {
    for (const ResultField& field : kResultFields) {
        const Amount a = actual.*field.member;
        const Amount e = expected.*field.member;
        EXPECT_TRUE(SameAmount(a, e))
            << field.name << ": " << std::hexfloat << a << " instead of " << e;
    }
}

} // namespace SEKVORA_BACKEND
