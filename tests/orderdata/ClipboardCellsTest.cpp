#include "ClipboardCells.h"

#include <QTest>

using Rows = QList<QStringList>;

class ClipboardCellsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void splitsRowsAndCellsAsSpreadsheetsWriteThem_data();
    void splitsRowsAndCellsAsSpreadsheetsWriteThem();
};

void ClipboardCellsTest::splitsRowsAndCellsAsSpreadsheetsWriteThem_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Rows>("rows");
    QTest::newRow("nothing") << "" << Rows{};
    QTest::newRow("LF, the last line ended") << "a\tb\nc\td\n" << Rows{{"a", "b"}, {"c", "d"}};
    QTest::newRow("CRLF, the last line not ended") << "a\tb\r\nc" << Rows{{"a", "b"}, {"c"}};
    QTest::newRow("a lone CR") << "a\rb" << Rows{{"a"}, {"b"}};
    QTest::newRow("empty cells and rows") << "\t\r\n\r\nx\t" << Rows{{"", ""}, {""}, {"x", ""}};
    QTest::newRow("a tab in quotes") << "\"a\tb\"\tc" << Rows{{"a\tb", "c"}};
    QTest::newRow("a line break in quotes (Excel's CRLF too)")
        << "\"Banka\r\nPraha\"\t1\r\n2" << Rows{{"Banka\r\nPraha", "1"}, {"2"}};
    QTest::newRow("doubled quotes") << "\"U \"\"lípy\"\"\"\tx" << Rows{{"U \"lípy\"", "x"}};
    QTest::newRow("a quote inside a cell is a character")
        << "5\" disk\t\"\"" << Rows{{"5\" disk", ""}};
    QTest::newRow("a quote never closed takes the rest") << "\"a\tb\nc" << Rows{{"a\tb\nc"}};
}

void ClipboardCellsTest::splitsRowsAndCellsAsSpreadsheetsWriteThem() {
    QFETCH(QString, text);
    const std::vector<QStringList> rows = ClipboardRows(text);
    QTEST(Rows(rows.begin(), rows.end()), "rows");
}

QTEST_GUILESS_MAIN(ClipboardCellsTest)
#include "ClipboardCellsTest.moc"
