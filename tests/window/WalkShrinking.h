#pragma once

// A failing walk replayed from a fresh window, and shortened to the fewest steps that still fail
// in the same way.

#include "WalkSteps.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace walk {
// Where a walk first differed from the model, and how.
struct Failure {
    std::size_t step;
    QString difference;
};

// Replays the steps from a fresh window; the first step after which the window differs.
std::optional<Failure> Replay(const std::vector<Step>& steps);

// Drops steps, in ever smaller runs, as long as the window still fails in the same way, for a
// limited time. The failure of the shortest sequence found, with its steps.
std::pair<Failure, std::vector<Step>> Shrink(std::vector<Step> steps, Failure failure);

// The steps numbered, one a line, as the walk prints them.
QString Listed(const std::vector<Step>& steps);
} // namespace walk
