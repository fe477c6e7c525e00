#include "UiTestSupport.h"
#include "WindowModel.h"
#include "WindowTestSupport.h"
#include "XKeyboard.h"

#include "Conversions.h"
#include "FormOrders.h"
#include "Program.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QMenu>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <optional>
#include <vector>

// Seeded random walks through the whole window and the orders window it opens, as a person's
// keys and clicks, checked after every step against the model of both: the focus, every field's
// text, stored number, cursor and selection, the boxes and lists, every row of orders with its
// place, deduction and what it still owes, the split's figures and rules, and the error boxes
// with their texts.
namespace {
using OrdersModel = OrdersWindowModel;

enum class Kind {
    Type,
    Keypad,
    Key,
    Paste,
    Menu,
    Click,
    PeriodByMouse,
    PeriodByKey,
    // A whole amount into an input: a click, Shift+Home, the amount typed or pasted, Enter.
    Amount,
    // Alt+V in the main window.
    OpenOrders,
    // The steps in the orders window; the first of them opens it. A key to its focus; a click
    // into a cell (its row counted round the rows there are), then what is typed there and the
    // key that ends the edit; lines pasted into the table; one of the three boxes ticked.
    OrdersKey,
    OrdersCell,
    OrdersPaste,
    OrdersTick
};

enum OrdersKey {
    kOrdersTab,
    kOrdersBacktab,
    kOrdersEnter,
    kOrdersSpace,
    kOrdersInsert,
    kOrdersDelete,
    kOrdersKeyCount
};
const char* const kOrdersKeyNames[] = {"Tab", "Shift+Tab", "Enter", "Space", "Insert", "Delete"};
const char* const kEndKeyNames[] = {"Tab", "Shift+Tab", "Enter", "Escape"};
// The columns a person types into, by their captions.
const OrdersModel::Column kTypedColumns[] = {OrdersModel::Creditor, OrdersModel::Kind,
                                             OrdersModel::Delivered, OrdersModel::Owed,
                                             OrdersModel::Current};
const char* const kColumnCaptions[] = {"Pořadí", "Věřitel",       "Druh",   "Doručeno",
                                       "Dluží",  "Běžné výživné", "Srazit", "Zbývá"};
const char* const kBoxMnemonics[] = {"Alt+O", "Alt+D", "Alt+P"};

enum Key {
    kBackspace,
    kDelete,
    kHome,
    kEnd,
    kSelectToStart,
    kTab,
    kBacktab,
    kEnter,
    kSpace,
    kCopyShortcut,
    kCutShortcut,
    // The usual Ctrl+letter shortcuts type control characters, which the fields discard.
    kControlC,
    kControlV,
    kControlX,
    kControlZ,
    kControlA,
    kKeyCount
};

enum PeriodKey { kPeriodUp, kPeriodDown, kPeriodHome, kPeriodEnd, kPeriodKeyCount };

struct Step {
    Kind kind;
    // The characters typed, or copied from elsewhere before a paste (a null text pastes what
    // the clipboard holds).
    QString text;
    // The key, the menu action or the period.
    int number = 0;
    // The control clicked, the field whose menu is used or which takes an amount, or the
    // column of a cell.
    QString target = {};
    // How a cell's edit ends, or whether a box is ticked by its mnemonic.
    int extra = 0;
};

// A pasted text on one line, as a step is printed.
QString Escaped(const QString& text) {
    return QString(text)
        .replace("\\", "\\\\")
        .replace("\t", "\\t")
        .replace("\n", "\\n")
        .replace("\r", "\\r");
}

QString Unescaped(const QString& text) {
    QString plain;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == u'\\' && at + 1 < text.size()) {
            const QChar next = text[++at];
            plain += next == u't'   ? QChar(u'\t')
                     : next == u'n' ? QChar(u'\n')
                     : next == u'r' ? QChar(u'\r')
                                    : next;
        } else {
            plain += text[at];
        }
    }
    return plain;
}

// The menu's actions by their names in Qt's own (translated) menu.
const char* const kActions[] = {"&Undo",  "&Redo",  "Cu&t",      "&Copy",
                                "&Paste", "Delete", "Select All"};
const char* const kModelActions[] = {"Undo",  "Redo",   "Cut",       "Copy",
                                     "Paste", "Delete", "Select All"};

const char* const kKeyNames[] = {"Backspace",  "Delete",      "Home",         "End",
                                 "Shift+Home", "Tab",         "Shift+Tab",    "Enter",
                                 "Space",      "Ctrl+Insert", "Shift+Delete", "Ctrl+C",
                                 "Ctrl+V",     "Ctrl+X",      "Ctrl+Z",       "Ctrl+A"};
const char* const kPeriodKeyNames[] = {"Up", "Down", "Home", "End"};

QString Describe(const Step& step) {
    switch (step.kind) {
    case Kind::Type:
        return QStringLiteral("type \"%1\"").arg(step.text);
    case Kind::Keypad:
        return QStringLiteral("keypad \"%1\"").arg(step.text == "\r" ? "Enter" : step.text);
    case Kind::Key:
        return QStringLiteral("key %1").arg(kKeyNames[step.number]);
    case Kind::Paste:
        return step.text.isNull()
                   ? QStringLiteral("Shift+Insert")
                   : QStringLiteral("copy \"%1\" elsewhere, Shift+Insert").arg(step.text);
    case Kind::Menu:
        return (step.text.isNull() ? QString()
                                   : QStringLiteral("copy \"%1\" elsewhere, ").arg(step.text)) +
               QStringLiteral("menu of %1: %2").arg(step.target, kModelActions[step.number]);
    case Kind::Click:
        return QStringLiteral("click %1").arg(step.target);
    case Kind::PeriodByMouse:
        return QStringLiteral("pick period \"%1\" with the mouse")
            .arg(QString::fromUtf8(WindowModel::PeriodAt(step.number).label));
    case Kind::PeriodByKey:
        return QStringLiteral("Alt+O, %1").arg(kPeriodKeyNames[step.number]);
    case Kind::Amount:
        return QStringLiteral("%1 \"%2\" into %3")
            .arg(step.number == 0 ? "enter" : "paste", step.text, step.target);
    case Kind::OpenOrders:
        return QStringLiteral("Alt+V");
    case Kind::OrdersKey:
        return QStringLiteral("orders: key %1").arg(kOrdersKeyNames[step.number]);
    case Kind::OrdersCell:
        return QStringLiteral("orders: row %1, %2: %3, %4")
            .arg(step.number + 1)
            .arg(step.target,
                 step.text.isEmpty() ? QStringLiteral("F2, Backspace")
                                     : QStringLiteral("type \"%1\"").arg(step.text),
                 kEndKeyNames[step.extra]);
    case Kind::OrdersPaste:
        return QStringLiteral("orders: copy \"%1\" elsewhere, Alt+E, Ctrl+V")
            .arg(Escaped(step.text));
    case Kind::OrdersTick:
        return step.extra != 0 ? QStringLiteral("orders: %1").arg(kBoxMnemonics[step.number])
                               : QStringLiteral("orders: click %1")
                                     .arg(OrdersModel::BoxName(OrdersModel::Box(step.number)));
    }
    return {};
}

