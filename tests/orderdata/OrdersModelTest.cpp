#include "OrdersModel.h"
#include "OrderPaste.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {
using Col = TOrdersModel::Column;

OrderRow Order(const char* creditor, OrderKind kind, QDate delivered, Amount owed,
               Amount current = 0) {
    return {QString::fromUtf8(creditor), kind, delivered, owed, current};
}

const OrderRow kBank = Order("Banka", OrderKind::Other, {2025, 1, 10}, 100000);
const OrderRow kTaxOffice = Order("Finanční úřad", OrderKind::Priority, {2025, 3, 1}, 50000);
const OrderRow kChild = Order("Dítě", OrderKind::Maintenance, {2025, 6, 1}, 20000, 3000);

QStringList ColumnTexts(const TOrdersModel& model, int column) {
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) {
        texts << model.index(row, column).data().toString();
    }
    return texts;
}

// One order a letter, each delivered on a day of its own: "ABC" is three orders.
std::vector<OrderRow> Lettered(const QString& letters) {
    std::vector<OrderRow> rows;
    for (const QChar letter : letters) {
        const int day = letter.unicode() - 'A' + 1;
        rows.push_back(Order("", OrderKind::Other, {2025, 1, day}, 100 * day));
        rows.back().creditor = letter;
    }
    return rows;
}

// Every cell of the model, row by row.
QList<QStringList> Cells(const TOrdersModel& model) {
    QList<QStringList> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column) {
            cells << model.index(row, column).data().toString();
        }
        rows << cells;
    }
    return rows;
}
} // namespace

class OrdersModelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keepsQtsRulesThroughInsertsRemovalsEditsAndPastes();
    void showsEachCellAsTheTableShowsIt();
    void ordersDeliveredOnOneDayShareTheirPlace();
    void takesTheTextOfEachEditableCell_data();
    void takesTheTextOfEachEditableCell();
    void refusesWhatACellCannotHold_data();
    void refusesWhatACellCannotHold();
    void onlyTheEnteredCellsAreEditable();
    void readsEachCellWithItsCaption();
    void givesTheSplitItsOrdersAndShowsTheShares();
    void setRowsInsertsAndRemovesWhereTheListsDiffer_data();
    void setRowsInsertsAndRemovesWhereTheListsDiffer();
};

