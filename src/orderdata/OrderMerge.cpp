#include "OrderMerge.h"

#include <algorithm>

namespace {
bool SameOrder(const OrderRow& one, const OrderRow& other) {
    return one.creditor.simplified() == other.creditor.simplified() && one.kind == other.kind &&
           one.delivered == other.delivered;
}

} // namespace

MergedOrders MergeOrders(const std::vector<OrderRow>& listed, const std::vector<OrderRow>& pasted) {
    MergedOrders merged;
    for (const OrderRow& order : pasted) {
        const auto same = [&](const OrderRow& row) { return SameOrder(row, order); };
        const auto inList = std::find_if(listed.begin(), listed.end(), same);
        if (inList == listed.end()) {
            const auto added = std::find_if(merged.added.begin(), merged.added.end(), same);
            if (added == merged.added.end()) {
                merged.added.push_back(order);
            } else {
                *added = order;
            }
            continue;
        }
        const int row = static_cast<int>(inList - listed.begin());
        const auto updated =
            std::find_if(merged.updated.begin(), merged.updated.end(),
                         [row](const auto& update) { return update.first == row; });
        if (updated == merged.updated.end()) {
            merged.updated.emplace_back(row, order);
        } else {
            updated->second = order;
        }
    }
    return merged;
}
