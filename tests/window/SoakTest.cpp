#include "UiTestSupport.h"
#include "WindowTestSupport.h"

#include "Program.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

#include <unistd.h>

// A million passes through the window's inputs in one process, and what it keeps of memory.
namespace {
// The resident set as the kernel counts it, in kB.
long ResidentKilobytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.size() > 1 ? pages[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

int PassesFromEnvironment() {
    bool ok = false;
    const int passes = qEnvironmentVariableIntValue("SEKVORA_SOAK_PASSES", &ok);
    return ok ? passes : 1000000;
}
} // namespace

class SoakTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void aMillionPassesKeepTheirMemory();
};

void SoakTest::initTestCase() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer keeps freed memory in quarantine: the resident set says nothing");
#endif
    SetUpApplication(*qApp);
}

// A person correcting the number of children over and over: in the field, "0" typed over the
// selected 3 and then "3" (a pass each), Tab (the field reformats "03" to "3", a pass, and
// the next field's entry runs one) and Shift+Tab back (the entry runs one): five passes, every
// second of them on a new count. The window is painted every thousand cycles. Leaving the field
// rewrites its text, which also ends the edit control's undo history.
void SoakTest::aMillionPassesKeepTheirMemory() {
    constexpr int kPassesPerCycle = 5;
    const int cycles = PassesFromEnvironment() / kPassesPerCycle;
    constexpr int kWarmUpCycles = 10000 / kPassesPerCycle;
    QVERIFY(cycles > kWarmUpCycles);
    auto window = StartWindow();
    TabTo(*window, "ECountKids");
    ui::Type(QStringLiteral("3"));
    ui::PressTab();
    ui::PressBacktab();
    long afterWarmUp = 0;
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        ui::Type(QStringLiteral("0"));
        ui::Type(QStringLiteral("3"));
        ui::PressTab();
        ui::PressBacktab();
        if (cycle % 1000 == 0) {
            QCoreApplication::processEvents();
        }
        if (cycle == kWarmUpCycles) {
            afterWarmUp = ResidentKilobytes();
        }
    }
    const long atEnd = ResidentKilobytes();
    qInfo("resident after %d passes: %ld kB, after %d: %ld kB", kWarmUpCycles * kPassesPerCycle,
          afterWarmUp, cycles * kPassesPerCycle, atEnd);
    // Three children: three quarters of the debtor's 4187,33, and the focus back in their field.
    QCOMPARE(ui::FocusedName(), QStringLiteral("ECountKids"));
    QCOMPARE(TextOf(*window, "ECountKids"), QStringLiteral("3"));
    QCOMPARE(TextOf(*window, "EKids"), QStringLiteral("3140,50"));
    QVERIFY(afterWarmUp > 0);
    // Only growth is a leak; the kernel may take pages back from a process at any time.
    QVERIFY2(atEnd - afterWarmUp <= 256,
             qPrintable(QStringLiteral("%1 kB more").arg(atEnd - afterWarmUp)));
}

QTEST_MAIN(SoakTest)
#include "SoakTest.moc"
