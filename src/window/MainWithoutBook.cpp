// The main window where the program is built without the debtors' book (its Qt has no Qt SQL).

#include "DRVMain.h"

#include "ErrorBox.h"

void TFormMain::OpenBookAfterShow(const QString&) {}

void TFormMain::ShowDebtors() {
    ShowMessageBox(this, QStringLiteral("Kniha dlužníků v této verzi programu není: chybí jí "
                                        "databáze SQLite."));
}
