// One recalculation pass of the real window, as the window's bindings run it.
#include "DRVMain.h"

#include <QCheckBox>

#include <benchmark/benchmark.h>

namespace {
struct Inputs {
    Amount netEarnings;
    bool spouse;
    const char* kids;
    const char* others;
    Amount priority;
    Amount other;
};

// Two input sets between which every shown result differs.
constexpr Inputs kFirst{8744, false, "0", "0", 0, 0};
constexpr Inputs kSecond{30000, true, "2", "1", 4000, 12000};

void Enter(TFormMain& window, const Inputs& inputs) {
    window.ENetEarnings->setValue(inputs.netEarnings);
    window.CHBWife->setChecked(inputs.spouse);
    window.ECountKids->setText(QString::fromLatin1(inputs.kids));
    window.ECountPerson->setText(QString::fromLatin1(inputs.others));
    window.EPriorityClaimAmount->setValue(inputs.priority);
    window.ENoPriorityClaimAmount->setValue(inputs.other);
}

// Builds the window once with its bindings cut, so that only the measured calls run passes.
TFormMain& Window() {
    static TFormMain* window = [] {
        auto* created = new TFormMain;
        for (QObject* control : created->findChildren<QObject*>()) {
            QObject::disconnect(control, nullptr, created, nullptr);
        }
        return created;
    }();
    return *window;
}

void PassWithNothingChanged(benchmark::State& state) {
    TFormMain& window = Window();
    Enter(window, kSecond);
    window.Button1Click();
    for (auto _ : state) {
        window.Button1Click();
    }
}

void PassWithEveryResultChanged(benchmark::State& state) {
    TFormMain& window = Window();
    bool second = false;
    for (auto _ : state) {
        state.PauseTiming();
        second = !second;
        Enter(window, second ? kSecond : kFirst);
        state.ResumeTiming();
        window.Button1Click();
    }
}
} // namespace

BENCHMARK(PassWithNothingChanged);
BENCHMARK(PassWithEveryResultChanged);
