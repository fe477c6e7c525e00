#pragma once

#include <QKeyEvent>

// Enter, from the main keyboard or the keypad.
inline bool IsEnterKey(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}
