#include "SplitModel.h"

#include <algorithm>
#include <numeric>

namespace {
using Row = OrdersWindowModel::Row;
using Split = OrdersWindowModel::Split;

// Products of hallers and weights, exact.
__extension__ using Wide = __int128;

// 10^13 Kč in hallers: no amount counts beyond it.
constexpr int64_t kMostHalers = 1'000'000'000'000'000;

// An amount in whole hallers, between none and the most.
int64_t InHalers(Amount amount) { return std::clamp<int64_t>(Round(amount * 100), 0, kMostHalers); }

// One order as the split sees it: what it owes, of which this month's current maintenance, and
// what it is paid this month.
struct Debt {
    std::string creditor;
    OrderKind kind;
    QDate delivered;
    int64_t owed;
    int64_t current;
    int64_t paid = 0;
};

// What of a debt a share pays: its current maintenance, its arrears, or all it still owes.
enum class Owing { CurrentMaintenance, Arrears, Everything };

int64_t Unpaid(const Debt& debt, Owing owing) {
    switch (owing) {
    case Owing::CurrentMaintenance:
        return std::max<int64_t>(0, debt.current - debt.paid);
    case Owing::Arrears:
        // The current maintenance is paid first: arrears are what lies beyond it.
        return debt.owed - std::max(debt.current, debt.paid);
    case Owing::Everything:
        break;
    }
    return debt.owed - debt.paid;
}

// Hands `pot` to the debts in proportion to their weights, none beyond what it owes, and gives
// back what is left. A debt whose share would reach what it owes is paid that, and the rest is
// shared again among the others. Arrears are shared by the current maintenance of the debts
// still sharing, or by what they owe where none of them has any; all else by what is owed.
// Shares are whole hallers rounded down; the hallers left over go one each to the largest
// remainders, then to the larger weight, then to the creditor first by name, then to the order
// listed first.
int64_t HandOut(std::vector<Debt*> debts, int64_t pot, Owing owing) {
    std::erase_if(debts, [&](const Debt* debt) { return Unpaid(*debt, owing) <= 0; });
    while (!debts.empty()) {
        int64_t unpaid = 0;
        for (const Debt* debt : debts) {
            unpaid += Unpaid(*debt, owing);
        }
        if (pot >= unpaid) {
            for (Debt* debt : debts) {
                debt->paid += Unpaid(*debt, owing);
            }
            return pot - unpaid;
        }
        const bool byCurrent =
            owing == Owing::Arrears &&
            std::any_of(debts.begin(), debts.end(), [](const Debt* d) { return d->current > 0; });
        std::vector<int64_t> weights;
        for (const Debt* debt : debts) {
            weights.push_back(byCurrent ? debt->current : Unpaid(*debt, owing));
        }
        const int64_t total = std::accumulate(weights.begin(), weights.end(), int64_t{0});
        std::vector<Debt*> sharing;
        std::vector<int64_t> sharingWeights;
        int64_t potLeft = pot;
        for (std::size_t at = 0; at < debts.size(); ++at) {
            const auto share = static_cast<int64_t>(static_cast<Wide>(pot) * weights[at] / total);
            if (share >= Unpaid(*debts[at], owing)) {
                potLeft -= Unpaid(*debts[at], owing);
                debts[at]->paid += Unpaid(*debts[at], owing);
            } else {
                sharing.push_back(debts[at]);
                sharingWeights.push_back(weights[at]);
            }
        }
        if (sharing.size() < debts.size()) {
            debts = sharing;
            pot = potLeft;
            continue;
        }
        struct Portion {
            std::size_t at;
            int64_t whole;
            int64_t remainder;
        };
        std::vector<Portion> portions;
        int64_t handedOut = 0;
        for (std::size_t at = 0; at < debts.size(); ++at) {
            const Wide product = static_cast<Wide>(pot) * weights[at];
            portions.push_back(
                {at, static_cast<int64_t>(product / total), static_cast<int64_t>(product % total)});
            handedOut += portions.back().whole;
        }
        std::sort(portions.begin(), portions.end(), [&](const Portion& a, const Portion& b) {
            if (a.remainder != b.remainder) {
                return a.remainder > b.remainder;
            }
            if (weights[a.at] != weights[b.at]) {
                return weights[a.at] > weights[b.at];
            }
            if (debts[a.at]->creditor != debts[b.at]->creditor) {
                return debts[a.at]->creditor < debts[b.at]->creditor;
            }
            return a.at < b.at;
        });
        int64_t leftOver = pot - handedOut;
        for (const Portion& portion : portions) {
            debts[portion.at]->paid += portion.whole + (leftOver > 0 ? 1 : 0);
            leftOver -= leftOver > 0 ? 1 : 0;
        }
        return 0;
    }
    return pot;
}

// Hands `pot` to the debts by the day each order was delivered; orders of one day share their
// place in proportion to what they owe.
int64_t ByPlace(std::vector<Debt*> debts, int64_t pot) {
    std::vector<QDate> days;
    for (const Debt* debt : debts) {
        days.push_back(debt->delivered);
    }
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    for (const QDate& day : days) {
        std::vector<Debt*> ofTheDay;
        for (Debt* debt : debts) {
            if (debt->delivered == day) {
                ofTheDay.push_back(debt);
            }
        }
        pot = HandOut(ofTheDay, pot, Owing::Everything);
    }
    return pot;
}

std::vector<Debt*> Where(std::vector<Debt>& debts, bool (*kind)(const Debt&)) {
    std::vector<Debt*> chosen;
    for (Debt& debt : debts) {
        if (kind(debt)) {
            chosen.push_back(&debt);
        }
    }
    return chosen;
}

bool IsMaintenance(const Debt& debt) { return debt.kind == OrderKind::Maintenance; }
bool IsPriority(const Debt& debt) { return debt.kind == OrderKind::Priority; }
bool IsOther(const Debt& debt) { return debt.kind == OrderKind::Other; }
bool IsAny(const Debt& /*debt*/) { return true; }

int64_t PaidSoFar(const std::vector<Debt>& debts) {
    int64_t paid = 0;
    for (const Debt& debt : debts) {
        paid += debt.paid;
    }
    return paid;
}

int64_t OwedSoFar(const std::vector<Debt>& debts) {
    int64_t owed = 0;
    for (const Debt& debt : debts) {
        owed += debt.owed - debt.paid;
    }
    return owed;
}

// The payer's lump sum: 50 Kč from the first third, at most a third of all that is deducted
// with it (that third rounded up to whole crowns), in whole crowns, and none where no creditor
// gets anything: the largest such sum.
int64_t LumpSum(int64_t firstThird, int64_t firstPot, const std::vector<Debt>& debts) {
    for (int64_t crowns = std::min<int64_t>(50, firstThird / 100); crowns >= 1; --crowns) {
        const int64_t toCreditors =
            PaidSoFar(debts) + std::min(OwedSoFar(debts), firstPot - crowns * 100);
        const int64_t all = crowns * 100 + toCreditors;
        const int64_t thirdInCrowns = (all + 299) / 300;
        if (toCreditors > 0 && crowns <= thirdInCrowns) {
            return crowns * 100;
        }
    }
    return 0;
}
} // namespace

