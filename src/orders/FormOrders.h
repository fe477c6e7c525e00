#pragma once

#include "CalculationSheet.h"
#include "OrderSplit.h"
#include "OrdersModel.h"
#include "ui_FormOrders.h"

#include <QDate>
#include <QWidget>

#include <functional>

// The split of the main window's deduction among the enforcement orders listed here: a window
// of its own that follows every pass of the main window. Its layout is FormOrders.ui.
class TFormOrders : public QWidget, public Ui::TFormOrders {
    Q_OBJECT

public:
    using Clock = std::function<QDate()>;

    explicit TFormOrders(Clock today, QWidget* parent = nullptr);

    TOrdersModel& Orders() { return m_orders; }
    const DeductionSplit& Split() const { return m_split; }

public Q_SLOTS:
    // A pass of the main window: its results, the net wage and the period it ran under.
    void FollowPass(const PassResults& results, Amount netEarnings, const LawPeriod& period);
    void ShowOptions();
    void Recalculate();
    void CopyOrders();
    void PrintOrders();

private:
    SplitOptions Options() const;
    void ShowDoubts();
    void ShowSummary();
    QString RulesText() const;
    TableSheet Sheet() const;
    void FitFieldWidths();
    void GrowToFit();

    Clock m_today;
    TOrdersModel m_orders;
    const LawPeriod* m_period = &DescribedPeriod();
    SeizableParts m_parts;
    DeductionSplit m_split;
    // The size the contents last needed.
    QSize m_wanted;
};
