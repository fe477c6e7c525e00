#pragma once

#include "BookPapers.h"

#include <QWidget>

class QChart;
class QChartView;

// The outlook's chart: each order's balance by month, from what it owes now to the month it is
// paid off, one line an order, the months along, the crowns up. Drawn by Qt Charts; the Qt
// built here for Windows has none, and there the outlook shows its table alone.
class TBalancesChart : public QWidget {
    Q_OBJECT

public:
    explicit TBalancesChart(QWidget* parent = nullptr);

    void Show(const DebtorOutlook& outlook);
    // Null where there is no chart.
    QChart* chart() const;

private:
    QChartView* m_view = nullptr;
};
