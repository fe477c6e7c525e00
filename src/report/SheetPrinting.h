#pragma once

#include "CalculationSheet.h"

class QPrinter;
class QWidget;

// Lays the calculation out as one page and prints it on `printer`.
void PrintSheet(const CalculationSheet& sheet, QPrinter& printer);

// Qt's print preview of the page on A4, from which its print dialog (a PDF file among the
// printers) prints it. Returns once the preview is closed.
void PreviewSheet(const CalculationSheet& sheet, QWidget* parent);

// The same for the split among the orders.
void PrintSheet(const TableSheet& sheet, QPrinter& printer);
void PreviewSheet(const TableSheet& sheet, QWidget* parent);
