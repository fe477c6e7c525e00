#pragma once

// The window's recalculation pass as one plain function: every input handed to the calculator
// in a fixed order, every result read at the moment the window shows it.

#include "DRVCalculate.h"
#include "PassResult.h"

#include <array>
#include <cstdint>

struct Household {
    bool deptor = true;
    bool wife = false;
    int32_t kids = 0;
    int32_t persons = 0;
};

inline namespace SEKVORA_BACKEND {

struct PassInputs {
    const LawPeriod* period = &DescribedPeriod();
    Amount subsistence = 0;
    Amount netEarnings = 0;
    HousingCase housing;
    Household household;
    Amount priorityTotal = 0;
    Amount otherTotal = 0;
};

using PassResults = std::array<Amount, kPassResultCount>;

// Settles both kinds of claims against this pass's priority total, so that a pass depends on
// its own inputs only, whatever the calculator held before, and whatever precision and rounding
// the processor's floating-point unit was left in.
PassResults RunPass(TCalculate& calculate, const PassInputs& inputs);

} // namespace SEKVORA_BACKEND
