#pragma once

#include <QWidget>

#include <exception>

// The display of an error that reached the edge of a key or focus step: a modal box with
// the application's title, the critical icon, one OK button and the message with a full stop.
void ShowErrorBox(QWidget* parent, const std::exception& error);
// The same box for a message of its own sentences, taken as it is.
void ShowMessageBox(QWidget* parent, const QString& message);

// Runs one key or focus step; an error it raises ends the step there and is shown, so that
// no exception crosses Qt's event loop and the program goes on with the next event.
template <typename Step> void RunReportingErrors(QWidget* control, Step&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        ShowErrorBox(control, error);
    }
}
