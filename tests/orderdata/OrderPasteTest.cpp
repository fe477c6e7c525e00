#include "OrderPaste.h"

#include <QTest>

namespace {
// In the order of OrderKind.
const char* const kKindNames[] = {"maintenance", "priority", "other"};

// A row's fields as they are held: the day in ISO form, the amounts in hallers.
QString Held(const OrderRow& row) {
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(row.creditor, QString::fromLatin1(kKindNames[int(row.kind)]),
             row.delivered.toString(Qt::ISODate))
        .arg(Round(row.owed * 100))
        .arg(Round(row.currentMaintenance * 100));
}

QStringList HeldRows(const PastedOrders& pasted) {
    QStringList rows;
    for (const OrderRow& row : pasted.rows) {
        rows << Held(row);
    }
    return rows;
}

const QString kUnread = QStringLiteral("Tyto řádky nelze přečíst, nebyly vloženy: ");
} // namespace

class OrderPasteTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsEveryLineItCan_data();
    void readsEveryLineItCan();
    void namesEachLineItCannotReadAndWhy_data();
    void namesEachLineItCannotReadAndWhy();
};

void OrderPasteTest::readsEveryLineItCan_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("five columns") << "Dítě\tvýživné\t1. 6. 2025\t20000,50\t3000"
                                  << QStringList{"Dítě|maintenance|2025-06-01|2000050|300000"};
    QTest::newRow("four columns: no current maintenance")
        << "Operátor\tnepřednostní\t10. 2. 2025\t20000"
        << QStringList{"Operátor|other|2025-02-10|2000000|0"};
    QTest::newRow("empty last column: none either")
        << "Banka\tnepřednostní\t10. 1. 2025\t100000\t"
        << QStringList{"Banka|other|2025-01-10|10000000|0"};
    QTest::newRow("thousands apart, as a spreadsheet shows them")
        << "Úřad\tpřednostní\t1. 3. 2025\t1 234\u00A0567\u202F000,5\t"
        << QStringList{"Úřad|priority|2025-03-01|123456700050|0"};
    QTest::newRow("blanks around the cells, the kind in capitals")
        << "  Banka \t Nepřednostní \t 1.6.2025 \t 100 \t "
        << QStringList{"Banka|other|2025-06-01|10000|0"};
    QTest::newRow("a line of captions first is skipped")
        << "Věřitel\tDruh\tDoručeno\tDluží\tBěžné výživné\nBanka\tnepřednostní\t1. 1. 2025\t5"
        << QStringList{"Banka|other|2025-01-01|500|0"};
    QTest::newRow("four captions are captions too")
        << "Věřitel\tDruh\tDoručeno\tDluží\nBanka\tnepřednostní\t1. 1. 2025\t5"
        << QStringList{"Banka|other|2025-01-01|500|0"};
    QTest::newRow("any line ending, empty lines left out")
        << "A\tnepřednostní\t1. 1. 2025\t1\r\n\r\nB\tpřednostní\t2. 1. 2025\t2\rC\tvýživné\t3. 1. "
           "2025\t3\t0\n\n"
        << QStringList{"A|other|2025-01-01|100|0", "B|priority|2025-01-02|200|0",
                       "C|maintenance|2025-01-03|300|0"};
    QTest::newRow("no current maintenance written as zero")
        << "Banka\tnepřednostní\t1. 1. 2025\t5\t0" << QStringList{"Banka|other|2025-01-01|500|0"};
    QTest::newRow("an empty name")
        << "\tnepřednostní\t1. 1. 2025\t5" << QStringList{"|other|2025-01-01|500|0"};
    QTest::newRow("nothing") << "" << QStringList{};
}

void OrderPasteTest::readsEveryLineItCan() {
    QFETCH(QString, text);
    const PastedOrders pasted = ReadPastedOrders(text);
    QTEST(HeldRows(pasted), "rows");
    QCOMPARE(pasted.unread, QString());
}

