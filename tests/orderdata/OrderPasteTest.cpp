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

} // namespace

class OrderPasteTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsEveryLineItCan_data();
    void readsEveryLineItCan();
    void namesEachLineItCannotReadAndWhy_data();
    void namesEachLineItCannotReadAndWhy();
    void reportsCountsThenEachRefusedRowOnItsLine();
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
    // LibreOffice Calc's copy of a formatted sheet: CRLF, the amounts with their currency and
    // non-breaking blanks, a name with a tab and one with a quote in quotes.
    QTest::newRow("LibreOffice Calc, formatted")
        << "Věřitel\tDruh\tDoručeno\tDluží\tBěžné výživné\r\n"
           "\"Banka\ta.s.\"\tběžná\t01.03.2026\t12\u00A0345,50\u00A0Kč\t\r\n"
           "\"Obchod \"\"U lípy\"\"\"\tostatní\t2.3.2026\t100 CZK\t\r\n"
           "Finanční úřad\tdaň\t3.\u00A03.\u00A02026\t1\u202F000\t\r\n"
           "\r\n"
        << QStringList{"Banka a.s.|other|2026-03-01|1234550|0",
                       "Obchod \"U lípy\"|other|2026-03-02|10000|0",
                       "Finanční úřad|priority|2026-03-03|100000|0"};
    // Excel and a bank's export: ISO days, a decimal point, kinds in their common names.
    QTest::newRow("Excel, a bank's export")
        << "VĚŘITEL\tDRUH\tDORUČENO\tDLUŽÍ\r\n"
           "VZP\tpojistné\t2026-03-01\t12345.50\r\n"
           "Dítě\tvyzivne\t2026-02-01\t20000\r\n"
           "Soud\tpřednostní pohledávka\t2026-01-05\t0\r\n"
           "Operátor\tNEPREDNOSTNI\t2026-01-06\t1 234.5\r\n"
        << QStringList{"VZP|priority|2026-03-01|1234550|0", "Dítě|maintenance|2026-02-01|2000000|0",
                       "Soud|priority|2026-01-05|0|0", "Operátor|other|2026-01-06|123450|0"};
    QTest::newRow("captions with blanks round them, in capitals")
        << " věřitel \t Druh\tDORUČENO \tDluží\t  Běžné  výživné \nB\tnepřednostní\t1. 1. 2025\t5"
        << QStringList{"B|other|2025-01-01|500|0"};
    QTest::newRow("four captions with blanks round them")
        << "Věřitel \tDruh \tDoručeno \tDluží \nB\tnepřednostní\t1. 1. 2025\t5"
        << QStringList{"B|other|2025-01-01|500|0"};
    QTest::newRow("a written 0 owed")
        << "Banka\tnepřednostní\t1. 1. 2025\t0,00 Kč" << QStringList{"Banka|other|2025-01-01|0|0"};
    // The orders window's own copy: its place before, its results and summary after.
    QTest::newRow("the window's own copy")
        << "Pořadí\tVěřitel\tDruh\tDoručeno\tDluží\tBěžné výživné\tSrazit\tZbývá\n"
           "2\tBanka\tnepřednostní\t10. 1. 2025\t100 000,00\t\t0,00\t100 000,00\n"
           "1\tDítě\tvýživné\t1. 6. 2024\t20 000,50\t3 000,00\t5 966,00\t14 034,50\n"
           "Čistá mzda\t32 000,00\n"
           "Sraženo celkem\t5 966,00\n"
           "Období\t2026\n"
        << QStringList{"Banka|other|2025-01-10|10000000|0",
                       "Dítě|maintenance|2024-06-01|2000050|300000"};
}

void OrderPasteTest::readsEveryLineItCan() {
    QFETCH(QString, text);
    const PastedOrders pasted = ReadPastedOrders(text);
    QTEST(HeldRows(pasted), "rows");
    QCOMPARE(pasted.refused, QStringList());
}

