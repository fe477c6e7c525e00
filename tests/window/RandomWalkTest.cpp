#include "WalkShrinking.h"
#include "WalkSteps.h"
#include "WindowModel.h"
#include "XKeyboard.h"

#include "Program.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <vector>

// Seeded random walks through the whole window and the orders window it opens, as a person's
// keys and clicks, checked after every step against the model of both: the focus, every field's
// text, stored number, cursor and selection, the boxes and lists, every row of orders with its
// place, deduction and what it still owes, the split's figures and rules, and the error boxes
// with their texts. The steps are WalkSteps.h, their driver and the comparison Walk.h, the
// shortening of a failing walk WalkShrinking.h.
namespace {
using namespace walk;

int FromEnvironment(const char* name, int otherwise) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : otherwise;
}
} // namespace

class RandomWalkTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { SetUpApplication(*qApp); }
    void randomWalkMatchesTheModel();
    void foundCases_data();
    void foundCases();
};

// Each key on a real X server is a start of xdotool: there the walk is ten times shorter.
void RandomWalkTest::randomWalkMatchesTheModel() {
    const int seed = FromEnvironment("SEKVORA_WALK_SEED", 15);
    const int count = FromEnvironment("SEKVORA_WALK_STEPS", xkeys::OnXServer() ? 1000 : 10000);
    QRandomGenerator random(static_cast<quint32>(seed));
    const QStringList clickable = WindowModel::Clickable();
    std::vector<Step> steps;
    bool inOrders = false;
    for (int index = 0; index < count; ++index) {
        steps.push_back(RandomStep(random, clickable, inOrders));
    }
    QElapsedTimer clock;
    clock.start();
    const auto failure = Replay(steps);
    qInfo("%d steps from seed %d in %lld ms", count, seed, static_cast<long long>(clock.elapsed()));
    if (failure) {
        const auto [shortest, shortestSteps] = Shrink(steps, *failure);
        const QString message =
            QStringLiteral("seed %1, step %2 (%3): %4\nshortest failing sequence:\n%5\n%6")
                .arg(seed)
                .arg(failure->step + 1)
                .arg(Describe(steps[failure->step]), failure->difference, Listed(shortestSteps),
                     shortest.difference);
        QFAIL(qPrintable(message));
    }
}

// Sequences the walk once found failing, kept as it printed them after shrinking.
void RandomWalkTest::foundCases_data() {
    QTest::addColumn<QStringList>("steps");
    // Qt selected the whole text when Tab or Enter brought the focus, even when the entry step
    // failed; the next key then replaced the text instead of going where the cursor was.
    QTest::newRow("failed entry selects nothing")
        << QStringList{"click ENCT",
                       "key Enter",
                       "copy \"12 345\" elsewhere, Shift+Insert",
                       "click EPriorityClaim",
                       "click ESubsistence",
                       "key Enter",
                       "type \"5\""};
    // Qt reported a change for a paste that inserted nothing, and so ran a pass that made the
    // results follow an amount the field had not taken at a moment that takes it.
    QTest::newRow("paste without room runs no pass")
        << QStringList{"key Tab",
                       "key Tab",
                       "key Tab",
                       "type \"1234567890123,00\"",
                       "click ENCT",
                       "click ENetEarnings",
                       "copy \"5\" elsewhere, Shift+Insert"};
    // Escape dropped the edited text, yet leaving the editor still reported a text that was no
    // date or number.
    QTest::newRow("escape drops a bad text without a box")
        << QStringList{"orders: copy \"Banka\\tnepřednostní\\t10. 1. 2025\\t100 000\" "
                       "elsewhere, Alt+E, Ctrl+V",
                       "orders: row 1, Doručeno: type \"leden\", Escape",
                       "orders: row 1, Dluží: F2, Backspace, Escape"};
    // A sequence the walk printed, to replay it: SEKVORA_WALK_CASE, one step a line.
    if (qEnvironmentVariableIsSet("SEKVORA_WALK_CASE")) {
        QTest::newRow("from the environment")
            << qEnvironmentVariable("SEKVORA_WALK_CASE").split('\n');
    }
}

void RandomWalkTest::foundCases() {
    QFETCH(QStringList, steps);
    std::vector<Step> parsed;
    for (const QString& line : steps) {
        const auto step = Parse(line.trimmed().section(QRegularExpression("^\\d+\\. "), -1));
        QVERIFY2(step, qPrintable("no such step: " + line));
        parsed.push_back(*step);
    }
    if (const auto failure = Replay(parsed)) {
        QFAIL(qPrintable(QStringLiteral("step %1 (%2): %3")
                             .arg(failure->step + 1)
                             .arg(Describe(parsed[failure->step]), failure->difference)));
    }
}

QTEST_MAIN(RandomWalkTest)
#include "RandomWalkTest.moc"