void OrderPasteTest::namesEachLineItCannotReadAndWhy_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("unread");
    QTest::newRow("three columns")
        << "Banka\tnepřednostní\t10. 1. 2025" << QStringList{}
        << kUnread + "řádek 1 „Banka nepřednostní 10. 1. 2025“: počet sloupců 3 místo 4 nebo 5";
    QTest::newRow("six columns")
        << "Banka\tnepřednostní\t10. 1. 2025\t5\t\tpoznámka" << QStringList{}
        << kUnread +
               "řádek 1 „Banka nepřednostní 10. 1. 2025 5  poznámka“: počet sloupců 6 místo 4 "
               "nebo 5";
    QTest::newRow("no such kind")
        << "Pojišťovna\t pojistné\t1. 2. 2025\t1000" << QStringList{}
        << kUnread + "řádek 1 „Pojišťovna  pojistné 1. 2. 2025 1000“: druh „ pojistné“ není "
                     "výživné, přednostní ani nepřednostní";
    QTest::newRow("no such day") << "Úřad\tpřednostní\t32. 1. 2025\t50000" << QStringList{}
                                 << kUnread + "řádek 1 „Úřad přednostní 32. 1. 2025 50000“: "
                                              "'32. 1. 2025' is not a valid date";
    QTest::newRow("nothing owed written")
        << "Banka\tnepřednostní\t1. 1. 2025\t \t" << QStringList{}
        << kUnread + "řádek 1 „Banka nepřednostní 1. 1. 2025   “: '' is not a valid floating point "
                     "value";
    // The text is named as it was read, without its blanks.
    QTest::newRow("no number")
        << "Banka\tnepřednostní\t1. 1. 2025\t1 000 Kč" << QStringList{}
        << kUnread + "řádek 1 „Banka nepřednostní 1. 1. 2025 1 000 Kč“: '1000Kč' is not a valid "
                     "floating point value";
    QTest::newRow("a decimal point") << "Banka\tnepřednostní\t1. 1. 2025\t10.5" << QStringList{}
                                     << kUnread + "řádek 1 „Banka nepřednostní 1. 1. 2025 10.5“: "
                                                  "'10.5' is not a valid floating point value";
    QTest::newRow("owed below zero") << "Banka\tnepřednostní\t1. 1. 2025\t-5" << QStringList{}
                                     << kUnread + "řádek 1 „Banka nepřednostní 1. 1. 2025 -5“: "
                                                  "'-5' is below zero";
    QTest::newRow("current maintenance below zero")
        << "Dítě\tvýživné\t1. 1. 2025\t5\t-1" << QStringList{}
        << kUnread + "řádek 1 „Dítě výživné 1. 1. 2025 5 -1“: '-1' is below zero";
    QTest::newRow("current maintenance of another kind")
        << "Banka\tpřednostní\t1. 1. 2025\t5\t1" << QStringList{}
        << kUnread + "řádek 1 „Banka přednostní 1. 1. 2025 5 1“: běžné výživné u pohledávky, "
                     "která není výživné";
    // Counted from the first line of the text, empty ones and captions included; each line
    // read or not on its own.
    QTest::newRow("among lines that are read")
        << "Věřitel\tDruh\tDoručeno\tDluží\n\nA\tnepřednostní\t1. 1. 2025\t1\nB\tjiný\t1. 1. "
           "2025\t2\nC\tpřednostní\t2. 1. 2025\t3\nD\n"
        << QStringList{"A|other|2025-01-01|100|0", "C|priority|2025-01-02|300|0"}
        << kUnread + "řádek 4 „B jiný 1. 1. 2025 2“: druh „jiný“ není výživné, přednostní ani "
                     "nepřednostní; řádek 6 „D“: počet sloupců 1 místo 4 nebo 5";
    QTest::newRow("captions after the first line are a line like any other")
        << "A\tnepřednostní\t1. 1. 2025\t1\nVěřitel\tDruh\tDoručeno\tDluží"
        << QStringList{"A|other|2025-01-01|100|0"}
        << kUnread + "řádek 2 „Věřitel Druh Doručeno Dluží“: druh „Druh“ není výživné, "
                     "přednostní ani nepřednostní";
}

void OrderPasteTest::namesEachLineItCannotReadAndWhy() {
    QFETCH(QString, text);
    const PastedOrders pasted = ReadPastedOrders(text);
    QTEST(HeldRows(pasted), "rows");
    QTEST(pasted.unread, "unread");
}

QTEST_GUILESS_MAIN(OrderPasteTest)
#include "OrderPasteTest.moc"
