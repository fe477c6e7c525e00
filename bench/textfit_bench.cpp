// Fitting the window's texts to their controls, as the window does once when it is built: in
// Qt's fallback font, where some texts are narrowed, and in the Tahoma-compatible font, where
// every text fits as it is.
#include "DRVMain.h"
#include "Startup.h"

#include <benchmark/benchmark.h>

namespace {
// Gives every control back the window's font, as before the fit.
void Unfit(QWidget& window) {
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->testAttribute(Qt::WA_SetFont)) {
            widget->setFont(QFont());
        }
    }
}

int Narrowed(const QWidget& window) {
    int narrowed = 0;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        narrowed += widget->font().stretch() != window.font().stretch() ? 1 : 0;
    }
    return narrowed;
}

void FitWindowTexts(benchmark::State& state) {
    TFormMain window(&QDate::currentDate);
    for (auto _ : state) {
        state.PauseTiming();
        Unfit(window);
        state.ResumeTiming();
        FitTexts(window);
    }
    state.counters["narrowed"] = Narrowed(window);
}

// Registered first: the window font, once loaded, stays for the rest of the run.
void FallbackFont(benchmark::State& state) { FitWindowTexts(state); }

void WindowFont(benchmark::State& state) {
    LoadWindowFont();
    FitWindowTexts(state);
}
} // namespace

BENCHMARK(FallbackFont);
BENCHMARK(WindowFont);
