// The program's start-up, ending at its first painted window.
#include "DRVMain.h"
#include "FirstPaint.h"
#include "Program.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    SetUpApplication(application);
    TFormMain window(&QDate::currentDate);
    QuitAfterFirstPaint probe(&window);
    window.show();
    return QApplication::exec();
}