template <typename Names> int IndexOf(const Names& names, const QString& name) {
    const auto found = std::find_if(std::begin(names), std::end(names),
                                    [&](const char* candidate) { return name == candidate; });
    return found == std::end(names) ? -1 : static_cast<int>(found - std::begin(names));
}

int PeriodNamed(const QString& label) {
    for (int index = 0; index < WindowModel::PeriodCount(); ++index) {
        if (label == QString::fromUtf8(WindowModel::PeriodAt(index).label)) {
            return index;
        }
    }
    return -1;
}

std::optional<Step> ParseOrdersStep(const QString& line) {
    static const QRegularExpression cell(
        QStringLiteral("^row (\\d+), (.+?): (F2, Backspace|type \"(.*)\"), (.+)$"));
    static const QRegularExpression pasted(
        QStringLiteral("^copy \"(.*)\" elsewhere, Alt\\+E, Ctrl\\+V$"));
    if (line.startsWith("key ") && IndexOf(kOrdersKeyNames, line.mid(4)) >= 0) {
        return Step{Kind::OrdersKey, {}, IndexOf(kOrdersKeyNames, line.mid(4))};
    }
    if (const auto match = cell.match(line); match.hasMatch()) {
        const int end = IndexOf(kEndKeyNames, match.captured(5));
        if (IndexOf(kColumnCaptions, match.captured(2)) < 0 || end < 0) {
            return std::nullopt;
        }
        return Step{Kind::OrdersCell, match.captured(4), match.captured(1).toInt() - 1,
                    match.captured(2), end};
    }
    if (const auto match = pasted.match(line); match.hasMatch()) {
        return Step{Kind::OrdersPaste, Unescaped(match.captured(1))};
    }
    if (IndexOf(kBoxMnemonics, line) >= 0) {
        return Step{Kind::OrdersTick, {}, IndexOf(kBoxMnemonics, line), {}, 1};
    }
    for (int box = 0; box < OrdersModel::BoxCount; ++box) {
        if (line == QStringLiteral("click ") + OrdersModel::BoxName(OrdersModel::Box(box))) {
            return Step{Kind::OrdersTick, {}, box};
        }
    }
    return std::nullopt;
}

// A step as Describe wrote it, so that a failing sequence the walk printed can be kept as it is.
std::optional<Step> Parse(const QString& line) {
    if (line.startsWith("orders: ")) {
        return ParseOrdersStep(line.mid(8));
    }
    if (line == "Alt+V") {
        return Step{Kind::OpenOrders, {}};
    }
    static const QRegularExpression amount(QStringLiteral("^(enter|paste) \"(.*)\" into (\\w+)$"));
    if (const auto match = amount.match(line); match.hasMatch()) {
        return Step{Kind::Amount, match.captured(2), match.captured(1) == "paste" ? 1 : 0,
                    match.captured(3)};
    }
    static const QRegularExpression copied(QStringLiteral("^copy \"(.*)\" elsewhere, (.*)$"));
    if (const auto match = copied.match(line); match.hasMatch()) {
        auto step = Parse(match.captured(2));
        if (step && (step->kind == Kind::Paste || step->kind == Kind::Menu)) {
            step->text = match.captured(1);
            return step;
        }
        return std::nullopt;
    }
    static const QRegularExpression pattern(
        QStringLiteral("^(type|keypad|key|menu of|click|pick period|Alt\\+O,) \"?(.*?)\"?(: (.*)| "
                       "with the mouse)?$"));
    const auto match = pattern.match(line);
    if (line == "Shift+Insert") {
        return Step{Kind::Paste, {}};
    }
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const QString verb = match.captured(1);
    const QString argument = match.captured(2);
    std::optional<Step> step;
    if (verb == "type") {
        step = Step{Kind::Type, argument};
    } else if (verb == "keypad") {
        step = Step{Kind::Keypad, argument == "Enter" ? QStringLiteral("\r") : argument};
    } else if (verb == "key" && IndexOf(kKeyNames, argument) >= 0) {
        step = Step{Kind::Key, {}, IndexOf(kKeyNames, argument)};
    } else if (verb == "menu of" && IndexOf(kModelActions, match.captured(4)) >= 0) {
        step = Step{Kind::Menu, {}, IndexOf(kModelActions, match.captured(4)), argument};
    } else if (verb == "click") {
        step = Step{Kind::Click, {}, 0, argument};
    } else if (verb == "pick period" && PeriodNamed(argument) >= 0) {
        step = Step{Kind::PeriodByMouse, {}, PeriodNamed(argument)};
    } else if (verb == "Alt+O," && IndexOf(kPeriodKeyNames, argument) >= 0) {
        step = Step{Kind::PeriodByKey, {}, IndexOf(kPeriodKeyNames, argument)};
    }
    return step;
}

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
        static const int keys[] = {kOrdersTab,    kOrdersTab,    kOrdersBacktab, kOrdersEnter,
                                   kOrdersSpace,  kOrdersInsert, kOrdersDelete,  kOrdersDelete,
                                   kOrdersDelete, kOrdersDelete, kOrdersDelete};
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

// One key as Qt Test sends it and as the X keyboard names it.
struct Stroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    QString keysym;
};

