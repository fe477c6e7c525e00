#include "WalkShrinking.h"

#include "Walk.h"

#include <QElapsedTimer>

#include <algorithm>

namespace walk {
namespace {
// What a difference is about: the first thing that differs, without the texts.
QString Subject(const QString& difference) { return difference.section(QLatin1Char('"'), 0, 0); }
} // namespace

std::optional<Failure> Replay(const std::vector<Step>& steps) {
    Walk walk;
    if (auto difference = walk.Compare()) {
        return Failure{0, "at start-up: " + *difference};
    }
    for (std::size_t index = 0; index < steps.size(); ++index) {
        if (auto difference = walk.Perform(steps[index])) {
            return Failure{index, *difference};
        }
    }
    return std::nullopt;
}

std::pair<Failure, std::vector<Step>> Shrink(std::vector<Step> steps, Failure failure) {
    steps.resize(failure.step + 1);
    QElapsedTimer clock;
    clock.start();
    // Within the test's time limit even after a long walk on a loaded X server.
    constexpr qint64 kBudgetMs = 60000;
    for (std::size_t run = steps.size() / 2; run >= 1 && clock.elapsed() < kBudgetMs; run /= 2) {
        for (std::size_t from = 0; from < steps.size() && clock.elapsed() < kBudgetMs;) {
            std::vector<Step> fewer(steps.begin(), steps.begin() + from);
            fewer.insert(fewer.end(), steps.begin() + std::min(steps.size(), from + run),
                         steps.end());
            const auto fewerFailure = Replay(fewer);
            if (fewerFailure && Subject(fewerFailure->difference) == Subject(failure.difference)) {
                fewer.resize(fewerFailure->step + 1);
                steps = fewer;
                failure = *fewerFailure;
            } else {
                from += run;
            }
        }
    }
    return {failure, steps};
}

QString Listed(const std::vector<Step>& steps) {
    QStringList lines;
    for (std::size_t index = 0; index < steps.size(); ++index) {
        lines << QStringLiteral("  %1. %2").arg(index + 1).arg(Describe(steps[index]));
    }
    return lines.join('\n');
}
} // namespace walk
