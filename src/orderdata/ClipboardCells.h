#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The rows and cells of a spreadsheet's text on the clipboard: cells apart by tabs, rows by
// CRLF, LF or CR; a cell in double quotes may hold tabs and line breaks, a quote in it doubled.
// A last row left empty by the final line break is no row.
std::vector<QStringList> ClipboardRows(const QString& text);