Stroke CharacterStroke(QChar character) {
    if (character.isDigit()) {
        return {Qt::Key(Qt::Key_0 + character.digitValue()), {}, character, character};
    }
    switch (character.toLatin1()) {
    case ',':
        return {Qt::Key_Comma, {}, ",", "comma"};
    case '.':
        return {Qt::Key_Period, {}, ".", "period"};
    case '-':
        return {Qt::Key_Minus, {}, "-", "minus"};
    case '+':
        return {Qt::Key_Plus, {}, "+", "plus"};
    case ' ':
        return {Qt::Key_Space, {}, " ", "space"};
    default:
        // Capitals with Shift, as the keyboard types them.
        return {Qt::Key(character.toUpper().unicode()),
                character.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, character, character};
    }
}

Stroke KeypadStroke(const QString& key) {
    if (key == "\r") {
        return {Qt::Key_Enter, Qt::KeypadModifier, "\r", "KP_Enter"};
    }
    if (key == ".") {
        return {Qt::Key_Period, Qt::KeypadModifier, ".", "KP_Decimal"};
    }
    return {Qt::Key(Qt::Key_0 + key.toInt()), Qt::KeypadModifier, key, "KP_" + key};
}

Stroke KeyStroke(int key) {
    const auto control = [](Qt::Key letter, char keysym) {
        return Stroke{letter, Qt::ControlModifier, QChar(letter - Qt::Key_A + 1),
                      QStringLiteral("ctrl+") + QLatin1Char(keysym)};
    };
    switch (key) {
    case kBackspace:
        return {Qt::Key_Backspace, {}, "\b", "BackSpace"};
    case kDelete:
        return {Qt::Key_Delete, {}, {}, "Delete"};
    case kHome:
        return {Qt::Key_Home, {}, {}, "Home"};
    case kEnd:
        return {Qt::Key_End, {}, {}, "End"};
    case kSelectToStart:
        return {Qt::Key_Home, Qt::ShiftModifier, {}, "shift+Home"};
    case kTab:
        return {Qt::Key_Tab, {}, {}, "Tab"};
    case kBacktab:
        return {Qt::Key_Backtab, Qt::ShiftModifier, {}, "shift+Tab"};
    case kEnter:
        return {Qt::Key_Return, {}, "\r", "Return"};
    case kSpace:
        return {Qt::Key_Space, {}, " ", "space"};
    case kCopyShortcut:
        return {Qt::Key_Insert, Qt::ControlModifier, {}, "ctrl+Insert"};
    case kCutShortcut:
        return {Qt::Key_Delete, Qt::ShiftModifier, {}, "shift+Delete"};
    case kControlC:
        return control(Qt::Key_C, 'c');
    case kControlV:
        return control(Qt::Key_V, 'v');
    case kControlX:
        return control(Qt::Key_X, 'x');
    case kControlZ:
        return control(Qt::Key_Z, 'z');
    default:
        return control(Qt::Key_A, 'a');
    }
}

const Stroke kPasteStroke{Qt::Key_Insert, Qt::ShiftModifier, {}, "shift+Insert"};
const Stroke kOrdersShortcut{Qt::Key_V, Qt::AltModifier, {}, "alt+v"};
const Stroke kTableShortcut{Qt::Key_E, Qt::AltModifier, {}, "alt+e"};
const Stroke kPasteLines{Qt::Key_V, Qt::ControlModifier, QChar(22), "ctrl+v"};
const Stroke kEditKey{Qt::Key_F2, {}, {}, "F2"};
const Stroke kBoxStrokes[] = {{Qt::Key_O, Qt::AltModifier, {}, "alt+o"},
                              {Qt::Key_D, Qt::AltModifier, {}, "alt+d"},
                              {Qt::Key_P, Qt::AltModifier, {}, "alt+p"}};
const Stroke kOrdersStrokes[] = {
    {Qt::Key_Tab, {}, {}, "Tab"},         {Qt::Key_Backtab, Qt::ShiftModifier, {}, "shift+Tab"},
    {Qt::Key_Return, {}, "\r", "Return"}, {Qt::Key_Space, {}, " ", "space"},
    {Qt::Key_Insert, {}, {}, "Insert"},   {Qt::Key_Delete, {}, {}, "Delete"}};
const Stroke kEndStrokes[] = {{Qt::Key_Tab, {}, {}, "Tab"},
                              {Qt::Key_Backtab, Qt::ShiftModifier, {}, "shift+Tab"},
                              {Qt::Key_Return, {}, "\r", "Return"},
                              {Qt::Key_Escape, {}, {}, "Escape"}};
const Stroke kPeriodShortcut{Qt::Key_O, Qt::AltModifier, {}, "alt+o"};
const Stroke kEscape{Qt::Key_Escape, {}, {}, "Escape"};
const Stroke kPeriodStrokes[] = {{Qt::Key_Up, {}, {}, "Up"},
                                 {Qt::Key_Down, {}, {}, "Down"},
                                 {Qt::Key_Home, {}, {}, "Home"},
                                 {Qt::Key_End, {}, {}, "End"}};

void ApplyKey(WindowModel& model, int key) {
    switch (key) {
    case kBackspace:
        return model.Backspace();
    case kDelete:
        return model.Delete();
    case kHome:
        return model.Home();
    case kEnd:
        return model.End();
    case kSelectToStart:
        return model.SelectToStart();
    case kTab:
        return model.Tab();
    case kBacktab:
        return model.Backtab();
    case kEnter:
        return model.Enter();
    case kSpace:
        return model.Space();
    case kCopyShortcut:
        return model.Copy();
    case kCutShortcut:
        return model.Cut();
    default:
        return;
    }
}

void ApplyKeypad(WindowModel& model, const QString& key) {
    if (key == "\r") {
        model.Enter();
    } else if (key == ".") {
        model.KeypadDecimal();
    } else {
        model.Type(key.front());
    }
}

void ApplyPeriodKey(WindowModel& model, int key) {
    model.PeriodShortcut();
    switch (key) {
    case kPeriodUp:
        return model.PeriodUp();
    case kPeriodDown:
        return model.PeriodDown();
    case kPeriodHome:
        return model.Home();
    default:
        return model.PeriodEnd();
    }
}

