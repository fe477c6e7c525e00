#include "DRVMain.h"
#include "Program.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {
// Qt aborts with a platform-plugin message when it finds no display; say it plainly instead.
bool HasDisplay() {
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            return true;
        }
    }
    return false;
}
} // namespace

int main(int argc, char* argv[]) {
    if (!HasDisplay()) {
        std::fputs("sekvora: no graphical display was found; start it from a desktop session "
                   "or under a virtual display (xvfb-run ./run.sh).\n",
                   stderr);
        return EXIT_FAILURE;
    }
    QApplication application(argc, argv);
    SetUpApplication(application);
    TFormMain formMain;
    formMain.show();
    return QApplication::exec();
}
