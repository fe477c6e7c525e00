// A bare Qt window of the program's size, started the same way: the yardstick for start-up.
#include "FirstPaint.h"

#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(742, 601);
    QuitAfterFirstPaint probe(&window);
    window.show();
    return QApplication::exec();
}
