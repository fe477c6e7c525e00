#include "OrderSplit.h"
#include "Halers.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

inline namespace SEKVORA_BACKEND {

namespace {

constexpr int64_t kHalersPerCrown = 100;
// 10^13 Kč: more than anyone owes, and sums over thousands of orders stay within int64_t.
constexpr int64_t kLargestHalers = 1'000'000'000'000'000;
// The payer's lump sum, 50 Kč a month (§ 270 (2) OSŘ as of zákon 286/2021 Sb., vyhláška
// 330/2001 Sb. § 24a; mesec.cz, "Exekuční srážky ze mzdy: důvod, proč vám každý měsíc chybí ze
// mzdy 50 Kč"). Only for orders issued from 2022 (akhsb.com; not confirmed from the law's text):
// the split does not know when an order was issued, so the clerk's box decides.
constexpr int64_t kEmployerFeeCrowns = 50;
// Four or more orders for money let the other claims take the second third (zákon 252/2024 Sb.,
// § 279 odst. 4 OSŘ as praceamzda.cz cites it; conto-servis.cz, "Exekuční srážky po 1. 10. 2024";
// mesec.cz 17. 10. 2024).
constexpr std::ptrdiff_t kOrdersForTheSecondThird = 4;

int64_t ToHalers(Amount amount) { return std::clamp<int64_t>(HalersOf(amount), 0, kLargestHalers); }

struct Quotient {
    uint64_t whole;
    uint64_t remainder;
};

// a x b / c exactly, where the quotient fits in 64 bits: the product in two words from 32-bit
// halves, then long division one bit at a time. Shares of large debts overflow 64 bits.
Quotient MulDiv(uint64_t a, uint64_t b, uint64_t c) {
    constexpr uint64_t kHalf = 0xFFFFFFFF;
    const uint64_t lowest = (a & kHalf) * (b & kHalf);
    const uint64_t middle = (a >> 32) * (b & kHalf) + (lowest >> 32);
    const uint64_t middle2 = (a & kHalf) * (b >> 32) + (middle & kHalf);
    uint64_t high = (a >> 32) * (b >> 32) + (middle >> 32) + (middle2 >> 32);
    const uint64_t low = (middle2 << 32) | (lowest & kHalf);
    // high < c, since the quotient fits: the low word's bits join the remainder one by one.
    uint64_t whole = 0;
    for (int bit = 63; bit >= 0; --bit) {
        const bool carry = (high >> 63) != 0;
        high = (high << 1) | ((low >> bit) & 1);
        whole <<= 1;
        if (carry || high >= c) {
            high -= c;
            whole |= 1;
        }
    }
    return {whole, high};
}

// The seizable parts in hallers.
struct Pots {
    int64_t firstThird;
    int64_t secondThird;
    int64_t aboveLimit;
};

// An order as the split works on it, in hallers.
struct Claim {
    const EnforcementOrder* order = nullptr;
    int64_t owed = 0;
    // This month's current maintenance, at most `owed`; nothing for other orders.
    int64_t current = 0;
    int64_t paid = 0;
};

using Members = std::vector<Claim*>;

// What a step may pay of a claim. The steps run in this order, so that a claim's current
// maintenance is the first of it to be paid.
enum class Part { Current, Arrears, Whole };

int64_t Due(const Claim& claim, Part part) {
    switch (part) {
    case Part::Current:
        return claim.current - claim.paid;
    case Part::Arrears:
        return claim.owed - std::max(claim.paid, claim.current);
    case Part::Whole:
        break;
    }
    return claim.owed - claim.paid;
}

// Arrears are shared in proportion to the current maintenance (OSŘ § 280 (2): "nedoplatky za
// dřívější dobu, a to podle poměru běžného výživného"), all else in proportion to what is due;
// current maintenance that is not covered, by itself ("poměrně podle výše běžného výživného").
// Where no claim left has current maintenance, the arrears too are shared by what is due (the law
// does not say).
bool ByCurrentMaintenance(const Members& members, Part part) {
    return part == Part::Arrears &&
           std::any_of(members.begin(), members.end(),
                       [](const Claim* claim) { return claim->current > 0; });
}

int64_t Weight(const Claim& claim, Part part, bool byCurrentMaintenance) {
    return byCurrentMaintenance ? claim.current : Due(claim, part);
}

const Claim& AsClaim(const Claim& claim) { return claim; }
const Claim& AsClaim(const Claim* claim) { return *claim; }

// Over the claims themselves or over members.
template <typename Claims, typename Value> int64_t Sum(const Claims& claims, Value value) {
    int64_t sum = 0;
    for (const auto& claim : claims) {
        sum += value(AsClaim(claim));
    }
    return sum;
}

struct Portion {
    Claim* claim;
    int64_t weight;
    Quotient share;
};

// Hallers in proportion to the weights, for a pot below all that is due: each share rounded
// down, then the hallers left over one each to the largest remainders, on a tie to the larger
// weight and then to the creditor first by name, so that the list's order does not matter.
void ShareOut(const Members& members, int64_t pot, Part part) {
    const bool byCurrent = ByCurrentMaintenance(members, part);
    const int64_t total =
        Sum(members, [&](const Claim& claim) { return Weight(claim, part, byCurrent); });
    std::vector<Portion> portions;
    int64_t left = pot;
    for (Claim* claim : members) {
        const int64_t weight = Weight(*claim, part, byCurrent);
        portions.push_back({claim, weight, MulDiv(pot, weight, total)});
        left -= static_cast<int64_t>(portions.back().share.whole);
    }
    std::stable_sort(portions.begin(), portions.end(), [](const Portion& a, const Portion& b) {
        if (a.share.remainder != b.share.remainder) {
            return a.share.remainder > b.share.remainder;
        }
        if (a.weight != b.weight) {
            return a.weight > b.weight;
        }
        return a.claim->order->creditor < b.claim->order->creditor;
    });
    for (const Portion& portion : portions) {
        const int64_t extra = left > 0 ? 1 : 0;
        portion.claim->paid += static_cast<int64_t>(portion.share.whole) + extra;
        left -= extra;
    }
}

// Pays `pot` to the members in proportion, none beyond what is due, and returns what is left.
// Whoever's share would reach what it is due is paid that, and the others share the rest.
int64_t PayInProportion(Members members, int64_t pot, Part part) {
    std::erase_if(members, [part](const Claim* claim) { return Due(*claim, part) == 0; });
    for (;;) {
        const int64_t due = Sum(members, [part](const Claim& claim) { return Due(claim, part); });
        if (pot >= due) {
            for (Claim* claim : members) {
                claim->paid += Due(*claim, part);
            }
            return pot - due;
        }
        const bool byCurrent = ByCurrentMaintenance(members, part);
        const int64_t total =
            Sum(members, [&](const Claim& claim) { return Weight(claim, part, byCurrent); });
        const auto reaching =
            std::stable_partition(members.begin(), members.end(), [&](const Claim* claim) {
                const auto share = MulDiv(pot, Weight(*claim, part, byCurrent), total).whole;
                return static_cast<int64_t>(share) < Due(*claim, part);
            });
        if (reaching == members.end()) {
            break;
        }
        for (auto member = reaching; member != members.end(); ++member) {
            pot -= Due(**member, part);
            (*member)->paid += Due(**member, part);
        }
        members.erase(reaching, members.end());
    }
    ShareOut(members, pot, part);
    return 0;
}

// Pays `pot` by the members' places, whatever their kind; orders delivered on the same day share
// one place and, where the pot does not cover them, are paid in proportion (OSŘ § 280 (3):
// "Pořadí pohledávek se řídí dnem, kdy bylo plátci mzdy doručeno nařízení výkonu rozhodnutí";
// aktuality.pamprofi.cz, "Pořadí srážek ze mzdy"). The proportion is of what each still owes
// when the place is reached, after the second third (no text says which amounts).
int64_t PayInOrder(Members members, int64_t pot) {
    const auto delivered = [](const Claim* claim) { return claim->order->delivered; };
    std::stable_sort(members.begin(), members.end(),
                     [&](const Claim* a, const Claim* b) { return delivered(a) < delivered(b); });
    for (auto first = members.begin(); first != members.end() && pot > 0;) {
        const auto last = std::find_if(first, members.end(), [&](const Claim* claim) {
            return delivered(claim) != delivered(*first);
        });
        pot = PayInProportion(Members(first, last), pot, Part::Whole);
        first = last;
    }
    return pot;
}

Members OfKind(std::vector<Claim>& claims, OrderKind kind) {
    Members members;
    for (Claim& claim : claims) {
        if (claim.order->kind == kind) {
            members.push_back(&claim);
        }
    }
    return members;
}

Members All(std::vector<Claim>& claims) {
    Members members;
    for (Claim& claim : claims) {
        members.push_back(&claim);
    }
    return members;
}

// The second third: the current maintenance of every maintenance order first, then their
// arrears in proportion to the current maintenance, then the other priority claims by their
// places (OSŘ § 280 (2), quoted at exekuce-insolvence.cz, "2020 pořadí srážek ze mzdy"); under
// the four-orders rule the other claims after them, by their places (where they stand beside
// the priority claims is not confirmed). What is left stays with the debtor.
void PaySecondThird(std::vector<Claim>& claims, int64_t pot, bool fourOrdersRule) {
    const Members maintenance = OfKind(claims, OrderKind::Maintenance);
    pot = PayInProportion(maintenance, pot, Part::Current);
    pot = PayInProportion(maintenance, pot, Part::Arrears);
    pot = PayInOrder(OfKind(claims, OrderKind::Priority), pot);
    if (fourOrdersRule) {
        PayInOrder(OfKind(claims, OrderKind::Other), pot);
    }
}

// Which four-orders rule applies, if any. The sources speak of four or more proceedings
// ordered against the debtor ("Při nařízených čtyřech a více exekucích", mesec.cz 17. 10. 2024),
// not of the orders delivered to this payer: the clerk who knows of others declares them.
// Counted here are the listed orders still owing (how the law counts them is not confirmed).
std::optional<SplitRule> FourOrdersRule(const LawPeriod& period, const std::vector<Claim>& claims,
                                        const SplitOptions& options) {
    if (!period.fourOrdersRule || options.pensionException) {
        return std::nullopt;
    }
    if (options.atLeastFourOrders) {
        return SplitRule::FourOrdersDeclared;
    }
    const auto open = std::count_if(claims.begin(), claims.end(),
                                    [](const Claim& claim) { return claim.owed > 0; });
    return open >= kOrdersForTheSecondThird ? std::optional(SplitRule::FourOrders) : std::nullopt;
}

int64_t Paid(const std::vector<Claim>& claims) {
    return Sum(claims, [](const Claim& claim) { return claim.paid; });
}

int64_t StillOwed(const std::vector<Claim>& claims) {
    return Sum(claims, [](const Claim& claim) { return claim.owed - claim.paid; });
}

// The lump sum in hallers: 50 Kč, taken from the first third before every creditor (abra.eu,
// "Paušální náhrada zaměstnavatelům za zpracování srážek ze mzdy": "z první třetiny zbytku čisté
// mzdy před všemi ostatními pohledávkami"), at most a third of all that is deducted (the lump
// sum included) rounded up to whole crowns ("nesmí přesáhnout třetinu částky sražené …,
// zaokrouhlenou na celé koruny nahoru"), and none in a month in which no creditor gets anything
// (mesec.cz, as above: from 150 Kč deducted the whole 50 Kč, from less a lower one).
int64_t EmployerFee(int64_t paidFromSecondThird, int64_t stillOwed, int64_t firstThird,
                    int64_t firstPot) {
    for (int64_t fee = std::min(kEmployerFeeCrowns, firstThird / kHalersPerCrown); fee > 0; --fee) {
        const int64_t feeHalers = fee * kHalersPerCrown;
        const int64_t toCreditors = paidFromSecondThird + std::min(stillOwed, firstPot - feeHalers);
        const int64_t thirdOfDeduction =
            (feeHalers + toCreditors + 3 * kHalersPerCrown - 1) / (3 * kHalersPerCrown);
        if (toCreditors > 0 && fee <= thirdOfDeduction) {
            return feeHalers;
        }
    }
    return 0;
}

// Pays the orders from the parts and returns the lump sum taken. Priority claims are paid from
// the second third first and only then, with the others, from the first (OSŘ § 279 (1): "nejprve
// z druhé třetiny a teprve, nestačí-li tato třetina …, spolu s ostatními pohledávkami z první
// třetiny"). The first third goes to every
// claim still unpaid by its place, whatever its kind (OSŘ § 280 (1), quoted as above), and so
// does the part above the limit, as one pot with it (help.abra.eu, "Základní typy srážek": both
// kinds draw on it by their places; vyplata.cz, "Výše srážek ze mzdy", example 1).
int64_t PayOrders(std::vector<Claim>& claims, const Pots& pots, bool fourOrdersRule,
                  bool employerFee) {
    PaySecondThird(claims, pots.secondThird, fourOrdersRule);
    const int64_t firstPot = pots.firstThird + pots.aboveLimit;
    const int64_t fee =
        employerFee ? EmployerFee(Paid(claims), StillOwed(claims), pots.firstThird, firstPot) : 0;
    PayInOrder(All(claims), firstPot - fee);
    return fee;
}

// The rules of a month outside debt relief. The pension exception is in force wherever the
// four-orders rule is, whatever the number of orders.
std::set<SplitRule> RulesOfOrders(const LawPeriod& period, const SeizableParts& parts,
                                  const SplitOptions& options, std::optional<SplitRule> fourOrders,
                                  int64_t fee) {
    std::set<SplitRule> rules = {SplitRule::OrderOfClaims};
    if (fourOrders) {
        rules.insert(*fourOrders);
    }
    if (period.fourOrdersRule && options.pensionException) {
        rules.insert(SplitRule::PensionException);
    }
    if (parts.aboveLimit > 0) {
        rules.insert(SplitRule::AboveTheLimit);
    }
    if (fee > 0) {
        rules.insert(SplitRule::EmployerFee);
    }
    return rules;
}

std::vector<Claim> ClaimsOf(std::span<const EnforcementOrder> orders) {
    std::vector<Claim> claims;
    for (const EnforcementOrder& order : orders) {
        const int64_t owed = ToHalers(order.owed);
        // No order takes more than it enforces (OSŘ § 276), current maintenance neither.
        const int64_t current = order.kind == OrderKind::Maintenance
                                    ? std::min(ToHalers(order.currentMaintenance), owed)
                                    : 0;
        claims.push_back({.order = &order, .owed = owed, .current = current});
    }
    return claims;
}

} // namespace

SeizableParts SeizablePartsOf(const PassResults& results, Amount netEarnings) {
    return {netEarnings, results[kTretRestOfSubsistence], results[kTretRestOfSubsistence],
            results[kFullConfiscate]};
}

DeductionSplit SplitDeduction(const LawPeriod& period, const SeizableParts& parts,
                              std::span<const EnforcementOrder> orders,
                              const SplitOptions& options) {
    const ExtendedPrecisionScope precision;
    std::vector<Claim> claims = ClaimsOf(orders);
    const Pots pots = {ToHalers(parts.firstThird), ToHalers(parts.secondThird),
                       ToHalers(parts.aboveLimit)};
    DeductionSplit split;
    int64_t fee = 0;
    int64_t toAdministrator = 0;
    if (options.insolvency) {
        // Debt relief: monthly as much as priority claims could take, through the administrator
        // (insolvency act § 398 (3)); the orders rest, and the lump sum is not due.
        toAdministrator = pots.firstThird + pots.secondThird + pots.aboveLimit;
        split.rules = {SplitRule::DebtRelief};
    } else {
        const std::optional<SplitRule> fourOrders = FourOrdersRule(period, claims, options);
        fee = PayOrders(claims, pots, fourOrders.has_value(),
                        options.employerFee && period.employerFeeOffered);
        split.rules = RulesOfOrders(period, parts, options, fourOrders, fee);
    }
    split.orders.reserve(claims.size());
    for (const Claim& claim : claims) {
        split.orders.push_back(
            {AmountOfHalers(claim.paid), AmountOfHalers(claim.owed - claim.paid)});
    }
    const int64_t deducted = Paid(claims) + fee + toAdministrator;
    split.employerFee = AmountOfHalers(fee);
    split.toAdministrator = AmountOfHalers(toAdministrator);
    split.deducted = AmountOfHalers(deducted);
    split.debtorKeeps = AmountOfHalers(ToHalers(parts.netEarnings) - deducted);
    return split;
}

} // namespace SEKVORA_BACKEND
