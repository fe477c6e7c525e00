#include "RvComboBox.h"

#include <QAbstractItemView>
#include <QLineEdit>

TRvComboBox::TRvComboBox(QWidget* parent) : TEnterMovesOn(parent) {}

// Made editable, a box needs its line edit at once. QComboBox::setEditable also makes the
// drop-down view, which is first needed when the list opens; made then, in an editable box,
// the view is set up as setEditable would leave it.
void TRvComboBox::setEditable(bool editable) {
    if (!editable || isEditable()) {
        QComboBox::setEditable(editable);
        return;
    }
    auto* edit = new QLineEdit(this);
    edit->setPalette(palette());
    setLineEdit(edit);
}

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
