#include "RvComboBox.h"

#include <QAbstractItemView>

TRvComboBox::TRvComboBox(QWidget* parent) : TEnterMovesOn(parent) {}

void TRvComboBox::showPopup() {
    // With the list open, keys go to the list's view, not to the box. Qt makes the view when
    // it is first asked for: made at start-up, it costs twenty times the box itself.
    view()->installEventFilter(this);
    QComboBox::showPopup();
}

void TRvComboBox::AdvanceFocus() {
    hidePopup();
    MoveFocusOn();
}

void TRvComboBox::keyPressEvent(QKeyEvent* event) {
    if (IsEnterKey(event)) {
        event->accept();
        AdvanceFocus();
        return;
    }
    QComboBox::keyPressEvent(event);
}

bool TRvComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched == view() &&
        IsEnterKey(static_cast<QKeyEvent*>(event))) {
        AdvanceFocus();
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}
