// The program's start-up as a Wayland client (run inside scripts/wayland-session.sh) and, in the
// Windows build, on Qt's windows platform under wine on an X server: the display check finds
// the desktop, the window's first frame holds the start-up figures, and closing the window ends
// the program. Weston's headless compositor has no seat, so nothing here types or waits for the
// window to become active.
#include "WindowTestSupport.h"

#include "Desktop.h"
#include "Program.h"

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QTimer>

#include <map>

namespace {
using Texts = std::map<QString, QString>;

// What each watched control showed when it was first painted.
class FirstPaintedTexts : public QObject {
public:
    FirstPaintedTexts(const TFormMain& window, const Texts& watched) : m_window(window) {
        for (const auto& entry : watched) {
            Control(window, entry.first.toLatin1().constData())->installEventFilter(this);
        }
    }

    const Texts& Painted() const { return m_painted; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            const QString name = watched->objectName();
            m_painted[name] = TextOf(m_window, name.toLatin1().constData());
        }
        return false;
    }

private:
    const TFormMain& m_window;
    Texts m_painted;
};
} // namespace

class WaylandStartTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void firstFrameShowsTheStartUpFigures();
    void closingTheWindowEndsTheProgram();
};

void WaylandStartTest::initTestCase() {
    // Qt would rather abort than fall back, but a run on another platform proves nothing.
#ifdef Q_OS_WIN
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("windows"));
#else
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    QVERIFY(qEnvironmentVariableIsEmpty("DISPLAY"));
#endif
    QVERIFY(CheckGraphicalDisplay());
    SetUpApplication(*qApp);
}

// Whatever the platform plugin finds wrong with the window (a role, a size, a request the
// compositor or the window system refuses) it reports as a warning.
void WaylandStartTest::init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("."))); }

void WaylandStartTest::firstFrameShowsTheStartUpFigures() {
    const Texts startUp = {{"CBPeriod", "mzda za 2008"},
                           {"ESubsistence", "3126,00"},
                           {"ESpendingOnLiving", "3155,00"},
                           {"EDeptor", "4187,33"},
                           {"ENCT", "4188,00"},
                           {"ENetEarningsTakeHome", "0,00"}};
    TFormMain window(On(kDayIn2008));
    const QSize laidOut = window.size();
    FirstPaintedTexts probe(window, startUp);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(probe.Painted().size(), startUp.size());
    QCOMPARE(probe.Painted(), startUp);
    // The compositor's first configure (the window manager's placement) keeps the window at the
    // size it is laid out for.
    QCOMPARE(window.size(), laidOut);
}

// The program's event loop ends once its last window has closed.
void WaylandStartTest::closingTheWindowEndsTheProgram() {
    TFormMain window(On(kDayIn2008));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTimer::singleShot(0, &window, &QWidget::close);
    // Fails, instead of hanging, if the loop outlives the window.
    QTimer stuck;
    stuck.setSingleShot(true);
    connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stuck.start(10000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(WaylandStartTest)
#include "WaylandStartTest.moc"
