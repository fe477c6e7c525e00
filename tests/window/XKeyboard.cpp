#include "XKeyboard.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QWidget>

#include <array>

namespace xkeys {
namespace {
// Notes which key that nothing in the window reacts to was released last. The X server delivers
// key events in order, so once the marker sent after some keys has arrived, they have arrived
// too. The markers take turns, so that one that arrives late is not taken for the next.
class MarkerKeyWatcher : public QObject {
public:
    // A child of the application, so that it goes with it.
    MarkerKeyWatcher() : QObject(qApp) { qApp->installEventFilter(this); }
    // The marker for the next keys.
    Qt::Key Next() {
        m_turn = (m_turn + 1) % kMarkers.size();
        return kMarkers[m_turn].key;
    }
    QString Keysym() const { return QString::fromLatin1(kMarkers[m_turn].keysym); }
    bool Seen() const { return m_last == kMarkers[m_turn].key; }
    QWidget* Window() const { return m_window; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease) {
            m_last = static_cast<Qt::Key>(static_cast<QKeyEvent*>(event)->key());
            if (auto* widget = qobject_cast<QWidget*>(watched)) {
                m_window = widget->window();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    struct Marker {
        Qt::Key key;
        const char* keysym;
    };
    static constexpr std::array<Marker, 3> kMarkers = {
        {{Qt::Key_F10, "F10"}, {Qt::Key_F11, "F11"}, {Qt::Key_F12, "F12"}}};
    std::size_t m_turn = 0;
    Qt::Key m_last = Qt::Key_unknown;
    QPointer<QWidget> m_window;
};

MarkerKeyWatcher& Watcher() {
    static MarkerKeyWatcher* const watcher = new MarkerKeyWatcher;
    return *watcher;
}
} // namespace

bool OnXServer() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

std::optional<QString> Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("%s %s failed", qPrintable(program), qPrintable(arguments.join(' ')));
        return std::nullopt;
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

bool Press(const QStringList& keys, const std::function<bool()>& interrupted) {
    MarkerKeyWatcher& marker = Watcher();
    marker.Next();
    const QStringList arguments =
        QStringList{QStringLiteral("key")} + keys + QStringList{marker.Keysym()};
    if (!Run(QStringLiteral("xdotool"), arguments)) {
        return false;
    }
    const bool arrived =
        QTest::qWaitFor([&] { return marker.Seen() || (interrupted && interrupted()); });
    if (!arrived) {
        qWarning("the keys %s did not arrive", qPrintable(keys.join(' ')));
    }
    return arrived;
}

QWidget* KeyboardWindow() { return Press({}) ? Watcher().Window() : nullptr; }

void RequestActivation(const QWidget& window, bool afresh) {
    const QString xdotool = QStringLiteral("xdotool");
    if (afresh) {
        static const std::optional<QString> root =
            Run(xdotool, {QStringLiteral("search"), QStringLiteral("--maxdepth"),
                          QStringLiteral("0"), QStringLiteral("--name"), QString()});
        if (root) {
            // The keyboard may follow the pointer, whose focus changes Qt does not take; given
            // first to the window itself, it leaves it for the desktop with one Qt does take.
            Run(xdotool, {QStringLiteral("windowfocus"), QString::number(window.winId())});
            Run(xdotool, {QStringLiteral("windowfocus"), root->trimmed()});
            // Qt takes no window for active only a while after the keyboard has left: given back
            // sooner, the window is where Qt had it, and nothing changes.
            static_cast<void>(
                QTest::qWaitFor([] { return QGuiApplication::focusWindow() == nullptr; }, 1000));
        }
    }
    Run(xdotool, {QStringLiteral("windowactivate"), QString::number(window.winId())});
}

} // namespace xkeys