// The error box is closed in each of the ways a person would, in turn: a click on OK, or
// Enter, Space or Escape to the button that has the focus.
void CloseBoxInTurn(QMessageBox& box, int turn) {
    QWidget* focused = box.focusWidget() ? box.focusWidget() : &box;
    switch (turn % 4) {
    case 0:
        QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
        break;
    case 1:
        QTest::keyClick(focused, Qt::Key_Return);
        break;
    case 2:
        QTest::keyClick(focused, Qt::Key_Space);
        break;
    default:
        QTest::keyClick(focused, Qt::Key_Escape);
    }
}

// Waits for a condition that the events already posted may bring about at once, without the
// pause of a wait that finds it false.
template <typename Condition> bool SoonTrue(Condition condition) {
    if (condition()) {
        return true;
    }
    QCoreApplication::processEvents();
    return condition() || QTest::qWaitFor(condition);
}

// Waits for what a step's events bring about; the comparison after the step tells if they
// never came.
template <typename Condition> void WaitUntil(Condition condition) {
    constexpr int kTimeoutMs = 5000;
    if (!QTest::qWaitFor(condition, kTimeoutMs)) {
        qWarning("waited %d ms in vain", kTimeoutMs);
    }
}

int AnchorOf(const QLineEdit& field) {
    if (!field.hasSelectedText()) {
        return field.cursorPosition();
    }
    const int start = field.selectionStart();
    return field.cursorPosition() == start ? start + field.selectionLength() : start;
}

// One run from a freshly started window.
class Walk {
public:
    Walk()
        : m_boxes([this](QMessageBox& box) { CloseBoxInTurn(box, m_boxTurn++); }),
          m_window(StartWindow()), m_model(kDayIn2008) {
        QGuiApplication::clipboard()->setText(QString());
    }

    // The first difference from the model after the step, if any.
    std::optional<QString> Perform(const Step& step);
    std::optional<QString> Compare();

private:
    std::optional<QString> PerformInOrders(const Step& step);
    void CompareOrders(QStringList& differences);
    // A person types in one window at a time: the keyboard goes to the main window first, or to
    // the orders window, which the first step in it opens.
    bool ToMainWindow();
    bool ToOrdersWindow();
    bool OpenOrders(const std::function<void()>& open);
    QWidget* ActiveWindow() const;
    TFormOrders* OrdersWindow() const { return m_window->findChild<TFormOrders*>(); }
    QString ExpectedFocus();
    bool Press(const std::vector<Stroke>& strokes);
    bool PressOne(const Stroke& stroke);
    // Keys that raise no box, as one run of the X keyboard.
    bool PressTogether(const std::vector<Stroke>& strokes);
    std::optional<QString> OpenMenuAndAct(const Step& step);
    void PickPeriodWithMouse(int index);
    void CloseOpenList();
    void ActivateAfterPopup();
    TNumberEdit* FieldWidget(const char* name) const {
        return qobject_cast<TNumberEdit*>(Control(*m_window, name));
    }
    bool Settled();

    int m_boxTurn = 0;
    bool m_popupClosed = false;
    ui::ModalBoxWatcher m_boxes;
    std::unique_ptr<TFormMain> m_window;
    WindowModel m_model;
    std::size_t m_boxesCompared = 0;
};

// On X the window manager hands the keyboard over. Until a key sent through the X server
// arrives in the window, a request still on its way (the one after an error box) may take the
// keyboard elsewhere again; where the keys arrive but Qt takes the window for inactive, the
// next request starts afresh.
bool Activate(QWidget* window) {
    bool keyboardThere = xkeys::OnXServer() && xkeys::KeyboardWindow() == window;
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (xkeys::OnXServer()) {
            xkeys::RequestActivation(*window, keyboardThere);
        } else {
            window->activateWindow();
        }
        const bool active = SoonTrue([window] {
            return QApplication::activeWindow() == window && ui::Focused() &&
                   ui::Focused()->window() == window;
        });
        keyboardThere = xkeys::OnXServer() && xkeys::KeyboardWindow() == window;
        if (active && (!xkeys::OnXServer() || keyboardThere)) {
            return true;
        }
    }
    return false;
}

QWidget* Walk::ActiveWindow() const {
    if (m_model.OrdersActive()) {
        return OrdersWindow();
    }
    return m_window.get();
}

QString Walk::ExpectedFocus() {
    OrdersWindowModel* orders = m_model.Orders();
    return m_model.OrdersActive() && orders ? orders->Focus() : m_model.Focus();
}

bool Walk::ToMainWindow() {
    if (!m_model.OrdersActive()) {
        return true;
    }
    m_model.ActivateMain();
    return Activate(m_window.get());
}

// Alt+V and BOrders click the button after a moment; the window then takes the keyboard.
bool Walk::OpenOrders(const std::function<void()>& open) {
    if (!ToMainWindow()) {
        return false;
    }
    const bool first = OrdersWindow() == nullptr;
    open();
    m_model.OpenOrders();
    const bool shown = SoonTrue([this] {
        TFormOrders* orders = OrdersWindow();
        return orders && QApplication::activeWindow() == orders && ui::Focused() &&
               ui::Focused()->window() == orders;
    });
    // A person puts it beside the main window, where the period list, which the walk picks from
    // by moving the pointer, opens clear of it.
    if (shown && first) {
        OrdersWindow()->move(m_window->frameGeometry().topRight() + QPoint(20, 0));
    }
    return shown && (!xkeys::OnXServer() || xkeys::KeyboardWindow() == OrdersWindow() ||
                     Activate(OrdersWindow()));
}

bool Walk::ToOrdersWindow() {
    if (!m_model.Orders()) {
        return OpenOrders([this] { Press({kOrdersShortcut}); });
    }
    if (m_model.OrdersActive()) {
        return true;
    }
    m_model.ActivateOrders();
    return Activate(OrdersWindow());
}

// One key at a time: a person waits for a box that a key raised and closes it before the next.
bool Walk::Press(const std::vector<Stroke>& strokes) {
    for (const Stroke& stroke : strokes) {
        if (!PressOne(stroke)) {
            return false;
        }
    }
    return true;
}

bool Walk::PressOne(const Stroke& stroke) {
    if (!xkeys::OnXServer()) {
        // A closed box gives the focus back.
        if (!QTest::qWaitFor([] { return ui::Focused(); })) {
            return false;
        }
        ui::Press(stroke.key, stroke.modifiers, stroke.text);
        return true;
    }
    return PressTogether({stroke});
}

