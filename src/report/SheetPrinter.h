#pragma once

#include "CalculationSheet.h"

class QWidget;

// What the printing module gives the program: Qt's print preview of a sheet on one A4 page,
// whose print dialog (a PDF file among the printers) prints it. Each returns once the preview
// is closed.
struct SheetPrinter {
    void (*previewCalculation)(const CalculationSheet& sheet, QWidget* parent);
    void (*previewTable)(const TableSheet& sheet, QWidget* parent);
};

// The module's one exported function, found by this name.
using SheetPrinterEntry = const SheetPrinter* (*)();
inline constexpr char kSheetPrinterEntry[] = "SekvoraSheetPrinter";

// The module's file name without the platform's suffix.
inline constexpr char kPrintingModuleName[] = "sekvora_printing";
