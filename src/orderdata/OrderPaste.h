#pragma once

#include "OrderRow.h"

#include <QString>

#include <vector>

// Orders pasted from a spreadsheet or a letter: one a line, tab-separated, in the columns
// Věřitel, Druh, Doručeno, Dluží, Běžné výživné. A first line of those captions is skipped, an
// empty or missing last column is no current maintenance.
struct PastedOrders {
    std::vector<OrderRow> rows;
    // The lines that could not be read, each with its number and why; empty when none.
    QString unread;
};

PastedOrders ReadPastedOrders(const QString& text);
