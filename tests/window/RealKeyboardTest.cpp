#include "UiTestSupport.h"
#include "WindowTestSupport.h"
#include "XKeyboard.h"

#include "Program.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

// Typed through the X keyboard under the layouts of a Czech and a US desktop.
namespace {
using xkeys::OnXServer;
using xkeys::Run;

QString CurrentLayout() {
    const QString settings =
        Run(QStringLiteral("setxkbmap"), {QStringLiteral("-query")}).value_or(QString());
    for (const QString& line : settings.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("layout:"))) {
            return line.section(QLatin1Char(':'), 1).trimmed();
        }
    }
    return QStringLiteral("us");
}

bool UseLayout(const QString& layout) {
    return Run(QStringLiteral("setxkbmap"), {layout}).has_value();
}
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
    void editingShortcuts_data();
    void editingShortcuts();

private:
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
        QVERIFY(UseLayout(m_startLayout));
    }
}

void RealKeyboardTest::numpadAndWalk_data() {
    QTest::addColumn<QString>("layout");
    QTest::newRow("cz") << QStringLiteral("cz");
    QTest::newRow("us") << QStringLiteral("us");
}

void RealKeyboardTest::numpadAndWalk() {
    QFETCH(QString, layout);
    QVERIFY(UseLayout(layout));
    QCOMPARE(ui::FocusedName(), QStringLiteral("CHBWife"));
    QVERIFY(xkeys::Press({"Return"}));
    QCOMPARE(ui::FocusedName(), QStringLiteral("ECountKids"));
    QVERIFY(xkeys::Press({"KP_2", "KP_Decimal", "KP_Enter"}));
    QCOMPARE(ui::FocusedName(), QStringLiteral("ECountPerson"));
    QCOMPARE(TextOf(*m_window, "ECountKids"), QStringLiteral("2"));
    QCOMPARE(TextOf(*m_window, "EKids"), QStringLiteral("2093,67"));
    QVERIFY(xkeys::Press({"Tab"}));
    QCOMPARE(ui::FocusedName(), QStringLiteral("ENetEarnings"));
    QVERIFY(xkeys::Press({"KP_2", "KP_5", "KP_0", "KP_0", "KP_Decimal", "KP_5", "KP_Enter"}));
    QCOMPARE(ui::FocusedName(), QStringLiteral("EPriorityClaimAmount"));
    QCOMPARE(TextOf(*m_window, "ENetEarnings"), QStringLiteral("2500,50"));
    QCOMPARE(TextOf(*m_window, "ENetEarningsTakeHome"), QStringLiteral("2500,50"));

    // The main keyboard's point stays refused; Tab wraps round to the first stop and back.
    QVERIFY(xkeys::Press({"1", "period", "5", "Tab"}));
    QCOMPARE(ui::FocusedName(), QStringLiteral("ENoPriorityClaimAmount"));
    QCOMPARE(TextOf(*m_window, "EPriorityClaimAmount"), QStringLiteral("15,00"));
    QVERIFY(xkeys::Press({"Tab"}));
    QCOMPARE(ui::FocusedName(), QStringLiteral("CHBWife"));
    QVERIFY(xkeys::Press({"shift+Tab"}));
    QCOMPARE(ui::FocusedName(), QStringLiteral("ENoPriorityClaimAmount"));
}

// What the field's context menu shows beside its actions is what works from the keyboard.
void RealKeyboardTest::editingShortcuts_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clipboard");
    const auto row = [](const char* name, const QStringList& keys, const char* text,
                        const char* clipboard) {
        QTest::newRow(name) << keys << QString::fromUtf8(text) << QString::fromUtf8(clipboard);
    };
    row("Ctrl+Insert copies", {"shift+Home", "ctrl+Insert"}, "123", "123");
    row("Shift+Delete cuts", {"shift+Home", "shift+Delete"}, "", "123");
    row("Shift+Insert pastes", {"shift+Insert"}, "1239", "9");
    // The usual shortcuts type control characters, which the field discards.
    row("Ctrl+C does nothing", {"shift+Home", "ctrl+c"}, "123", "9");
    row("Ctrl+X does nothing", {"shift+Home", "ctrl+x"}, "123", "9");
    row("Ctrl+V does nothing", {"ctrl+v"}, "123", "9");
    row("Ctrl+Z does nothing", {"BackSpace", "ctrl+z"}, "12", "9");
    row("Ctrl+A does nothing", {"ctrl+a", "KP_4"}, "1234", "9");
}

void RealKeyboardTest::editingShortcuts() {
    QFETCH(QStringList, keys);
    QFETCH(QString, text);
    QFETCH(QString, clipboard);
    QVERIFY(UseLayout(QStringLiteral("cz")));
    QVERIFY(xkeys::Press({"Tab", "Tab", "Tab"}));
    QCOMPARE(ui::FocusedName(), QStringLiteral("ENetEarnings"));
    QVERIFY(xkeys::Press({"KP_1", "KP_2", "KP_3"}));
    QCOMPARE(TextOf(*m_window, "ENetEarnings"), QStringLiteral("123"));
    QGuiApplication::clipboard()->setText(QStringLiteral("9"));
    QVERIFY(xkeys::Press(keys));
    QCOMPARE(TextOf(*m_window, "ENetEarnings"), text);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
}

QTEST_MAIN(RealKeyboardTest)
#include "RealKeyboardTest.moc"