bool Walk::PressTogether(const std::vector<Stroke>& strokes) {
    if (!xkeys::OnXServer()) {
        return Press(strokes);
    }
    if (strokes.empty()) {
        return true;
    }
    // Keys go to the window that has the X keyboard: after an error box, the window again.
    if (!SoonTrue([this] { return QApplication::activeWindow() == ActiveWindow(); })) {
        return false;
    }
    QStringList keysyms;
    for (const Stroke& stroke : strokes) {
        keysyms << stroke.keysym;
    }
    const std::size_t boxesBefore = m_boxes.Seen().size();
    return xkeys::Press(keysyms, [&] { return m_boxes.Seen().size() != boxesBefore; });
}

std::optional<QString> Walk::Perform(const Step& step) {
    // A person acts on the window as it was last painted: a field scrolls its text there.
    QCoreApplication::processEvents();
    if (step.kind >= Kind::OrdersKey) {
        return PerformInOrders(step);
    }
    if (!ToMainWindow()) {
        return QStringLiteral("the main window did not take the keyboard");
    }
    std::vector<Stroke> strokes;
    switch (step.kind) {
    case Kind::Type:
        // Typing raises no box: the keys go together.
        for (const QChar character : step.text) {
            strokes.push_back(CharacterStroke(character));
            m_model.Type(character);
        }
        if (!PressTogether(strokes)) {
            return QStringLiteral("the keys did not arrive");
        }
        strokes.clear();
        break;
    case Kind::Keypad:
        strokes.push_back(KeypadStroke(step.text));
        ApplyKeypad(m_model, step.text);
        break;
    case Kind::Key:
        strokes.push_back(KeyStroke(step.number));
        ApplyKey(m_model, step.number);
        break;
    case Kind::Paste:
        if (!step.text.isNull()) {
            QGuiApplication::clipboard()->setText(step.text);
            m_model.SetClipboard(step.text);
        }
        strokes.push_back(kPasteStroke);
        m_model.Paste();
        break;
    case Kind::Menu:
        if (auto difference = OpenMenuAndAct(step)) {
            return difference;
        }
        break;
    case Kind::Click: {
        QWidget* control = Control(*m_window, step.target.toLatin1().constData());
        if (step.target == "BOrders") {
            if (!OpenOrders([control] { QTest::mouseClick(control, Qt::LeftButton); })) {
                return QStringLiteral("BOrders opened no orders window");
            }
            break;
        }
        // At the right end of a field, where its right-aligned text ends.
        const QPoint at = qobject_cast<QLineEdit*>(control)
                              ? QPoint(control->width() - 1, control->height() / 2)
                              : control->rect().center();
        QTest::mouseClick(control, Qt::LeftButton, {}, at);
        m_model.Click(step.target);
        auto* field = qobject_cast<QLineEdit*>(control);
        if (field && field->hasFocus() && !m_model.PressPutCursorAt(field->cursorPosition())) {
            return QStringLiteral("the click put the cursor at %1").arg(field->cursorPosition());
        }
        break;
    }
    case Kind::PeriodByMouse:
        PickPeriodWithMouse(step.number);
        m_model.ChoosePeriod(step.number);
        break;
    case Kind::PeriodByKey:
        strokes = {kPeriodShortcut, kPeriodStrokes[step.number]};
        ApplyPeriodKey(m_model, step.number);
        break;
    case Kind::Amount: {
        // The click checked first, then the keys together: only Enter, the last, can raise a box.
        if (auto difference = Perform({Kind::Click, {}, 0, step.target})) {
            return QStringLiteral("the click: %1").arg(*difference);
        }
        strokes.push_back(KeyStroke(kSelectToStart));
        ApplyKey(m_model, kSelectToStart);
        if (step.number == 0) {
            for (const QChar character : step.text) {
                strokes.push_back(CharacterStroke(character));
                m_model.Type(character);
            }
        } else {
            QGuiApplication::clipboard()->setText(step.text);
            m_model.SetClipboard(step.text);
            strokes.push_back(kPasteStroke);
            m_model.Paste();
        }
        strokes.push_back(KeyStroke(kEnter));
        ApplyKey(m_model, kEnter);
        if (!PressTogether(strokes)) {
            return QStringLiteral("the keys did not arrive");
        }
        strokes.clear();
        break;
    }
    case Kind::OpenOrders:
        if (!OpenOrders([this] { Press({kOrdersShortcut}); })) {
            return QStringLiteral("Alt+V opened no orders window");
        }
        break;
    default:
        break;
    }
    if (!strokes.empty() && !Press(strokes)) {
        return QStringLiteral("the keys did not arrive");
    }
    // Space opens the period list; Escape closes it again without a choice.
    CloseOpenList();
    return Compare();
}

std::optional<QString> Walk::PerformInOrders(const Step& step) {
    if (!ToOrdersWindow()) {
        return QStringLiteral("the orders window did not take the keyboard");
    }
    OrdersWindowModel& model = *m_model.Orders();
    TFormOrders& window = *OrdersWindow();
    std::vector<Stroke> strokes;
    switch (step.kind) {
    case Kind::OrdersKey:
        // Space on the table would start editing its cell: a person presses it on a box only.
        if (step.number == kOrdersSpace && model.Focus() == "TableOrders") {
            break;
        }
        strokes.push_back(kOrdersStrokes[step.number]);
        switch (step.number) {
        case kOrdersTab:
            model.Tab();
            break;
        case kOrdersBacktab:
            model.Backtab();
            break;
        case kOrdersEnter:
            model.Enter();
            break;
        case kOrdersSpace:
            model.Space();
            break;
        case kOrdersInsert:
            model.Insert();
            break;
        default:
            model.Delete();
        }
        break;
    case Kind::OrdersCell: {
        if (model.RowCount() == 0) {
            break;
        }
        const int row = step.number % model.RowCount();
        const int column = IndexOf(kColumnCaptions, step.target);
        TOrdersTable& table = *window.TableOrders;
        const QModelIndex cell = table.model()->index(row, column);
        table.scrollTo(cell);
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(cell).center());
        model.ClickCell(row, column);
        // What is typed into a cell that cannot be edited would look for a row instead.
        if (!model.Editable(row, column)) {
            break;
        }
        std::vector<Stroke> typed;
        if (step.text.isEmpty()) {
            typed = {kEditKey, KeyStroke(kBackspace)};
        }
        for (const QChar character : step.text) {
            typed.push_back(CharacterStroke(character));
        }
        // Only the last key can raise a box: the keys go together.
        typed.push_back(kEndStrokes[step.extra]);
        if (!PressTogether(typed)) {
            return QStringLiteral("the keys did not arrive");
        }
        model.EditCurrentCell(step.text, step.text.isEmpty(),
                              OrdersWindowModel::EndKey(step.extra));
        break;
    }
    case Kind::OrdersPaste:
        QGuiApplication::clipboard()->setText(step.text);
        m_model.SetClipboard(step.text);
        strokes = {kTableShortcut, kPasteLines};
        model.FocusTable();
        model.Paste(step.text);
        break;
    case Kind::OrdersTick: {
        const auto box = OrdersWindowModel::Box(step.number);
        if (step.extra != 0) {
            strokes.push_back(kBoxStrokes[box]);
            model.BoxMnemonic(box);
        } else {
            QTest::mouseClick(window.findChild<QWidget*>(OrdersWindowModel::BoxName(box)),
                              Qt::LeftButton);
            model.ClickBox(box);
        }
        break;
    }
    default:
        break;
    }
    if (!strokes.empty() && !Press(strokes)) {
        return QStringLiteral("the keys did not arrive");
    }
    return Compare();
}

