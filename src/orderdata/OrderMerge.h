#pragma once

#include "OrderRow.h"

#include <utility>
#include <vector>

// Pasted orders merged into those listed: an order already listed (the same creditor, kind and
// day of delivery) is updated, not listed twice; one pasted twice counts once, as last written.
struct MergedOrders {
    // The listed rows to update, by their index, each once.
    std::vector<std::pair<int, OrderRow>> updated;
    std::vector<OrderRow> added;
};

MergedOrders MergeOrders(const std::vector<OrderRow>& listed, const std::vector<OrderRow>& pasted);
