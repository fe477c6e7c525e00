#pragma once

#include "CalculationSheet.h"

class QWidget;

// Qt's print preview of the page on A4, from which its print dialog (a PDF file among the
// printers) prints it. Returns once the preview is closed. Qt's printing is loaded with the
// printing module at the first print; where the module cannot be loaded, a std::runtime_error
// says so and nothing is shown.
void PreviewSheet(const CalculationSheet& sheet, QWidget* parent);

// The same for the split among the orders.
void PreviewSheet(const TableSheet& sheet, QWidget* parent);
