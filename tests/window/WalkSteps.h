#pragma once

// The steps of the random walk: what a person does in the window and in the orders window, each
// printed on a line that reads back as the same step, and drawn at random as a person's would be.

#include "OrdersWindowModel.h"

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <optional>

namespace walk {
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
    kOrdersUndo,
    kOrdersRedo,
    kOrdersRedoWithShift,
    kOrdersCopy,
    kOrdersKeyCount
};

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

// The columns of the orders table by their captions.
inline constexpr const char* kColumnCaptions[] = {"Pořadí", "Věřitel",       "Druh",   "Doručeno",
                                                  "Dluží",  "Běžné výživné", "Srazit", "Zbývá"};
// The menu's actions by their names in Qt's own (translated) menu.
inline constexpr const char* kActions[] = {"&Undo",  "&Redo",  "Cu&t",      "&Copy",
                                           "&Paste", "Delete", "Select All"};
inline constexpr const char* kModelActions[] = {"Undo",  "Redo",   "Cut",       "Copy",
                                                "Paste", "Delete", "Select All"};

template <typename Names> int IndexOf(const Names& names, const QString& name) {
    const auto found = std::find_if(std::begin(names), std::end(names),
                                    [&](const char* candidate) { return name == candidate; });
    return found == std::end(names) ? -1 : static_cast<int>(found - std::begin(names));
}

// A step on one line, as the walk prints it.
QString Describe(const Step& step);
// A step as Describe wrote it, so that a failing sequence the walk printed can be kept as it is.
std::optional<Step> Parse(const QString& line);

// A person stays a while in the window they work in: `inOrders` says where the last step was.
Step RandomStep(QRandomGenerator& random, const QStringList& clickable, bool& inOrders);
} // namespace walk
