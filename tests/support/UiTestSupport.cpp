#include "UiTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

namespace ui {

QWidget* Focused() { return QApplication::focusWidget(); }

QString FocusedName() { return Focused() ? Focused()->objectName() : QString(); }

void Type(const QString& text) {
    for (const QChar character : text) {
        QTest::sendKeyEvent(QTest::KeyAction::Click, Focused(), Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
    }
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    if (text.isNull()) {
        QTest::keyClick(Focused(), key, modifiers);
    } else {
        QTest::sendKeyEvent(QTest::KeyAction::Click, Focused(), key, text, modifiers);
    }
}

void PressEnter() { Press(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); }
void PressTab() { Press(Qt::Key_Tab); }
void PressBacktab() { Press(Qt::Key_Backtab, Qt::ShiftModifier); }

void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

bool PressButton(QAbstractButton* button, Qt::Key key) {
    Press(key, Qt::AltModifier);
    return QTest::qWaitFor([button] { return !button->isDown(); });
}

bool ShowAndActivate(QWidget* window) {
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window) && QTest::qWaitFor([] { return Focused(); });
}

ModalBoxWatcher::ModalBoxWatcher(Closer close) : m_close(std::move(close)) {
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &ModalBoxWatcher::CloseActiveBox);
    m_timer.start();
}

void ModalBoxWatcher::CloseActiveBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) {
        return;
    }
    // A box that the closer has not closed yet is the same box.
    if (box != m_lastSeen) {
        m_lastSeen = box;
        m_seen.push_back({box->windowTitle(), box->text(), box->icon(),
                          static_cast<int>(box->buttons().size())});
    }
    m_close(*box);
}

void ModalBoxWatcher::ClickOk(QMessageBox& box) {
    if (QAbstractButton* ok = box.button(QMessageBox::Ok)) {
        ok->click();
    } else {
        box.reject();
    }
}

} // namespace ui