void OrderPasteTest::namesEachLineItCannotReadAndWhy_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("refused");
    const QString columns =
        QStringLiteral("; vložte 4 nebo 5 sloupců: Věřitel, Druh, Doručeno, Dluží, Běžné výživné.");
    QTest::newRow("three columns") << "Banka\tnepřednostní\t10. 1. 2025" << QStringList{}
                                   << QStringList{"Řádek 1: počet sloupců je 3" + columns};
    QTest::newRow("six columns") << "Banka\tnepřednostní\t10. 1. 2025\t5\t\tpoznámka"
                                 << QStringList{}
                                 << QStringList{"Řádek 1: počet sloupců je 6" + columns};
    QTest::newRow("no such kind")
        << "Pojišťovna\t pojistka\t1. 2. 2025\t1000" << QStringList{}
        << QStringList{"Řádek 1, Druh: „pojistka“ není druh pohledávky; napište výživné, "
                       "přednostní nebo nepřednostní."};
    QTest::newRow("no such day")
        << "Úřad\tpřednostní\t32. 1. 2025\t50000" << QStringList{}
        << QStringList{"Řádek 1, Doručeno: „32. 1. 2025“ se nedá přečíst jako datum; napište "
                       "např. 1. 3. 2026."};
    QTest::newRow("nothing owed written")
        << "Banka\tnepřednostní\t1. 1. 2025\t \t" << QStringList{}
        << QStringList{"Řádek 1, Dluží: chybí částka; napište např. 12 345,50."};
    QTest::newRow("no number")
        << "Banka\tnepřednostní\t1. 1. 2025\t1 000 korun" << QStringList{}
        << QStringList{"Řádek 1, Dluží: „1 000 korun“ se nedá přečíst jako částka; napište např. "
                       "12 345,50."};
    QTest::newRow("a point that may part thousands")
        << "Banka\tnepřednostní\t1. 1. 2025\t12.345" << QStringList{}
        << QStringList{"Řádek 1, Dluží: „12.345“ se nedá přečíst jako částka; napište např. "
                       "12 345,50."};
    QTest::newRow("owed below zero")
        << "Banka\tnepřednostní\t1. 1. 2025\t-500" << QStringList{}
        << QStringList{"Řádek 1, Dluží: „-500“ je méně než nula; napište částku 0 nebo vyšší."};
    QTest::newRow("current maintenance below zero")
        << "Dítě\tvýživné\t1. 1. 2025\t5\t-1" << QStringList{}
        << QStringList{
               "Řádek 1, Běžné výživné: „-1“ je méně než nula; napište částku 0 nebo vyšší."};
    QTest::newRow("current maintenance of another kind")
        << "Banka\tpřednostní\t1. 1. 2025\t5\t1" << QStringList{}
        << QStringList{"Řádek 1, Běžné výživné: „1“ patří jen k výživnému; u druhu přednostní "
                       "nechte sloupec prázdný."};
    // Counted from the first row of the text, empty ones and captions included; each row read
    // or not on its own, one refused a line.
    QTest::newRow("among lines that are read")
        << "Věřitel\tDruh\tDoručeno\tDluží\n\nA\tnepřednostní\t1. 1. 2025\t1\nB\tjiný\t1. 1. "
           "2025\t2\nC\tpřednostní\t2. 1. 2025\t3\nD\n"
        << QStringList{"A|other|2025-01-01|100|0", "C|priority|2025-01-02|300|0"}
        << QStringList{"Řádek 4, Druh: „jiný“ není druh pohledávky; napište výživné, přednostní "
                       "nebo nepřednostní.",
                       "Řádek 6: počet sloupců je 1" + columns};
    QTest::newRow("captions after the first line are a line like any other")
        << "A\tnepřednostní\t1. 1. 2025\t1\nVěřitel\tDruh\tDoručeno\tDluží"
        << QStringList{"A|other|2025-01-01|100|0"}
        << QStringList{"Řádek 2, Druh: „Druh“ není druh pohledávky; napište výživné, přednostní "
                       "nebo nepřednostní."};
    // A quoted cell's line break is inside its row: the rows are counted as the sheet's.
    QTest::newRow("rows counted as the sheet's")
        << "\"Banka\nPraha\"\tnepřednostní\t1. 1. 2025\t1\r\nB\tjiný\t1. 1. 2025\t2\r\n"
        << QStringList{"Banka Praha|other|2025-01-01|100|0"}
        << QStringList{"Řádek 2, Druh: „jiný“ není druh pohledávky; napište výživné, přednostní "
                       "nebo nepřednostní."};
}

void OrderPasteTest::namesEachLineItCannotReadAndWhy() {
    QFETCH(QString, text);
    const PastedOrders pasted = ReadPastedOrders(text);
    QTEST(HeldRows(pasted), "rows");
    QTEST(pasted.refused, "refused");
}

void OrderPasteTest::reportsCountsThenEachRefusedRowOnItsLine() {
    QCOMPARE(PasteReport(3, 1, {}), QStringLiteral("Přidáno příkazů: 3, upraveno: 1."));
    QCOMPARE(PasteReport(0, 0, {"Řádek 2: a.", "Řádek 5: b."}),
             QStringLiteral("Přidáno příkazů: 0, upraveno: 0.\nTyto řádky nebyly vloženy, opravte "
                            "je a vložte znovu:\nŘádek 2: a.\nŘádek 5: b."));
}

QTEST_GUILESS_MAIN(OrderPasteTest)
#include "OrderPasteTest.moc"
