#include "OrderEdits.h"

#include <QTest>

namespace {
OrderRow Order(const char* creditor, int day) {
    return {QString::fromUtf8(creditor), OrderKind::Other, {2025, 1, day}, Amount(1000 * day), 0};
}

const std::vector<OrderRow> kThree = {Order("Banka", 10), Order("Operátor", 11),
                                      Order("Leasing", 12)};
} // namespace

class OrderEditsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eachChangeIsOneStepBackAndForth();
    void aChangeOfNothingIsNoStep();
    void firstDifferenceIsWhereTheListsPart_data();
    void firstDifferenceIsWhereTheListsPart();
};

// A removal of two rows and a paste that updates one and adds one: each one step, undone to the
// rows exactly as they were and redone to the rows as the change left them.
void OrderEditsTest::eachChangeIsOneStepBackAndForth() {
    TOrdersModel orders;
    orders.AppendRows(kThree);
    QUndoStack edits;
    RecordEdit(orders, edits, [&] { orders.SetRows({kThree[1]}); });
    const std::vector<OrderRow> pasted = {Order("Operátor", 20), Order("Dítě", 21)};
    RecordEdit(orders, edits, [&] {
        orders.SetRows({pasted[0]});
        orders.AppendRows({pasted[1]});
    });
    QCOMPARE(edits.count(), 2);
    QVERIFY(orders.Rows() == pasted);
    edits.undo();
    QVERIFY(orders.Rows() == std::vector<OrderRow>{kThree[1]});
    edits.undo();
    QVERIFY(orders.Rows() == kThree);
    // Past the first step nothing is undone.
    edits.undo();
    QVERIFY(orders.Rows() == kThree);
    edits.redo();
    edits.redo();
    QVERIFY(orders.Rows() == pasted);
    edits.redo();
    QVERIFY(orders.Rows() == pasted);
}

// An edit refused, or one that leaves the cell as it was, is nothing to undo: the step before it
// stays the next one undone.
void OrderEditsTest::aChangeOfNothingIsNoStep() {
    TOrdersModel orders;
    QUndoStack edits;
    RecordEdit(orders, edits, [&] { orders.AppendRows(kThree); });
    RecordEdit(orders, edits,
               [&] { orders.setData(orders.index(0, TOrdersModel::Owed), QStringLiteral("x")); });
    RecordEdit(orders, edits, [&] {
        orders.setData(orders.index(0, TOrdersModel::Creditor), QStringLiteral("Banka"));
    });
    QCOMPARE(edits.count(), 1);
    edits.undo();
    QCOMPARE(orders.rowCount(), 0);
}

void OrderEditsTest::firstDifferenceIsWhereTheListsPart_data() {
    QTest::addColumn<int>("keep");
    QTest::addColumn<int>("changed");
    QTest::addColumn<int>("first");
    // The first rows of the three kept, then the row changed or none.
    QTest::newRow("the same") << 3 << -1 << 3;
    QTest::newRow("the second changed") << 3 << 1 << 1;
    QTest::newRow("the last removed") << 2 << -1 << 2;
    QTest::newRow("all removed") << 0 << -1 << 0;
}

void OrderEditsTest::firstDifferenceIsWhereTheListsPart() {
    QFETCH(int, keep);
    QFETCH(int, changed);
    std::vector<OrderRow> others(kThree.begin(), kThree.begin() + keep);
    if (changed >= 0) {
        others[changed].creditor += u'!';
    }
    QTEST(FirstDifference(kThree, others), "first");
    QTEST(FirstDifference(others, kThree), "first");
}

QTEST_GUILESS_MAIN(OrderEditsTest)
#include "OrderEditsTest.moc"
