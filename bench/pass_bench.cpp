// One recalculation pass of the real window, as the window's bindings run it.
#include "DRVMain.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>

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
        auto* created = new TFormMain(&QDate::currentDate);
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

void SendKey(QWidget& field, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&field, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&field, &release);
}

// A pass as a key runs it, through the field's key filter and its binding: a digit typed into
// the emptied count of children, then Backspace, each changing the count and its results.
void PassFromAKeyInTheCountField(benchmark::State& state) {
    // Destroyed before the application, unlike a static one.
    TFormMain window(&QDate::currentDate);
    TNumberEdit& field = *window.ECountKids;
    field.clear();
    bool typed = false;
    for (auto _ : state) {
        typed = !typed;
        if (typed) {
            SendKey(field, Qt::Key_3, QStringLiteral("3"));
        } else {
            SendKey(field, Qt::Key_Backspace, QStringLiteral("\b"));
        }
    }
}
} // namespace

BENCHMARK(PassWithNothingChanged);
BENCHMARK(PassWithEveryResultChanged);
BENCHMARK(PassFromAKeyInTheCountField);
