#include "UiTestSupport.h"
#include "WindowTestSupport.h"

#include "Program.h"

#include <QApplication>
#include <QClipboard>
#include <QProcess>
#include <QTest>

// Keys typed through the X server: key codes go through the keyboard layout and Qt's xcb
// key handling, as on a desktop, instead of key events that carry a text chosen by the test.
namespace {
bool OnXServer() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// Runs an X client to its end; true when it succeeded.
bool Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

QString CurrentLayout() {
    QProcess process;
    process.start(QStringLiteral("setxkbmap"), {QStringLiteral("-query")});
    process.waitForFinished(30000);
    for (const QString& line : QString::fromLocal8Bit(process.readAllStandardOutput()).split('\n')) {
        if (line.startsWith(QLatin1String("layout:"))) {
            return line.section(QLatin1Char(':'), 1).trimmed();
        }
    }
    return QStringLiteral("us");
}

// Presses and releases each key, named by its X keysym ("KP_2", "shift+Insert").
void PressKeys(const QStringList& keys) {
    QVERIFY2(Run(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + keys),
             qPrintable(keys.join(' ')));
}

QString FocusedName() { return ui::Focused() ? ui::Focused()->objectName() : QString(); }
} // namespace

class RealKeyboardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup() { m_window.reset(); }
    void cleanupTestCase();

    void numpadAndWalk_data();
    void numpadAndWalk();

private:
    void UseLayout(const QString& layout);

    QString m_startLayout;
    std::unique_ptr<TFormMain> m_window;
};

void RealKeyboardTest::initTestCase() {
    if (!OnXServer()) {
        QSKIP("types through an X server's keyboard: runs on the xcb platform only");
    }
    SetUpApplication(*qApp);
    m_startLayout = CurrentLayout();
}

void RealKeyboardTest::init() { m_window = StartWindow(); }

void RealKeyboardTest::cleanupTestCase() {
    if (OnXServer()) {
        UseLayout(m_startLayout);
    }
}

void RealKeyboardTest::UseLayout(const QString& layout) {
    QVERIFY(Run(QStringLiteral("setxkbmap"), {layout}));
}

void RealKeyboardTest::numpadAndWalk_data() {
    QTest::addColumn<QString>("layout");
    QTest::newRow("cz") << QStringLiteral("cz");
    QTest::newRow("us") << QStringLiteral("us");
}

void RealKeyboardTest::numpadAndWalk() {
    QFETCH(QString, layout);
    UseLayout(layout);
    QCOMPARE(FocusedName(), QStringLiteral("CHBWife"));
    PressKeys({"Return"});
    QTRY_COMPARE(FocusedName(), QStringLiteral("ECountKids"));
    PressKeys({"KP_2", "KP_Decimal", "KP_Enter"});
    QTRY_COMPARE(FocusedName(), QStringLiteral("ECountPerson"));
    QCOMPARE(TextOf(*m_window, "ECountKids"), QStringLiteral("2"));
    QCOMPARE(TextOf(*m_window, "EKids"), QStringLiteral("2093,67"));
    PressKeys({"Tab"});
    QTRY_COMPARE(FocusedName(), QStringLiteral("ENetEarnings"));
    PressKeys({"KP_2", "KP_5", "KP_0", "KP_0", "KP_Decimal", "KP_5", "KP_Enter"});
    QTRY_COMPARE(FocusedName(), QStringLiteral("EPriorityClaimAmount"));
    QCOMPARE(TextOf(*m_window, "ENetEarnings"), QStringLiteral("2500,50"));
    QCOMPARE(TextOf(*m_window, "ENetEarningsTakeHome"), QStringLiteral("2500,50"));
}

QTEST_MAIN(RealKeyboardTest)
#include "RealKeyboardTest.moc"
