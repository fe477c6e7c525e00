#include "OrderMerge.h"

#include <QTest>

namespace {
OrderRow Order(const char* creditor, OrderKind kind, int day, Amount owed) {
    return {QString::fromUtf8(creditor), kind, QDate(2026, 3, day), owed, 0};
}

// A row as the test names it: creditor/day/owed.
QString Named(const OrderRow& row) {
    return QStringLiteral("%1/%2/%3")
        .arg(row.creditor)
        .arg(row.delivered.day())
        .arg(Round(row.owed));
}

QStringList Updated(const MergedOrders& merged) {
    QStringList rows;
    for (const auto& [row, order] : merged.updated) {
        rows << QStringLiteral("%1:").arg(row) + Named(order);
    }
    return rows;
}

QStringList Added(const MergedOrders& merged) {
    QStringList rows;
    for (const OrderRow& order : merged.added) {
        rows << Named(order);
    }
    return rows;
}

constexpr OrderKind kOther = OrderKind::Other;
constexpr OrderKind kPriority = OrderKind::Priority;
using Rows = std::vector<OrderRow>;
} // namespace

Q_DECLARE_METATYPE(Rows)

class OrderMergeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void updatesWhatIsListedAndAddsTheRest_data();
    void updatesWhatIsListedAndAddsTheRest();
};

void OrderMergeTest::updatesWhatIsListedAndAddsTheRest_data() {
    QTest::addColumn<Rows>("listed");
    QTest::addColumn<Rows>("pasted");
    QTest::addColumn<QStringList>("updated");
    QTest::addColumn<QStringList>("added");
    const Rows listed = {Order("Banka", kOther, 1, 100), Order("Úřad", kPriority, 2, 200)};
    QTest::newRow("nothing listed") << Rows{} << Rows{Order("Banka", kOther, 1, 5)} << QStringList{}
                                    << QStringList{"Banka/1/5"};
    QTest::newRow("the same order pasted again")
        << listed << Rows{Order("Úřad", kPriority, 2, 150), Order("Banka", kOther, 1, 90)}
        << QStringList{"1:Úřad/2/150", "0:Banka/1/90"} << QStringList{};
    QTest::newRow("blanks in the name do not count")
        << listed << Rows{Order(" Banka ", kOther, 1, 90)} << QStringList{"0: Banka /1/90"}
        << QStringList{};
    QTest::newRow("another day, kind or creditor is another order")
        << listed
        << Rows{Order("Banka", kOther, 3, 1), Order("Banka", kPriority, 1, 2),
                Order("banka", kOther, 1, 3)}
        << QStringList{} << QStringList{"Banka/3/1", "Banka/1/2", "banka/1/3"};
    QTest::newRow("pasted twice: the last counts once")
        << listed
        << Rows{Order("Banka", kOther, 1, 1), Order("Nová", kOther, 5, 1),
                Order("Banka", kOther, 1, 2), Order("Nová", kOther, 5, 2)}
        << QStringList{"0:Banka/1/2"} << QStringList{"Nová/5/2"};
}

void OrderMergeTest::updatesWhatIsListedAndAddsTheRest() {
    QFETCH(Rows, listed);
    QFETCH(Rows, pasted);
    const MergedOrders merged = MergeOrders(listed, pasted);
    QTEST(Updated(merged), "updated");
    QTEST(Added(merged), "added");
}

QTEST_GUILESS_MAIN(OrderMergeTest)
#include "OrderMergeTest.moc"
