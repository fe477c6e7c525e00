#include "WalkSteps.h"

#include "WindowModel.h"

#include <QDate>
#include <QRegularExpression>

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

// Spreadsheet text drawn at random, in every form the paste reads and with broken cells: few
// creditors and days, so that a paste often meets an order already listed.
const QString kSheetCreditors[] = {
    "Banka", "Úřad", "Dítě", " Syn ", "Obchod \"U lípy\"", "Banka\nPraha", "Leasing\ta.s."};
const QString kSheetKinds[] = {"výživné",
                               "vyzivne",
                               "VÝŽIVNÉ",
                               "přednostní",
                               "Přednostní pohledávka",
                               "daň",
                               "dan",
                               "pojistné",
                               "nepřednostní",
                               "neprednostni",
                               "běžná",
                               "ostatní",
                               "OSTATNÍ POHLEDÁVKA",
                               "jiný"};
const QString kSheetDays[] = {"d. M. yyyy", "d.M.yyyy", "dd.MM.yyyy", "yyyy-MM-dd",
                              "d.\u00A0M.\u00A0yyyy"};
const QString kBrokenDays[] = {"32. 1. 2025", "2025-02-30", "leden", "1/2/2025"};
const QString kThousands[] = {"", " ", "\u00A0", "\u202F"};
const QString kCurrencies[] = {"", "", " Kč", "\u00A0Kč", "Kč", " CZK", " czk"};
const QString kBrokenAmounts[] = {"12.345", "-500", "abc", "", "1,234.5", "EUR"};

QString SheetAmount(QRandomGenerator& random, const auto& pick) {
    if (random.bounded(10) == 0) {
        return pick(kBrokenAmounts);
    }
    static const int wholes[] = {0, 5, 1234, 12345, 100000, 2500};
    QString whole = QString::number(pick(wholes));
    const QString apart = pick(kThousands);
    for (qsizetype at = whole.size() - 3; at > 0 && !apart.isEmpty(); at -= 3) {
        whole.insert(at, apart);
    }
    static const QString decimals[] = {"", "", ",50", ",5", ".50", ".5"};
    return whole + pick(decimals) + pick(kCurrencies);
}

QString SheetDay(QRandomGenerator& random, const auto& pick) {
    if (random.bounded(12) == 0) {
        return pick(kBrokenDays);
    }
    return QDate(2025, random.bounded(1, 3), random.bounded(1, 4)).toString(pick(kSheetDays));
}

// A cell as a spreadsheet writes it: quoted where it holds a tab, a line break or a quote, and
// now and then where it need not be.
QString SheetCell(const QString& text, QRandomGenerator& random) {
    static const QRegularExpression needs(QStringLiteral("[\\t\\r\\n\"]"));
    if (!text.contains(needs) && random.bounded(8) != 0) {
        return text;
    }
    return u'"' + QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

QString SheetRow(QRandomGenerator& random, const auto& pick) {
    const QString kind = pick(kSheetKinds);
    QStringList cells = {SheetCell(pick(kSheetCreditors), random), kind, SheetDay(random, pick),
                         SheetAmount(random, pick)};
    // Current maintenance mostly with maintenance; with another kind, a broken row.
    const int roll = random.bounded(6);
    if (roll < 2) {
        cells << (kind.startsWith(u'v', Qt::CaseInsensitive) || roll == 0
                      ? SheetAmount(random, pick)
                      : QString());
    }
    if (random.bounded(20) == 0) {
        random.bounded(2) == 0 ? cells.removeLast() : cells.append(QStringLiteral("poznámka"));
    }
    return cells.join(u'\t');
}

QString SheetCaptions(QRandomGenerator& random) {
    QStringList captions = {"Věřitel", "Druh", "Doručeno", "Dluží", "Běžné výživné"};
    if (random.bounded(2) == 0) {
        captions.removeLast();
    }
    for (QString& caption : captions) {
        const int roll = random.bounded(4);
        caption = roll == 0 ? caption.toUpper() : roll == 1 ? caption.toLower() : caption;
        if (random.bounded(3) == 0) {
            caption = u' ' + caption + u' ';
        }
    }
    return captions.join(u'\t');
}

QString RandomSheetText(QRandomGenerator& random, const auto& pick) {
    QStringList rows;
    if (random.bounded(3) == 0) {
        rows << SheetCaptions(random);
    }
    for (int row = random.bounded(1, 4); row > 0; --row) {
        rows << SheetRow(random, pick);
    }
    const QString end = random.bounded(2) == 0 ? QStringLiteral("\r\n") : QStringLiteral("\n");
    return rows.join(end) + (random.bounded(2) == 0 ? end : QString());
}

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
            kOrdersTab,           kOrdersTab,    kOrdersBacktab, kOrdersEnter,  kOrdersSpace,
            kOrdersInsert,        kOrdersDelete, kOrdersDelete,  kOrdersDelete, kOrdersDelete,
            kOrdersDelete,        kOrdersUndo,   kOrdersUndo,    kOrdersUndo,   kOrdersRedo,
            kOrdersRedoWithShift, kOrdersCopy};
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
        // Mostly Tab or Enter; now and then a copy of what is being typed.
        static const int ends[] = {OrdersModel::EndTab,    OrdersModel::EndTab,
                                   OrdersModel::EndEnter,  OrdersModel::EndBacktab,
                                   OrdersModel::EndEscape, OrdersModel::EndCopy};
        return {Kind::OrdersCell, text, random.bounded(8), kColumnCaptions[column], pick(ends)};
    }
    if (roll < 92) {
        return {Kind::OrdersPaste, RandomSheetText(random, pick)};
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
