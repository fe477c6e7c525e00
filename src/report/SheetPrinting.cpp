#include "SheetPrinting.h"

#include "SheetPrinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include <stdexcept>

namespace {
// Where the module is looked for: where the program's installation puts it, then in Qt's
// library paths (the program's own folder among them).
QStringList ModuleFolders() {
    QStringList folders{QDir(QCoreApplication::applicationDirPath())
                            .filePath(QStringLiteral(SEKVORA_PRINTING_DIR))};
    folders << QCoreApplication::libraryPaths();
    return folders;
}

const SheetPrinter* LoadPrinter() {
    for (const QString& folder : ModuleFolders()) {
        QLibrary module(QDir(folder).filePath(QLatin1String(kPrintingModuleName)));
        if (auto entry = reinterpret_cast<SheetPrinterEntry>(module.resolve(kSheetPrinterEntry))) {
            return entry();
        }
    }
    return nullptr;
}

// Loaded once found; a module not found is looked for again at the next print.
const SheetPrinter& Printer() {
    static const SheetPrinter* printer = nullptr;
    if (printer == nullptr) {
        printer = LoadPrinter();
    }
    if (printer == nullptr) {
        throw std::runtime_error("Tisk není k dispozici: chybí část programu pro tisk (" +
                                 std::string(kPrintingModuleName) + ")");
    }
    return *printer;
}
} // namespace

void PreviewSheet(const CalculationSheet& sheet, QWidget* parent) {
    Printer().previewCalculation(sheet, parent);
}

void PreviewSheet(const TableSheet& sheet, QWidget* parent) {
    Printer().previewTable(sheet, parent);
}