void Walk::CloseOpenList() {
    auto* box = qobject_cast<QComboBox*>(Control(*m_window, "CBPeriod"));
    if (box->view()->isVisible()) {
        if (xkeys::OnXServer()) {
            xkeys::Press({kEscape.keysym});
        } else {
            QTest::keyClick(box->view(), Qt::Key_Escape);
        }
        WaitUntil([&] { return !box->view()->isVisible(); });
        ActivateAfterPopup();
    }
}

std::optional<QString> Walk::OpenMenuAndAct(const Step& step) {
    if (!step.text.isNull()) {
        QGuiApplication::clipboard()->setText(step.text);
        m_model.SetClipboard(step.text);
    }
    QWidget* field = Control(*m_window, step.target.toLatin1().constData());
    QTest::mouseClick(
        m_window->windowHandle(), Qt::RightButton, {},
        field->mapTo(m_window.get(), QPoint(field->width() - 1, field->height() / 2)));
    m_model.RightClick(step.target);
    if (!QTest::qWaitFor([] { return QApplication::activePopupWidget(); })) {
        return QStringLiteral("no menu opened");
    }
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text().section('\t', 0, 0) == QLineEdit::tr(kActions[step.number])) {
            chosen = action;
        }
    }
    const QString name = QLatin1String(kModelActions[step.number]);
    const bool undo = step.number < 2;
    if (chosen && !undo && chosen->isEnabled() != m_model.ActionEnabled(name)) {
        menu->close();
        return QStringLiteral("the menu's %1 is %2").arg(name, chosen->isEnabled() ? "on" : "off");
    }
    if (!chosen || !chosen->isEnabled()) {
        QTest::keyClick(menu, Qt::Key_Escape);
        WaitUntil([] { return !QApplication::activePopupWidget(); });
        ActivateAfterPopup();
        return std::nullopt;
    }
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
    WaitUntil([] { return !QApplication::activePopupWidget(); });
    ActivateAfterPopup();
    auto* edit = qobject_cast<QLineEdit*>(field);
    if (undo) {
        if (!m_model.UndoGaveText(edit->text(), edit->cursorPosition(), AnchorOf(*edit))) {
            return QStringLiteral("%1 gave \"%2\", a text the field never showed")
                .arg(name, edit->text());
        }
    } else if (name == "Cut") {
        m_model.Cut();
    } else if (name == "Copy") {
        m_model.Copy();
    } else if (name == "Paste") {
        m_model.Paste();
    } else if (name == "Delete") {
        m_model.DeleteSelection();
    } else {
        m_model.SelectAll();
    }
    return std::nullopt;
}

// The list ignores a release that comes soon after its opening, unless the mouse has moved on.
void Walk::PickPeriodWithMouse(int index) {
    auto* box = qobject_cast<QComboBox*>(Control(*m_window, "CBPeriod"));
    QTest::mouseClick(box, Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return box->view()->isVisible(); })) {
        return;
    }
    QAbstractItemView* view = box->view();
    const QModelIndex item = view->model()->index(index, 0);
    view->scrollTo(item);
    const QPoint at = view->visualRect(item).center();
    QTest::mouseMove(view->viewport(), at + QPoint(0, view->viewport()->height()));
    QTest::mouseMove(view->viewport(), at);
    // On X the moves warp the pointer, and their events come back through the server: the list
    // follows the pointer once they have.
    WaitUntil([&] { return view->currentIndex() == item; });
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    WaitUntil([&] { return !view->isVisible(); });
    ActivateAfterPopup();
}

// The offscreen platform hands the activation to no window when a popup (a menu, the list)
// closes; a window system gives it back to the window below.
void Walk::ActivateAfterPopup() {
    m_popupClosed = true;
    QCoreApplication::processEvents();
    QWidget* window = ActiveWindow();
    if (QApplication::activeWindow() != window || !ui::Focused()) {
        Activate(window);
    }
}

bool Walk::Settled() {
    return !QApplication::activeModalWidget() && ui::FocusedName() == ExpectedFocus();
}

