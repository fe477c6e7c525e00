#pragma once

#include "DRVMain.h"
#include "FormOrders.h"

#include <QString>
#include <QStringList>

// The day the tests run on: the 2026 law, with the four-orders rule and the lump sum.
inline const QDate kOrdersToday{2026, 12, 17};

// Opens the orders window from the main window by its mnemonic, Alt+V, and waits until it is
// active.
TFormOrders* OpenOrders(TFormMain& main);
// Gives the keyboard to the window, as a click on its title would.
void Activate(QWidget& window);
// Brings the main window back and types the net wage there, as a person would.
void TypeNetWage(TFormMain& main, const QString& wage);

// One order as a clerk types it: the creditor, the kind's first letter, the date and the amounts.
struct TypedOrder {
    QString creditor;
    QString kind;
    QString delivered;
    QString owed;
    QString current;
};

// Insert, then each cell typed and Tab between them, Enter after the last.
void TypeOrder(TFormOrders& orders, const TypedOrder& order);
// Brings the keyboard to the table, by its caption's mnemonic Alt+E.
void FocusTable(TFormOrders& orders);

// Picks a cell of the table with the mouse, as a person does; a single click edits nothing.
void ClickCell(TFormOrders& orders, int row, int column);
// The texts of a column, top to bottom.
QStringList Column(const TFormOrders& orders, int column);
