#pragma once

#include "OrderRow.h"

#include <QString>
#include <QStringList>

#include <vector>

// Orders pasted from a spreadsheet, a bank's export or a letter: one a row, in the columns
// Věřitel, Druh, Doručeno, Dluží, Běžné výživné; an empty or missing last column is no current
// maintenance. A first row of those captions is skipped, and so is the orders window's own copy
// around its orders (its place before, its results and summary after).
struct PastedOrders {
    std::vector<OrderRow> rows;
    // One for each row that could not be read, in Czech: where, what was found, what to write.
    QStringList refused;
};

PastedOrders ReadPastedOrders(const QString& text);

// What a paste did, as the window says it: the counts, then each refused row on its line.
QString PasteReport(int added, int updated, const QStringList& refused);
