#pragma once

// Money in whole hallers, as the split counts it and the debtors' book keeps it.

#include "Amount.h"

#include <cstdint>

inline namespace SEKVORA_BACKEND {

// The nearest whole haller, an exact half to the even one.
int64_t HalersOf(Amount amount);

// Exact for every sum of money anyone owes: an Amount holds 64 significant bits.
Amount AmountOfHalers(int64_t halers);

} // namespace SEKVORA_BACKEND
