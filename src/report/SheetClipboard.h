#pragma once

#include "CalculationSheet.h"

// Puts the sheet on the clipboard in both forms at once: plain text for a spreadsheet, HTML for a
// letter.
void CopySheet(const CalculationSheet& sheet);
void CopySheet(const TableSheet& sheet);
