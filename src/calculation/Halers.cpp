#include "Halers.h"

inline namespace SEKVORA_BACKEND {

namespace {
constexpr Amount kHalersPerCrown = 100;
} // namespace

// In full precision whatever the floating-point unit was left in, as the split computes.
int64_t HalersOf(Amount amount) {
    const ExtendedPrecisionScope precision;
    return Round(amount * kHalersPerCrown);
}

Amount AmountOfHalers(int64_t halers) {
    const ExtendedPrecisionScope precision;
    return static_cast<Amount>(halers) / kHalersPerCrown;
}

} // namespace SEKVORA_BACKEND
