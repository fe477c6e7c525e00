// The split of a month's deduction among 100 orders, alone and as the orders window recalculates
// it after a pass of the main window (a frame is 16 ms).
#include "FormOrders.h"

#include <QDate>

#include <benchmark/benchmark.h>

#include <vector>

namespace {
constexpr int kOrders = 100;

// Every kind, on 20 days, so that same-day orders share their place.
std::vector<OrderRow> HundredOrders() {
    std::vector<OrderRow> rows;
    for (int order = 0; order < kOrders; ++order) {
        const auto kind = order % 10 == 0  ? OrderKind::Maintenance
                          : order % 5 == 0 ? OrderKind::Priority
                                           : OrderKind::Other;
        const Amount owed = 1000 + 137 * order;
        rows.push_back({QStringLiteral("Věřitel %1").arg(order), kind,
                        QDate(2025, 1 + order % 12, 1 + order % 20), owed,
                        kind == OrderKind::Maintenance ? Amount(300) : Amount(0)});
    }
    return rows;
}

const LawPeriod& Period2026() { return *LawPeriodOn({2026, 6, 1}); }

PassResults PassOf(Amount netEarnings) {
    TCalculate calculate;
    const LawPeriod& period = Period2026();
    return RunPass(calculate,
                   {&period, period.subsistence, netEarnings, period.referenceCase, {}, 0, 0});
}

void SplitOfAHundredOrders(benchmark::State& state) {
    TOrdersModel model;
    model.AppendRows(HundredOrders());
    const std::vector<EnforcementOrder> orders = model.Orders();
    const SeizableParts parts = SeizablePartsOf(PassOf(60000), 60000);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SplitDeduction(Period2026(), parts, orders, {}));
    }
}

// What the window does on each pass: the split, the table's results, the notes and the figures.
void WindowRecalculationWithAHundredOrders(benchmark::State& state) {
    TFormOrders window(&QDate::currentDate);
    window.Orders().AppendRows(HundredOrders());
    window.show();
    const PassResults low = PassOf(32000);
    const PassResults high = PassOf(60000);
    bool second = false;
    for (auto _ : state) {
        second = !second;
        window.FollowPass(second ? high : low, second ? 60000 : 32000, Period2026());
    }
}
} // namespace

BENCHMARK(SplitOfAHundredOrders);
BENCHMARK(WindowRecalculationWithAHundredOrders)->Unit(benchmark::kMillisecond);
