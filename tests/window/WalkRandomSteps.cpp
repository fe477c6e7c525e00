#include "WalkSteps.h"

#include "WindowModel.h"

#include <vector>

namespace walk {
namespace {
// The columns a person types into, by their captions.
const OrdersModel::Column kTypedColumns[] = {OrdersModel::Creditor, OrdersModel::Kind,
                                             OrdersModel::Delivered, OrdersModel::Owed,
                                             OrdersModel::Current};

// Texts as people type and paste them, realistic and hostile.
const QString kTyped[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8",   "9",  "0",
                          "5", ",", ",", ".", "a", "E", "-", "+", "1e5", "12", "25"};
const QString kKeypad[] = {"0", "1", "2", "5", "7", "9", ".", "\r"};
const QString kPasted[] = {QString(),
                           "1234567890123456",
                           "9876543210987654",
                           "1234567890123456789012345678901234567890",
                           "12 345",
                           "abc",
                           "-500",
                           "1e5",
                           "1E3",
                           "0,5",
                           ",",
                           "7,",
                           "1,2,3",
                           "1.5",
                           " 42 ",
                           "",
                           "30000",
                           "8744,50",
                           "3126",
                           "½"};

// Wages and claim totals, with hallers more often than not, and above the limit of the thirds
// in every period (from 2023 the debtor alone reaches it from about 42 000 Kč), typed or pasted
// whole into a field.
const QString kWages[] = {"45678,91", "32000,50", "18765,43", "25000,01",  "60000,99",
                          "38500,37", "52345,67", "99999,99", "123456,78", "30000",
                          "75000",    "15000,25", "41234,56", "28765,4",   "47000,05",
                          "9876,54",  "250000,5", "44321,99", "58000,01",  "21000,3"};
const QString kClaimTotals[] = {"8000,55",   "60000,01", "1234,56", "15000",    "99,99",
                                "250000,49", "3000,5",   "0,01",    "17654,32", "4000"};

// What a clerk types into the cells of the orders table, good and bad.
const QString kCreditors[] = {"Banka", "CEZ", "Urad", "Dite", "Leasing 2", "Banka", "B"};
const QString kKindLetters[] = {"v", "p", "n", "x"};
const QString kDates[] = {"1.2.2025",  "15. 3. 2024", "10.1.2025",   "1.2.2025",
                          "29.2.2024", "32.1.2025",   "1.13.2024",   "29.2.2023",
                          "leden",     "2.2.2025",    "10. 1. 2025", "1.2.2025."};
const QString kOwedTexts[] = {
    "100000", "20000", "5000,5",  "1234,56",           "3000",  "999999",   "0",
    "7,",     "45,67", "2000,01", "12345678901234567", "80000", "150000,5", ",5",
    "abc"};
const QString kCurrentTexts[] = {"3000", "2500,5", "0", "5000", "12000", "1500,33"};

// Lines as a spreadsheet or a letter gives them: orders, and lines that cannot be read.
const QString kPastedLines[] = {
    "Banka\tnepřednostní\t10. 1. 2025\t100 000\t",
    "Úřad\tpřednostní\t1.2.2025\t50000,50",
    "Dítě\tVýživné\t1.2.2025\t20000,50\t3000",
    "Operátor\tnepřednostní\t10. 1. 2025\t20000",
    "Pojišťovna\tpřednostní\t15.3.2024\t12 345,67\t",
    "Syn\tvýživné\t10.1.2025\t8000\t2500,5",
    "Banka\tnepřednostní\t1.2.2025\t4 000,01",
    "Dcera\tvýživné\t2.2.2025\t3000\t",
    "Úřad\tpřednostní\t32. 1. 2025\t50000\t",
    "Pojišťovna\tpojistné\t1. 2. 2025\t1000",
    "Banka\tnepřednostní\t1.2.2025\t-500",
    "Banka\tnepřednostní\t1.2.2025\t\t",
    "Jen\tdva",
    "Banka\tnepřednostní\t1.2.2025\tabc",
    "Úřad\tpřednostní\t1.2.2025\t100\t50",
    "Syn\tvýživné\t10.1.2025\t8000\t1e2x",
};
const QString kCaptionLine = "Věřitel\tDruh\tDoručeno\tDluží\tBěžné výživné";

// The periods whose limit of the thirds has hallers (2023 and 2024): there a high wage leaves
// hallers in the part divided into thirds.
std::vector<int> PeriodsWithHalersInTheLimit() {
    std::vector<int> periods;
    for (int index = 0; index < WindowModel::PeriodCount(); ++index) {
        const LawPeriod& period = WindowModel::PeriodAt(index);
        const Amount limit = (period.subsistence + period.housingCost) *
                             period.fullSeizureLimit.numerator /
                             period.fullSeizureLimit.denominator;
        if (period.housingTable == nullptr && limit != static_cast<Amount>(Trunc(limit))) {
            periods.push_back(index);
        }
    }
    return periods;
}

Step RandomOrdersStep(QRandomGenerator& random) {
    const auto pick = [&](const auto& list) {
        return list[random.bounded(static_cast<int>(std::size(list)))];
    };
    const int roll = random.bounded(100);
    if (roll < 30) {
        // Deleting as often as rows come, so that the table stays a screenful.
        static const int keys[] = {
            kOrdersTab,    kOrdersTab,    kOrdersBacktab, kOrdersEnter,
            kOrdersSpace,  kOrdersInsert, kOrdersDelete,  kOrdersDelete,
            kOrdersDelete, kOrdersDelete, kOrdersDelete,  kOrdersUndo,
            kOrdersUndo,   kOrdersUndo,   kOrdersRedo,    kOrdersRedoWithShift};
        return {Kind::OrdersKey, {}, pick(keys)};
    }
    if (roll < 80) {
        const OrdersModel::Column column = pick(kTypedColumns);
        QString text;
        switch (column) {
        case OrdersModel::Creditor:
            text = pick(kCreditors);
            break;
        case OrdersModel::Kind:
            text = pick(kKindLetters);
            break;
        case OrdersModel::Delivered:
            text = pick(kDates);
            break;
        case OrdersModel::Owed:
            text = random.bounded(8) == 0 ? QString() : pick(kOwedTexts);
            break;
        default:
            text = random.bounded(8) == 0 ? QString() : pick(kCurrentTexts);
        }
        // Mostly Tab or Enter.
        static const int ends[] = {OrdersModel::EndTab, OrdersModel::EndTab, OrdersModel::EndEnter,
                                   OrdersModel::EndBacktab, OrdersModel::EndEscape};
        return {Kind::OrdersCell, text, random.bounded(8), kColumnCaptions[column], pick(ends)};
    }
    if (roll < 92) {
        QStringList lines;
        if (random.bounded(6) == 0) {
            lines << kCaptionLine;
        }
        for (int line = random.bounded(1, 3); line > 0; --line) {
            lines << pick(kPastedLines);
        }
        if (random.bounded(6) == 0) {
            lines << QString();
        }
        return {Kind::OrdersPaste, lines.join(random.bounded(4) == 0 ? "\r\n" : "\n")};
    }
    // Mostly by the mouse: a mnemonic clicks the box only after a moment.
    return {Kind::OrdersTick,
            {},
            random.bounded(static_cast<int>(OrdersModel::BoxCount)),
            {},
            random.bounded(8) == 0 ? 1 : 0};
}
} // namespace

// A person stays a while in the window they work in: `inOrders` says where the last step was.
Step RandomStep(QRandomGenerator& random, const QStringList& clickable, bool& inOrders) {
    const auto pick = [&](const auto& list) {
        return list[random.bounded(static_cast<int>(std::size(list)))];
    };
    static const std::vector<int> halersLimits = PeriodsWithHalersInTheLimit();
    inOrders = inOrders && random.bounded(5) != 0;
    if (inOrders) {
        return RandomOrdersStep(random);
    }
    const int roll = random.bounded(100);
    if (roll < 24) {
        return {Kind::Type, pick(kTyped)};
    }
    if (roll < 30) {
        return {Kind::Keypad, pick(kKeypad)};
    }
    if (roll < 38) {
        // Tab, Shift+Tab and Enter more often than the rest.
        const int key = random.bounded(kKeyCount + 6);
        return {Kind::Key, {}, key < kKeyCount ? key : kTab + (key - kKeyCount) % 3};
    }
    if (roll < 50) {
        static const int focusKeys[] = {kTab, kBacktab, kEnter, kBackspace, kSpace};
        return {Kind::Key, {}, pick(focusKeys)};
    }
    if (roll < 54) {
        return {Kind::Paste, pick(kPasted)};
    }
    if (roll < 60) {
        const int action = random.bounded(static_cast<int>(std::size(kActions)));
        const QString copied = action == 4 ? pick(kPasted) : QString();
        QString field;
        do {
            field = pick(clickable);
        } while (!field.startsWith('E'));
        return {Kind::Menu, copied, action, field};
    }
    if (roll < 74) {
        // Now and then the button that opens the orders window.
        return {Kind::Click, {}, 0, random.bounded(40) == 0 ? "BOrders" : pick(clickable)};
    }
    if (roll < 78) {
        // Half of the picks are 2023 and 2024, where the limit has hallers.
        return {Kind::PeriodByMouse,
                {},
                random.bounded(2) == 0 ? pick(halersLimits)
                                       : random.bounded(WindowModel::PeriodCount())};
    }
    if (roll < 80) {
        return {Kind::PeriodByKey, {}, random.bounded(static_cast<int>(kPeriodKeyCount))};
    }
    if (roll < 88) {
        static const char* const inputs[] = {"ENetEarnings", "ENetEarnings", "ENetEarnings",
                                             "EPriorityClaimAmount", "ENoPriorityClaimAmount"};
        const QString target = pick(inputs);
        return {Kind::Amount, target == "ENetEarnings" ? pick(kWages) : pick(kClaimTotals),
                random.bounded(3) == 0 ? 1 : 0, target};
    }
    inOrders = true;
    if (roll < 89 && random.bounded(3) == 0) {
        return {Kind::OpenOrders, {}};
    }
    return RandomOrdersStep(random);
}
} // namespace walk
