// The outlook where the build has no Qt Charts (Windows): its table alone, the chart hidden.

#include "OutlookChart.h"

TBalancesChart::TBalancesChart(QWidget* parent) : QWidget(parent) {}

void TBalancesChart::Show(const DebtorOutlook&) {}

QChart* TBalancesChart::chart() const { return nullptr; }
