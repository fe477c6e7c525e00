#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

// Keys typed through the X server: key codes go through the keyboard layout and Qt's xcb
// key handling, as on a desktop, instead of key events that carry a text chosen by the test.
namespace xkeys {

bool OnXServer();

// Runs an X client to its end; what it printed, or nothing when it failed.
std::optional<QString> Run(const QString& program, const QStringList& arguments);

// Presses and releases each key, named by its X keysym ("KP_2", "shift+Insert"), and waits
// until Qt has handled them all, or until `interrupted` says that a modal box has taken the
// keyboard (keys for a blocked window never reach it).
bool Press(const QStringList& keys, const std::function<bool()>& interrupted = {});

// The window that the X server sends the keys to, as a marker key finds it; none when the
// marker did not arrive.
QWidget* KeyboardWindow();

// Asks the window manager to give `window` the keyboard, as a pager does: it refuses a
// program's own request older than the last input it saw. Qt may take a window for inactive
// while the X server still sends it the keys (a focus change lost while a popup held the
// keyboard); asking again changes nothing there, so `afresh` first gives the keyboard to the
// desktop until Qt has seen it go, and the window takes it back with a focus change Qt sees.
void RequestActivation(const QWidget& window, bool afresh = false);

} // namespace xkeys
