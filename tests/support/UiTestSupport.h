#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <vector>

class QAbstractButton;
class QWidget;

// Input as a person gives it: always to the widget that has the keyboard focus.
namespace ui {

QWidget* Focused();
// The focused control's object name; empty when nothing has the focus.
QString FocusedName();
// Types each character as a key press carrying that text (non-ASCII included).
void Type(const QString& text);
// A key press with the text a real keyboard sends with it.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
           const QString& text = QString());
void PressEnter();
void PressTab();
void PressBacktab();
void Click(QWidget* widget);
// A button's mnemonic, Alt and `key`: the button clicks a moment after the key, as it shows
// itself pressed; answers once it has.
bool PressButton(QAbstractButton* button, Qt::Key key);
// Shows the window and waits until it is active and its first focus has arrived.
bool ShowAndActivate(QWidget* window);

// What an error box showed.
struct SeenBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon;
    int buttonCount;
};

// Watches for modal message boxes while it lives, records each and closes it (with OK unless
// told how), so that a test can see every box that an action raised, and none stays open.
class ModalBoxWatcher : public QObject {
public:
    using Closer = std::function<void(QMessageBox&)>;
    explicit ModalBoxWatcher(Closer close = ClickOk);
    static void ClickOk(QMessageBox& box);
    const std::vector<SeenBox>& Seen() const { return m_seen; }

private:
    void CloseActiveBox();

    Closer m_close;
    QPointer<QMessageBox> m_lastSeen;
    QTimer m_timer;
    std::vector<SeenBox> m_seen;
};

} // namespace ui