Split SplitByTheRules(const LawPeriod& period, Amount firstThird, Amount aboveLimit,
                      Amount netEarnings, const std::vector<Row>& rows,
                      const std::array<bool, OrdersWindowModel::BoxCount>& checked) {
    std::vector<Debt> debts;
    for (const Row& row : rows) {
        const int64_t owed = InHalers(row.owed);
        const int64_t current =
            row.kind == OrderKind::Maintenance ? std::min(InHalers(row.current), owed) : 0;
        debts.push_back({row.creditor.toStdString(), row.kind, row.delivered, owed, current});
    }
    const int64_t third = InHalers(firstThird);
    const int64_t above = InHalers(aboveLimit);
    Split split;
    if (checked[OrdersWindowModel::Insolvency]) {
        // Debt relief: the administrator takes all that priority claims could.
        split.toAdministrator = third + third + above;
    } else {
        // Four or more orders that still owe something.
        const auto open = std::count_if(debts.begin(), debts.end(),
                                        [](const Debt& debt) { return debt.owed > 0; });
        split.fourOrdersRule =
            period.fourOrdersRule && !checked[OrdersWindowModel::PensionException] && open >= 4;
        // The second third: current maintenance, arrears, the other priority claims by place,
        // and under the four-orders rule the ordinary claims after them by place.
        int64_t second = third;
        const auto maintenance = Where(debts, IsMaintenance);
        second = HandOut(maintenance, second, Owing::CurrentMaintenance);
        second = HandOut(maintenance, second, Owing::Arrears);
        second = ByPlace(Where(debts, IsPriority), second);
        if (split.fourOrdersRule) {
            ByPlace(Where(debts, IsOther), second);
        }
        // The first third with the part above the limit, to every claim by place, after the
        // payer's lump sum.
        const int64_t firstPot = third + above;
        if (checked[OrdersWindowModel::EmployerFee] && period.employerFeeOffered) {
            split.employerFee = LumpSum(third, firstPot, debts);
        }
        ByPlace(Where(debts, IsAny), firstPot - split.employerFee);
    }
    for (const Debt& debt : debts) {
        split.paid.push_back(debt.paid);
        split.owed.push_back(debt.owed - debt.paid);
    }
    split.deducted = PaidSoFar(debts) + split.employerFee + split.toAdministrator;
    split.debtorKeeps = InHalers(netEarnings) - split.deducted;
    return split;
}
