// The window's colours worked out afresh from the system palette, as at start-up and on every
// change of the desktop's palette: one iteration is two changes, to a dark palette and back.
#include "DRVMain.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {
QPalette Dark() {
    QPalette palette(QColor(0x30, 0x34, 0x3e), QColor(0x23, 0x26, 0x2e));
    palette.setColor(QPalette::WindowText, QColor(0xe0, 0xe2, 0xe8));
    palette.setColor(QPalette::Text, QColor(0xe0, 0xe2, 0xe8));
    palette.setColor(QPalette::ButtonText, QColor(0xe0, 0xe2, 0xe8));
    palette.setColor(QPalette::Base, QColor(0x16, 0x18, 0x1d));
    return palette;
}

void PaletteChange(benchmark::State& state) {
    const QPalette light = QApplication::palette();
    const QPalette dark = Dark();
    TFormMain window(&QDate::currentDate);
    for (auto _ : state) {
        QApplication::setPalette(dark);
        QApplication::setPalette(light);
    }
}
} // namespace

BENCHMARK(PaletteChange)->Unit(benchmark::kMillisecond);
