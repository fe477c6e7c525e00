#include "OutlookChart.h"

#include "Halers.h"
#include "PaperLines.h"

#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <memory>

namespace {
constexpr int kMostMonthTicks = 13;

double Crowns(Amount amount) { return static_cast<double>(HalersOf(amount)) / 100; }

double At(const QDate& month) {
    return static_cast<double>(month.startOfDay().toMSecsSinceEpoch());
}

QLineSeries* BalanceSeries(const DebtorOutlook& outlook, size_t order) {
    auto* series = new QLineSeries;
    series->setName(OutlookOrderName(outlook, order));
    const OrderRecord& now = OrderOf(outlook.debtor, outlook.outlook.orderIds[order]);
    series->append(At(outlook.firstMonth.addMonths(-1)), Crowns(now.details.owed));
    for (const OutlookMonth& month : outlook.outlook.months) {
        series->append(At(month.wageMonth), Crowns(month.owed[order]));
    }
    return series;
}

QChart* BalancesChart(const DebtorOutlook& outlook) {
    auto* chart = new QChart;
    auto* months = new QDateTimeAxis;
    months->setFormat(QStringLiteral("M/yyyy"));
    // A tick a month where they are few, else further apart than a month: no month twice.
    months->setTickCount(
        std::clamp(static_cast<int>(outlook.outlook.months.size()) + 1, 2, kMostMonthTicks));
    months->setTitleText(QStringLiteral("Mzda za měsíc"));
    auto* owed = new QValueAxis;
    owed->setLabelFormat(QStringLiteral("%.0f"));
    owed->setTitleText(QStringLiteral("Zbývá zaplatit (Kč)"));
    chart->addAxis(months, Qt::AlignBottom);
    chart->addAxis(owed, Qt::AlignLeft);
    for (size_t order = 0; order < outlook.outlook.orderIds.size(); ++order) {
        QLineSeries* series = BalanceSeries(outlook, order);
        chart->addSeries(series);
        series->attachAxis(months);
        series->attachAxis(owed);
    }
    owed->setMin(0);
    owed->applyNiceNumbers();
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}
} // namespace

TBalancesChart::TBalancesChart(QWidget* parent) : QWidget(parent), m_view(new QChartView(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}

// The view lets go of the chart it had without deleting it.
void TBalancesChart::Show(const DebtorOutlook& outlook) {
    const std::unique_ptr<QChart> empty(m_view->chart());
    m_view->setChart(BalancesChart(outlook));
    setVisible(true);
}

QChart* TBalancesChart::chart() const { return m_view->chart(); }