// Qt's own checks of a model, after every signal of every change.
void OrdersModelTest::keepsQtsRulesThroughInsertsRemovalsEditsAndPastes() {
    TOrdersModel model;
    const QAbstractItemModelTester tester(&model,
                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changes(&model, &TOrdersModel::ordersChanged);
    model.InsertRow(0, kBank);
    model.InsertRow(0, kTaxOffice);
    model.InsertRow(1, kChild);
    const PastedOrders pasted =
        ReadPastedOrders(QStringLiteral("Operátor\tnepřednostní\t10. 2. 2025\t20000\n"
                                        "Leasing\tnepřednostní\t10. 4. 2025\t2000"));
    model.AppendRows(pasted.rows);
    model.AppendRows({});
    QVERIFY(model.setData(model.index(3, Col::Creditor), QStringLiteral("Mobil")));
    QVERIFY(model.setData(model.index(1, Col::Current), QStringLiteral("2500")));
    QVERIFY(model.setData(model.index(4, Col::Delivered), QStringLiteral("1. 1. 2025")));
    QVERIFY(model.setData(model.index(0, Col::Kind), QStringLiteral("nepřednostní")));
    QVERIFY(!model.setData(model.index(2, Col::Owed), QStringLiteral("x")));
    model.ShowSplit({{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}});
    QCOMPARE(ColumnTexts(model, Col::Creditor),
             QStringList({"Finanční úřad", "Dítě", "Banka", "Mobil", "Leasing"}));
    QCOMPARE(ColumnTexts(model, Col::Place), QStringList({"4", "5", "2", "3", "1"}));
    model.RemoveRow(4);
    model.RemoveRow(0);
    model.RemoveRow(1);
    QCOMPARE(ColumnTexts(model, Col::Creditor), QStringList({"Dítě", "Mobil"}));
    QCOMPARE(ColumnTexts(model, Col::Current), QStringList({"2500,00", ""}));
    model.RemoveRow(0);
    model.RemoveRow(0);
    QCOMPARE(model.rowCount(), 0);
    model.ShowSplit({});
    // Three inserts, one paste, four edits and five removals; the empty paste and the refused
    // edit change nothing.
    QCOMPARE(changes.size(), 13);
}

// A new order takes nothing yet and still owes all; current maintenance is shown for
// maintenance alone, though another kind keeps what it had.
void OrdersModelTest::showsEachCellAsTheTableShowsIt() {
    TOrdersModel model;
    model.AppendRows(
        {kChild, Order("Banka", OrderKind::Other, {2025, 1, 10}, Amount(1234.5), 700)});
    QCOMPARE(
        Cells(model),
        QList<QStringList>(
            {{"2", "Dítě", "výživné", "1. 6. 2025", "20000,00", "3000,00", "0,00", "20000,00"},
             {"1", "Banka", "nepřednostní", "10. 1. 2025", "1234,50", "", "0,00", "1234,50"}}));
    QVERIFY(model.Row(1).currentMaintenance == 700);
    QCOMPARE(model.Text(0, Col::Owed), QStringLiteral("20000,00"));
    QCOMPARE(model.index(0, Col::Kind).data(Qt::EditRole).toString(), QStringLiteral("výživné"));
    QCOMPARE(model.index(0, Col::Delivered).data(Qt::EditRole).toString(),
             QStringLiteral("1. 6. 2025"));
    QStringList captions;
    for (int column = 0; column < model.columnCount(); ++column) {
        captions << model.headerData(column, Qt::Horizontal).toString();
        QCOMPARE(TOrdersModel::Caption(column), captions.last());
    }
    QCOMPARE(captions, QStringList({"Pořadí", "Věřitel", "Druh", "Doručeno", "Dluží",
                                    "Běžné výživné", "Srazit", "Zbývá"}));
    for (const int column : {Col::Place, Col::Owed, Col::Current, Col::Deduction, Col::StillOwed}) {
        QCOMPARE(model.index(0, column).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                 Qt::AlignRight | Qt::AlignVCenter);
    }
    for (const int column : {Col::Creditor, Col::Kind, Col::Delivered}) {
        QCOMPARE(model.index(0, column).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                 Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// OSŘ § 280 (3): the place is the day's among the days of delivery, whatever the rows' order,
// and follows every change.
void OrdersModelTest::ordersDeliveredOnOneDayShareTheirPlace() {
    TOrdersModel model;
    model.AppendRows({Order("A", OrderKind::Other, {2025, 4, 10}, 1),
                      Order("B", OrderKind::Other, {2025, 1, 10}, 1),
                      Order("C", OrderKind::Priority, {2025, 4, 10}, 1),
                      Order("D", OrderKind::Other, {2025, 3, 1}, 1)});
    QCOMPARE(ColumnTexts(model, Col::Place), QStringList({"3", "1", "3", "2"}));
    QSignalSpy cells(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.setData(model.index(1, Col::Delivered), QStringLiteral("10.4.2025")));
    QCOMPARE(ColumnTexts(model, Col::Place), QStringList({"2", "2", "2", "1"}));
    // Every row's place may have changed.
    QCOMPARE(cells.size(), 1);
    QCOMPARE(cells[0][0].toModelIndex(), model.index(0, 0));
    QCOMPARE(cells[0][1].toModelIndex(), model.index(3, Col::Columns - 1));
    // After the row has gone, the places that moved.
    model.RemoveRow(3);
    QCOMPARE(ColumnTexts(model, Col::Place), QStringList({"1", "1", "1"}));
    QCOMPARE(cells.size(), 2);
    QCOMPARE(cells[1][0].toModelIndex(), model.index(0, Col::Place));
    QCOMPARE(cells[1][1].toModelIndex(), model.index(2, Col::Place));
    // A row of a day of its own moves none.
    model.InsertRow(0, Order("E", OrderKind::Other, {2026, 1, 1}, 1));
    QCOMPARE(ColumnTexts(model, Col::Place), QStringList({"2", "1", "1", "1"}));
    QCOMPARE(cells.size(), 2);
    model.InsertRow(4, Order("F", OrderKind::Other, {2025, 5, 1}, 1));
    QCOMPARE(ColumnTexts(model, Col::Place), QStringList({"3", "1", "1", "1", "2"}));
    QCOMPARE(cells.size(), 3);
    QCOMPARE(cells[2][0].toModelIndex(), model.index(0, Col::Place));
    QCOMPARE(cells[2][1].toModelIndex(), model.index(0, Col::Place));
}

void OrdersModelTest::takesTheTextOfEachEditableCell_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("creditor") << 0 << int(Col::Creditor) << " Nový věřitel"
                              << " Nový věřitel";
    QTest::newRow("empty creditor") << 0 << int(Col::Creditor) << ""
                                    << "";
    QTest::newRow("kind") << 0 << int(Col::Kind) << "přednostní"
                          << "přednostní";
    QTest::newRow("kind in capitals") << 1 << int(Col::Kind) << "NEPŘEDNOSTNÍ"
                                      << "nepřednostní";
    QTest::newRow("date without blanks") << 0 << int(Col::Delivered) << "1.2.2025"
                                         << "1. 2. 2025";
    QTest::newRow("owed") << 0 << int(Col::Owed) << "1234,5"
                          << "1234,50";
    QTest::newRow("owed rounded as shown") << 0 << int(Col::Owed) << "0,125"
                                           << "0,13";
    QTest::newRow("nothing owed") << 0 << int(Col::Owed) << "0"
                                  << "0,00";
    QTest::newRow("current maintenance") << 1 << int(Col::Current) << "2500"
                                         << "2500,00";
}

// What the editor holds, as Qt's delegates give it: the cell shows it in its own form, and the
// orders have changed once.
void OrdersModelTest::takesTheTextOfEachEditableCell() {
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    TOrdersModel model;
    model.AppendRows({kBank, kChild});
    QSignalSpy changes(&model, &TOrdersModel::ordersChanged);
    QVERIFY(model.setData(model.index(row, column), text, Qt::EditRole));
    QTEST(model.index(row, column).data().toString(), "shown");
    QCOMPARE(changes.size(), 1);
}

void OrdersModelTest::refusesWhatACellCannotHold_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("role");
    QTest::newRow("empty amount") << 0 << int(Col::Owed) << "" << int(Qt::EditRole);
    QTest::newRow("decimal point") << 0 << int(Col::Owed) << "12.5" << int(Qt::EditRole);
    QTest::newRow("thousands apart") << 0 << int(Col::Owed) << "1 000" << int(Qt::EditRole);
    QTest::newRow("no such day") << 0 << int(Col::Delivered) << "32. 1. 2025" << int(Qt::EditRole);
    QTest::newRow("letters for a date") << 0 << int(Col::Delivered) << "leden" << int(Qt::EditRole);
    QTest::newRow("no such kind") << 0 << int(Col::Kind) << "pojistné" << int(Qt::EditRole);
    QTest::newRow("current maintenance of another kind")
        << 0 << int(Col::Current) << "100" << int(Qt::EditRole);
    QTest::newRow("place") << 0 << int(Col::Place) << "1" << int(Qt::EditRole);
    QTest::newRow("deduction") << 1 << int(Col::Deduction) << "100" << int(Qt::EditRole);
    QTest::newRow("still owed") << 1 << int(Col::StillOwed) << "100" << int(Qt::EditRole);
    QTest::newRow("another role") << 0 << int(Col::Creditor) << "Nový" << int(Qt::DisplayRole);
    QTest::newRow("no cell") << 2 << int(Col::Creditor) << "Nový" << int(Qt::EditRole);
}

// The cell keeps what it had and nothing is announced: the editor's focus step says why.
void OrdersModelTest::refusesWhatACellCannotHold() {
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(int, role);
    TOrdersModel model;
    model.AppendRows({kBank, kChild});
    const QList<QStringList> before = Cells(model);
    QSignalSpy changes(&model, &TOrdersModel::ordersChanged);
    QSignalSpy cells(&model, &QAbstractItemModel::dataChanged);
    const QModelIndex index = row < model.rowCount() ? model.index(row, column) : QModelIndex();
    QVERIFY(!model.setData(index, text, role));
    QCOMPARE(Cells(model), before);
    QCOMPARE(changes.size(), 0);
    QCOMPARE(cells.size(), 0);
}

// The place and the results are computed; current maintenance belongs to maintenance alone.
void OrdersModelTest::onlyTheEnteredCellsAreEditable() {
    TOrdersModel model;
    model.AppendRows({kBank, kTaxOffice, kChild});
    const QList<QList<bool>> expected = {
        {false, true, true, true, true, false, false, false},
        {false, true, true, true, true, false, false, false},
        {false, true, true, true, true, true, false, false},
    };
    for (int row = 0; row < model.rowCount(); ++row) {
        QList<bool> editable;
        for (int column = 0; column < model.columnCount(); ++column) {
            editable << model.flags(model.index(row, column)).testFlag(Qt::ItemIsEditable);
        }
        QCOMPARE(editable, expected[row]);
    }
    QVERIFY(model.setData(model.index(0, Col::Kind), QStringLiteral("výživné")));
    QVERIFY(model.flags(model.index(0, Col::Current)).testFlag(Qt::ItemIsEditable));
    QVERIFY(!model.flags(QModelIndex()).testFlag(Qt::ItemIsEditable));
}

// A screen reader reads the caption before the cell's text, and says "nic" for an empty cell.
void OrdersModelTest::readsEachCellWithItsCaption() {
    TOrdersModel model;
    model.AppendRows({kBank});
    QCOMPARE(model.index(0, Col::Owed).data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Dluží: 100000,00"));
    QCOMPARE(model.index(0, Col::Place).data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Pořadí: 1"));
    QCOMPARE(model.index(0, Col::Current).data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Běžné výživné: nic"));
}

// The orders go to the split as the rows hold them; its shares come back to the two last
// columns.
void OrdersModelTest::givesTheSplitItsOrdersAndShowsTheShares() {
    TOrdersModel model;
    model.AppendRows({kChild, kBank});
    const std::vector<EnforcementOrder> orders = model.Orders();
    QCOMPARE(orders.size(), std::size_t(2));
    QCOMPARE(QString::fromStdString(orders[0].creditor), QStringLiteral("Dítě"));
    QCOMPARE(int(orders[0].kind), int(OrderKind::Maintenance));
    QVERIFY((orders[0].delivered == CalendarDay{2025, 6, 1}));
    QVERIFY(orders[0].owed == 20000 && orders[0].currentMaintenance == 3000);
    QVERIFY((orders[1].delivered == CalendarDay{2025, 1, 10}));
    QSignalSpy changes(&model, &TOrdersModel::ordersChanged);
    QSignalSpy cells(&model, &QAbstractItemModel::dataChanged);
    model.ShowSplit({{Amount(5966), Amount(14034)}, {Amount(5966.5), Amount(94033.5)}});
    QCOMPARE(ColumnTexts(model, Col::Deduction), QStringList({"5966,00", "5966,50"}));
    QCOMPARE(ColumnTexts(model, Col::StillOwed), QStringList({"14034,00", "94033,50"}));
    // The shares are no change of the orders.
    QCOMPARE(changes.size(), 0);
    QCOMPARE(cells.size(), 1);
    QCOMPARE(cells[0][0].toModelIndex(), model.index(0, Col::Deduction));
    QCOMPARE(cells[0][1].toModelIndex(), model.index(1, Col::StillOwed));
}

void OrdersModelTest::setRowsInsertsAndRemovesWhereTheListsDiffer_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("inserted");
    QTest::addColumn<int>("removed");
    QTest::newRow("the same") << "ABC"
                              << "ABC" << 0 << 0;
    QTest::newRow("one changed") << "ABC"
                                 << "AXC" << 0 << 0;
    QTest::newRow("one inserted") << "ABC"
                                  << "ABXC" << 1 << 0;
    QTest::newRow("the first removed") << "ABC"
                                       << "BC" << 0 << 1;
    QTest::newRow("all removed") << "ABC"
                                 << "" << 0 << 3;
    QTest::newRow("all back") << ""
                              << "ABC" << 3 << 0;
    QTest::newRow("updated and appended") << "ABC"
                                          << "AXCDE" << 2 << 0;
    QTest::newRow("every other removed") << "ABCDE"
                                         << "BD" << 0 << 3;
    QTest::newRow("one of two alike removed") << "AAB"
                                              << "AB" << 0 << 1;
    QTest::newRow("reversed") << "ABC"
                              << "CBA" << 0 << 0;
}

// The list becomes the new one exactly, its places those of the new list, with rows inserted or
// removed only where it grows or shrinks; a list that is the same is no change.
void OrdersModelTest::setRowsInsertsAndRemovesWhereTheListsDiffer() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    TOrdersModel model;
    model.AppendRows(Lettered(before));
    const QAbstractItemModelTester tester(&model,
                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changes(&model, &TOrdersModel::ordersChanged);
    int inserted = 0;
    int removed = 0;
    connect(&model, &QAbstractItemModel::rowsInserted, this,
            [&](const QModelIndex&, int first, int last) { inserted += last - first + 1; });
    connect(&model, &QAbstractItemModel::rowsRemoved, this,
            [&](const QModelIndex&, int first, int last) { removed += last - first + 1; });
    model.SetRows(Lettered(after));
    QVERIFY(model.Rows() == Lettered(after));
    TOrdersModel expected;
    expected.AppendRows(Lettered(after));
    QCOMPARE(ColumnTexts(model, Col::Place), ColumnTexts(expected, Col::Place));
    QTEST(inserted, "inserted");
    QTEST(removed, "removed");
    QCOMPARE(changes.size(), before == after ? 0 : 1);
}

QTEST_GUILESS_MAIN(OrdersModelTest)
#include "OrdersModelTest.moc"
