#pragma once

// The split of the main window's deduction among the orders, worked out here apart from the
// split's own code, from the rules (OSŘ § 280, the payer's lump sum, debt relief) as the README
// and OrderSplit.h state them, in whole hallers: the random walk's own copy of the split, from
// which its model of the orders window takes the figures it expects the window to show.

#include "OrdersWindowModel.h"

#include <array>
#include <vector>

// The split of the parts among the orders, from the rules alone.
OrdersWindowModel::Split
SplitByTheRules(const LawPeriod& period, Amount firstThird, Amount aboveLimit, Amount netEarnings,
                const std::vector<OrdersWindowModel::Row>& rows,
                const std::array<bool, OrdersWindowModel::BoxCount>& checked);
