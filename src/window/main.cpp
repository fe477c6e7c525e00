#include "DRVMain.h"
#include "Desktop.h"
#include "Program.h"

#include <QApplication>
#include <QDate>

#include <cstdlib>

int main(int argc, char* argv[]) {
    if (!CheckGraphicalDisplay()) {
        return EXIT_FAILURE;
    }
    QApplication application(argc, argv);
    SetUpApplication(application);
    TFormMain formMain(&QDate::currentDate);
    formMain.show();
    formMain.OpenBookAfterShow(BookPathArgument(QApplication::arguments()));
    return QApplication::exec();
}