std::optional<QString> Walk::Compare() {
    // The window gets the keyboard back from a closed box through the window system.
    if (!Settled()) {
        // On X Qt may take no window for active once a popup has closed, later than the check
        // there.
        if (m_popupClosed && xkeys::OnXServer() && QApplication::activeWindow() != ActiveWindow()) {
            Activate(ActiveWindow());
        }
        WaitUntil([this] { return Settled(); });
    }
    m_popupClosed = false;
    QStringList differences;
    const auto differ = [&](const QString& what, const QString& shown, const QString& expected) {
        if (shown != expected) {
            differences
                << QStringLiteral("%1 is \"%2\", expected \"%3\"").arg(what, shown, expected);
        }
    };
    if (m_model.OrdersActive()) {
        const QWidget* focus = m_window->focusWidget();
        differ("the main window's focus", focus ? focus->objectName() : QString(), m_model.Focus());
    } else {
        differ("the focus", ui::FocusedName(), m_model.Focus());
    }
    for (const WindowModel::Field& expected : m_model.Fields()) {
        const TNumberEdit* field = FieldWidget(expected.name);
        const QString name = QLatin1String(expected.name);
        differ(name, field->text(), expected.text);
        if (field->value() != expected.value) {
            differences << QStringLiteral("%1 holds %2, expected %3")
                               .arg(name,
                                    QString::fromStdString(
                                        conversions::FormatFixed(field->value(), 18, 6, ",")),
                                    QString::fromStdString(
                                        conversions::FormatFixed(expected.value, 18, 6, ",")));
        }
        differ(name + " cursor", QString::number(field->cursorPosition()),
               QString::number(expected.cursor));
        differ(name + " selection", field->selectedText(), expected.Selected());
    }
    differ("CHBWife",
           qobject_cast<QCheckBox*>(Control(*m_window, "CHBWife"))->isChecked() ? "on" : "off",
           m_model.SpouseTicked() ? "on" : "off");
    differ("CBPeriod", TextOf(*m_window, "CBPeriod"), m_model.PeriodText());
    const HousingCaseTexts texts = m_model.CaseTexts();
    differ("CBDomicial", TextOf(*m_window, "CBDomicial"), QString::fromUtf8(texts.domicile));
    differ("CBLiving", TextOf(*m_window, "CBLiving"), QString::fromUtf8(texts.living));
    differ("CBPersonInHome", TextOf(*m_window, "CBPersonInHome"), QString::fromUtf8(texts.persons));
    differ("the clipboard", QGuiApplication::clipboard()->text(), m_model.Clipboard());

    CompareOrders(differences);

    QStringList shown;
    for (; m_boxesCompared < m_boxes.Seen().size(); ++m_boxesCompared) {
        const ui::SeenBox& box = m_boxes.Seen()[m_boxesCompared];
        shown << box.text;
        if (box.caption != QLatin1String("Valmor software - Sekvora") ||
            box.icon != QMessageBox::Critical || box.buttonCount != 1) {
            differences
                << QStringLiteral("the box \"%1\" is captioned \"%2\"").arg(box.text, box.caption);
        }
    }
    QStringList expectedBoxes = m_model.TakeBoxes();
    if (m_model.Orders()) {
        expectedBoxes << m_model.Orders()->TakeBoxes();
    }
    differ("the error boxes", shown.join(" | "), expectedBoxes.join(" | "));
    if (differences.isEmpty()) {
        return std::nullopt;
    }
    return differences.join("; ");
}

// The orders window's rows with every computed cell, its current cell and focus, the split's
// figures, its notes and the three boxes.
void Walk::CompareOrders(QStringList& differences) {
    OrdersWindowModel* expected = m_model.Orders();
    TFormOrders* window = OrdersWindow();
    if (!expected) {
        if (window) {
            differences << QStringLiteral("an orders window is open");
        }
        return;
    }
    if (!window || !window->isVisible()) {
        differences << QStringLiteral("no orders window is shown");
        return;
    }
    const auto differ = [&](const QString& what, const QString& shown, const QString& wanted) {
        if (shown != wanted) {
            differences
                << QStringLiteral("orders: %1 is \"%2\", expected \"%3\"").arg(what, shown, wanted);
        }
    };
    const auto checks = [&] {
        for (int box = 0; box < OrdersWindowModel::BoxCount; ++box) {
            const auto* check = window->findChild<QCheckBox*>(
                OrdersWindowModel::BoxName(OrdersWindowModel::Box(box)));
            if (check->isChecked() != expected->Checked(OrdersWindowModel::Box(box))) {
                return false;
            }
        }
        return true;
    };
    // A mnemonic clicks its box after a moment.
    if (!checks()) {
        WaitUntil(checks);
    }
    if (!m_model.OrdersActive()) {
        const QWidget* focus = window->focusWidget();
        differ("the focus", focus ? focus->objectName() : QString(), expected->Focus());
    }
    const QAbstractItemModel& rows = *window->TableOrders->model();
    differ("the number of rows", QString::number(rows.rowCount()),
           QString::number(expected->RowCount()));
    for (int row = 0; row < std::min(rows.rowCount(), expected->RowCount()); ++row) {
        for (int column = 0; column < OrdersWindowModel::Columns; ++column) {
            differ(QStringLiteral("row %1, %2").arg(row + 1).arg(kColumnCaptions[column]),
                   rows.index(row, column).data().toString(), expected->Text(row, column));
        }
    }
    const QModelIndex current = window->TableOrders->currentIndex();
    differ("the current cell",
           current.isValid() ? QStringLiteral("%1, %2").arg(current.row() + 1).arg(current.column())
                             : QString(),
           expected->CurrentRow() >= 0 ? QStringLiteral("%1, %2")
                                             .arg(expected->CurrentRow() + 1)
                                             .arg(expected->CurrentColumn())
                                       : QString());
    differ("ESplitDeducted", window->ESplitDeducted->text(), expected->DeductedText());
    differ("ESplitEmployerFee", window->ESplitEmployerFee->text(), expected->EmployerFeeText());
    differ("ESplitAdministrator", window->ESplitAdministrator->text(),
           expected->AdministratorText());
    differ("ESplitDebtorKeeps", window->ESplitDebtorKeeps->text(), expected->DebtorKeepsText());
    differ("the rules", window->LabelRules->text(), expected->RulesText());
    differ("LabelPass", window->LabelPass->text(), expected->PassText());
    differ("the maintenance note",
           window->LabelMaintenanceNote->isVisibleTo(window) ? "shown" : "hidden",
           expected->MaintenanceNoteShown() ? "shown" : "hidden");
    for (int box = 0; box < OrdersWindowModel::BoxCount; ++box) {
        const auto which = OrdersWindowModel::Box(box);
        const auto* check = window->findChild<QCheckBox*>(OrdersWindowModel::BoxName(which));
        const auto state = [](bool checked, bool enabled) {
            return QStringLiteral("%1, %2").arg(checked ? "on" : "off",
                                                enabled ? "enabled" : "disabled");
        };
        differ(OrdersWindowModel::BoxName(which), state(check->isChecked(), check->isEnabled()),
               state(expected->Checked(which), expected->Enabled(which)));
    }
    return;
}

