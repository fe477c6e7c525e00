#include "ErrorBox.h"

#include <QGuiApplication>
#include <QMessageBox>

void ShowErrorBox(QWidget* parent, const std::exception& error) {
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                    QString::fromUtf8(error.what()) + QLatin1Char('.'), QMessageBox::Ok,
                    parent ? parent->window() : nullptr);
    box.exec();
    // Give the keyboard back to the window the error came from, as a window manager would.
    if (parent) {
        parent->window()->activateWindow();
    }
}
