#include "ErrorBox.h"

#include <QGuiApplication>
#include <QMessageBox>

void ShowErrorBox(QWidget* parent, const std::exception& error) {
    ShowMessageBox(parent, QString::fromUtf8(error.what()) + QLatin1Char('.'));
}

void ShowMessageBox(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), message,
                    QMessageBox::Ok, parent ? parent->window() : nullptr);
    box.exec();
    // Give the keyboard back to the window the error came from, as a window manager would.
    if (parent) {
        parent->window()->activateWindow();
    }
}