struct Failure {
    std::size_t step;
    QString difference;
};

// Replays the steps from a fresh window; the first step after which the window differs.
std::optional<Failure> Replay(const std::vector<Step>& steps) {
    Walk walk;
    if (auto difference = walk.Compare()) {
        return Failure{0, "at start-up: " + *difference};
    }
    for (std::size_t index = 0; index < steps.size(); ++index) {
        if (auto difference = walk.Perform(steps[index])) {
            return Failure{index, *difference};
        }
    }
    return std::nullopt;
}

// What a difference is about: the first thing that differs, without the texts.
QString Subject(const QString& difference) { return difference.section(QLatin1Char('"'), 0, 0); }

// Drops steps, in ever smaller runs, as long as the window still fails in the same way, for a
// limited time. The failure of the shortest sequence found, with its steps.
std::pair<Failure, std::vector<Step>> Shrink(std::vector<Step> steps, Failure failure) {
    steps.resize(failure.step + 1);
    QElapsedTimer clock;
    clock.start();
    // Within the test's time limit even after a long walk on a loaded X server.
    constexpr qint64 kBudgetMs = 60000;
    for (std::size_t run = steps.size() / 2; run >= 1 && clock.elapsed() < kBudgetMs; run /= 2) {
        for (std::size_t from = 0; from < steps.size() && clock.elapsed() < kBudgetMs;) {
            std::vector<Step> fewer(steps.begin(), steps.begin() + from);
            fewer.insert(fewer.end(), steps.begin() + std::min(steps.size(), from + run),
                         steps.end());
            const auto fewerFailure = Replay(fewer);
            if (fewerFailure && Subject(fewerFailure->difference) == Subject(failure.difference)) {
                fewer.resize(fewerFailure->step + 1);
                steps = fewer;
                failure = *fewerFailure;
            } else {
                from += run;
            }
        }
    }
    return {failure, steps};
}

QString Listed(const std::vector<Step>& steps) {
    QStringList lines;
    for (std::size_t index = 0; index < steps.size(); ++index) {
        lines << QStringLiteral("  %1. %2").arg(index + 1).arg(Describe(steps[index]));
    }
    return lines.join('\n');
}

int FromEnvironment(const char* name, int otherwise) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : otherwise;
}
} // namespace

class RandomWalkTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { SetUpApplication(*qApp); }
    void randomWalkMatchesTheModel();
    void foundCases_data();
    void foundCases();
};

// Each key on a real X server is a start of xdotool: there the walk is ten times shorter.
void RandomWalkTest::randomWalkMatchesTheModel() {
    const int seed = FromEnvironment("SEKVORA_WALK_SEED", 15);
    const int count = FromEnvironment("SEKVORA_WALK_STEPS", xkeys::OnXServer() ? 1000 : 10000);
    QRandomGenerator random(static_cast<quint32>(seed));
    const QStringList clickable = WindowModel::Clickable();
    std::vector<Step> steps;
    bool inOrders = false;
    for (int index = 0; index < count; ++index) {
        steps.push_back(RandomStep(random, clickable, inOrders));
    }
    QElapsedTimer clock;
    clock.start();
    const auto failure = Replay(steps);
    qInfo("%d steps from seed %d in %lld ms", count, seed, static_cast<long long>(clock.elapsed()));
    if (failure) {
        const auto [shortest, shortestSteps] = Shrink(steps, *failure);
        const QString message =
            QStringLiteral("seed %1, step %2 (%3): %4\nshortest failing sequence:\n%5\n%6")
                .arg(seed)
                .arg(failure->step + 1)
                .arg(Describe(steps[failure->step]), failure->difference, Listed(shortestSteps),
                     shortest.difference);
        QFAIL(qPrintable(message));
    }
}

// Sequences the walk once found failing, kept as it printed them after shrinking.
void RandomWalkTest::foundCases_data() {
    QTest::addColumn<QStringList>("steps");
    // Qt selected the whole text when Tab or Enter brought the focus, even when the entry step
    // failed; the next key then replaced the text instead of going where the cursor was.
    QTest::newRow("failed entry selects nothing")
        << QStringList{"click ENCT",
                       "key Enter",
                       "copy \"12 345\" elsewhere, Shift+Insert",
                       "click EPriorityClaim",
                       "click ESubsistence",
                       "key Enter",
                       "type \"5\""};
    // Qt reported a change for a paste that inserted nothing, and so ran a pass that made the
    // results follow an amount the field had not taken at a moment that takes it.
    QTest::newRow("paste without room runs no pass")
        << QStringList{"key Tab",
                       "key Tab",
                       "key Tab",
                       "type \"1234567890123,00\"",
                       "click ENCT",
                       "click ENetEarnings",
                       "copy \"5\" elsewhere, Shift+Insert"};
    // Escape dropped the edited text, yet leaving the editor still reported a text that was no
    // date or number.
    QTest::newRow("escape drops a bad text without a box")
        << QStringList{"orders: copy \"Banka\\tnepřednostní\\t10. 1. 2025\\t100 000\" "
                       "elsewhere, Alt+E, Ctrl+V",
                       "orders: row 1, Doručeno: type \"leden\", Escape",
                       "orders: row 1, Dluží: F2, Backspace, Escape"};
    // A sequence the walk printed, to replay it: SEKVORA_WALK_CASE, one step a line.
    if (qEnvironmentVariableIsSet("SEKVORA_WALK_CASE")) {
        QTest::newRow("from the environment")
            << qEnvironmentVariable("SEKVORA_WALK_CASE").split('\n');
    }
}

void RandomWalkTest::foundCases() {
    QFETCH(QStringList, steps);
    std::vector<Step> parsed;
    for (const QString& line : steps) {
        const auto step = Parse(line.trimmed().section(QRegularExpression("^\\d+\\. "), -1));
        QVERIFY2(step, qPrintable("no such step: " + line));
        parsed.push_back(*step);
    }
    if (const auto failure = Replay(parsed)) {
        QFAIL(qPrintable(QStringLiteral("step %1 (%2): %3")
                             .arg(failure->step + 1)
                             .arg(Describe(parsed[failure->step]), failure->difference)));
    }
}

QTEST_MAIN(RandomWalkTest)
#include "RandomWalkTest.moc"
