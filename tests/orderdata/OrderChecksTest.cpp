#include "OrderChecks.h"
#include "OrdersModel.h"

#include <QTest>

namespace {
using Doubts = std::vector<OrderDoubt>;

const QDate kToday(2026, 6, 15);

OrderRow Order(OrderKind kind, QDate delivered, Amount owed, Amount current = 0) {
    return {QStringLiteral("Banka"), kind, delivered, owed, current};
}
} // namespace

Q_DECLARE_METATYPE(OrderRow)
Q_DECLARE_METATYPE(Doubts)

class OrderChecksTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void findsTheDoubtsOfARow_data();
    void findsTheDoubtsOfARow();
    void namesEachDoubtWithItsRowAndCreditor();
    void theModelMarksTheCellOfEachDoubt();
};

void OrderChecksTest::findsTheDoubtsOfARow_data() {
    QTest::addColumn<OrderRow>("order");
    QTest::addColumn<Doubts>("doubts");
    const OrderKind other = OrderKind::Other;
    const OrderKind maintenance = OrderKind::Maintenance;
    QTest::newRow("nothing to check") << Order(other, kToday, 100) << Doubts{};
    QTest::newRow("delivered tomorrow")
        << Order(other, kToday.addDays(1), 100) << Doubts{OrderDoubt::DeliveredInTheFuture};
    QTest::newRow("delivered yesterday") << Order(other, kToday.addDays(-1), 100) << Doubts{};
    QTest::newRow("owes 0") << Order(other, kToday, 0) << Doubts{OrderDoubt::OwesNothing};
    // The split counts in hallers: less than half a haller is nothing, a haller is owed.
    QTest::newRow("owes 0,004") << Order(other, kToday, Amount(0.004))
                                << Doubts{OrderDoubt::OwesNothing};
    QTest::newRow("owes 0,01") << Order(other, kToday, Amount(0.01)) << Doubts{};
    QTest::newRow("current above owed")
        << Order(maintenance, kToday, 2000, 3000) << Doubts{OrderDoubt::CurrentAboveOwed};
    QTest::newRow("current equal to owed") << Order(maintenance, kToday, 3000, 3000) << Doubts{};
    QTest::newRow("current a haller above owed")
        << Order(maintenance, kToday, 3000, Amount(3000.01))
        << Doubts{OrderDoubt::CurrentAboveOwed};
    // Only maintenance has current maintenance; another kind's is not used.
    QTest::newRow("current of another kind") << Order(other, kToday, 2000, 3000) << Doubts{};
    QTest::newRow("all three, in the columns' order")
        << Order(maintenance, kToday.addYears(1), 0, 500)
        << Doubts{OrderDoubt::DeliveredInTheFuture, OrderDoubt::OwesNothing,
                  OrderDoubt::CurrentAboveOwed};
}

void OrderChecksTest::findsTheDoubtsOfARow() {
    QFETCH(OrderRow, order);
    QFETCH(Doubts, doubts);
    QCOMPARE(DoubtsOf(order, kToday), doubts);
}

void OrderChecksTest::namesEachDoubtWithItsRowAndCreditor() {
    std::vector<OrderRow> orders = {Order(OrderKind::Other, {2026, 1, 5}, 1000),
                                    Order(OrderKind::Maintenance, {2026, 7, 1}, 2000, 3000),
                                    Order(OrderKind::Priority, {2026, 2, 1}, 0)};
    orders[1].creditor = QStringLiteral("Dítě");
    orders[2].creditor = QStringLiteral("  ");
    const QStringList expected = {
        QStringLiteral("Řádek 2 (Dítě): den doručení 1. 7. 2026 je v budoucnosti; zkontrolujte ho"),
        QStringLiteral("Řádek 2 (Dítě): běžné výživné 3000,00 Kč je vyšší než dluží 2000,00 Kč "
                       "(Dluží obsahuje i běžné výživné); srazí se nejvýše 2000,00 Kč"),
        QStringLiteral("Řádek 3 (bez věřitele): dluží 0 Kč, nic se nesrazí a exekuce se nepočítá "
                       "mezi 4; zkontrolujte dlužnou částku")};
    QCOMPARE(DoubtLines(orders, kToday), expected);
    QCOMPARE(DoubtLines(orders, QDate(2026, 7, 1)), expected.mid(1));
}

// The mark and its tooltip are in the cell the doubt is of, and a screen reader hears it there.
void OrderChecksTest::theModelMarksTheCellOfEachDoubt() {
    TOrdersModel model;
    model.SetToday(kToday);
    model.InsertRow(0, Order(OrderKind::Maintenance, kToday.addDays(1), 2000, 3000));
    model.InsertRow(1, Order(OrderKind::Other, kToday, 100));
    const QList<int> marked = {TOrdersModel::Delivered, TOrdersModel::Current};
    for (int column = 0; column < TOrdersModel::Columns; ++column) {
        QCOMPARE(model.index(0, column).data(TOrdersModel::DoubtRole).toBool(),
                 marked.contains(column));
        QVERIFY(!model.index(1, column).data(TOrdersModel::DoubtRole).toBool());
    }
    QCOMPARE(model.index(0, TOrdersModel::Delivered).data(Qt::ToolTipRole).toString(),
             QStringLiteral("den doručení 16. 6. 2026 je v budoucnosti; zkontrolujte ho"));
    QCOMPARE(model.index(0, TOrdersModel::Delivered).data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Doručeno: 16. 6. 2026, pozor: den doručení 16. 6. 2026 je v "
                            "budoucnosti; zkontrolujte ho"));
    // "Dluží" says what it holds, in its header and its cells.
    const QString owed = QStringLiteral("Vše, co exekuce ještě vymáhá. U výživného dlužné výživné "
                                        "i běžné výživné tohoto měsíce.");
    QCOMPARE(model.headerData(TOrdersModel::Owed, Qt::Horizontal, Qt::ToolTipRole).toString(),
             owed);
    QCOMPARE(model.headerData(TOrdersModel::Owed, Qt::Horizontal, Qt::AccessibleDescriptionRole)
                 .toString(),
             owed);
    QCOMPARE(model.index(1, TOrdersModel::Owed).data(Qt::ToolTipRole).toString(), owed);

    // A new day moves the mark: the delivery is today's now.
    model.SetToday(kToday.addDays(1));
    QVERIFY(!model.index(0, TOrdersModel::Delivered).data(TOrdersModel::DoubtRole).toBool());
    model.SetRow(1, Order(OrderKind::Other, kToday, 0));
    QVERIFY(model.index(1, TOrdersModel::Owed).data(TOrdersModel::DoubtRole).toBool());
}

QTEST_APPLESS_MAIN(OrderChecksTest)
#include "OrderChecksTest.moc"
