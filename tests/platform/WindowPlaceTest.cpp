#include "WindowPlace.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

// A second window opens wholly on its screen, beside or below the first where the screen has
// room. The screens are a 1366 x 768 laptop's at 100, 125, 150 and 200 %, in logical pixels; the
// main window is 742 x 601 there, centred as it opens or where the clerk moved it.
namespace {
const QSize kMain(742, 601);
// What the orders window asks for, and the least it is useful at.
const QSize kWanted(830, 560);
const QSize kLeast(400, 300);

const QRect kAt100(0, 0, 1366, 768);
const QRect kAt125(0, 0, 1093, 614);
const QRect kAt150(0, 0, 911, 512);
const QRect kAt200(0, 0, 683, 384);
} // namespace

class WindowPlaceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void placed_data();
    void placed();
    void besideTheWindow();
    void grownBackOntoTheScreen();
};

void WindowPlaceTest::placed_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QRect>("expected");
    // Whole beside or below it.
    QTest::newRow("100 %, main at the left, right of it")
        << kAt100 << QRect({0, 0}, kMain) << QSize(600, 400) << QRect(742, 0, 600, 400);
    QTest::newRow("100 %, main at the right, left of it")
        << kAt100 << QRect({624, 100}, kMain) << QSize(600, 400) << QRect(24, 100, 600, 400);
    QTest::newRow("100 %, a wide short main, below it")
        << kAt100 << QRect(83, 0, 1200, 300) << QSize(830, 460) << QRect(83, 300, 830, 460);
    // Level with its top as far as the screen lets it.
    QTest::newRow("100 %, main low at the left, raised")
        << kAt100 << QRect({0, 167}, kMain) << QSize(600, 700) << QRect(742, 68, 600, 700);
    // Shrunk to the side with the most room.
    QTest::newRow("100 %, main at the left, narrower")
        << kAt100 << QRect({0, 0}, kMain) << kWanted << QRect(742, 0, 624, 560);
    QTest::newRow("100 %, main at the right, narrower")
        << kAt100 << QRect({624, 0}, kMain) << kWanted << QRect(0, 0, 624, 560);
    // No side holds its least size: over it, covering as little of it as the screen allows.
    QTest::newRow("100 %, main centred")
        << kAt100 << QRect({312, 83}, kMain) << kWanted << QRect(536, 83, 830, 560);
    QTest::newRow("125 %, main at the left, over its right part")
        << kAt125 << QRect({0, 6}, kMain) << kWanted << QRect(263, 6, 830, 560);
    QTest::newRow("125 %, main centred")
        << kAt125 << QRect({175, 6}, kMain) << kWanted << QRect(263, 6, 830, 560);
    QTest::newRow("150 %, main at the top, taller than the screen")
        << kAt150 << QRect({84, 0}, kMain) << kWanted << QRect(81, 0, 830, 512);
    QTest::newRow("200 %, main larger than the screen")
        << kAt200 << QRect({0, 0}, kMain) << kWanted << QRect(0, 0, 683, 384);
    // A screen beside another one: its own coordinates.
    QTest::newRow("100 %, second screen, main centred")
        << kAt100.translated(1920, 0) << QRect({2232, 83}, kMain) << kWanted
        << QRect(2456, 83, 830, 560);
}

void WindowPlaceTest::placed() {
    QFETCH(QRect, screen);
    QFETCH(QRect, anchor);
    QFETCH(QSize, wanted);
    QFETCH(QRect, expected);
    const QRect placed = PlaceBeside(wanted, kLeast, anchor, screen);
    QCOMPARE(placed, expected);
    QVERIFY(screen.contains(placed));
}

// A real window beside a real one on the test's screen, frames included.
void WindowPlaceTest::besideTheWindow() {
    const QRect available = QApplication::primaryScreen()->availableGeometry();
    QWidget main;
    main.resize(kMain);
    // Too near the right edge for the second window there.
    main.move(available.right() - kMain.width() - 100, available.top() + 50);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QWidget second;
    second.setMinimumSize(kLeast);
    second.resize(kWanted);
    PlaceBeside(second, main);
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    QTRY_VERIFY(available.contains(second.frameGeometry()));
    QVERIFY(second.frameGeometry().right() < main.frameGeometry().left());
    QCOMPARE(second.size(), kWanted);
}

// A window grows right and down from its place; one that would reach past the screen's edge
// moves back onto it, and none grows larger than the screen.
void WindowPlaceTest::grownBackOntoTheScreen() {
    const QRect available = QApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.setGeometry(QRect(available.left() + 100, available.top() + 100, 300, 200));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint place = window.frameGeometry().topLeft();
    ResizeOnScreen(window, {700, 500});
    QTRY_COMPARE(window.size(), QSize(700, 500));
    QCOMPARE(window.frameGeometry().topLeft(), place);
    window.move(available.right() - 400, available.bottom() - 300);
    ResizeOnScreen(window, {800, 600});
    QTRY_COMPARE(window.size(), QSize(800, 600));
    QVERIFY(available.contains(window.frameGeometry()));
    QCOMPARE(window.frameGeometry().bottomRight(), available.bottomRight());
    ResizeOnScreen(window, available.size() * 2);
    QTRY_VERIFY(available.contains(window.frameGeometry()));
    QVERIFY(window.frameGeometry().width() <= available.width() &&
            window.frameGeometry().height() <= available.height());
}

QTEST_MAIN(WindowPlaceTest)

#include "WindowPlaceTest.moc"
