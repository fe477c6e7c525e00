#include "OrderTexts.h"

#include <QTest>

class OrderTextsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void kindsAreOfferedMaintenanceFirst();
    void kindIsReadWhateverItsCaseAndBlanks_data();
    void kindIsReadWhateverItsCaseAndBlanks();
    void textThatNamesNoKindIsNone_data();
    void textThatNamesNoKindIsNone();
};

// The order of the law's second third, as the kind list shows it.
void OrderTextsTest::kindsAreOfferedMaintenanceFirst() {
    QStringList texts;
    for (const OrderKind kind : kOrderKinds) {
        texts << KindText(kind);
    }
    QCOMPARE(texts, QStringList({"výživné", "přednostní", "nepřednostní"}));
}

void OrderTextsTest::kindIsReadWhateverItsCaseAndBlanks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::newRow("maintenance") << "výživné" << int(OrderKind::Maintenance);
    QTest::newRow("capital first") << "Výživné" << int(OrderKind::Maintenance);
    QTest::newRow("capitals beyond ASCII") << "PŘEDNOSTNÍ" << int(OrderKind::Priority);
    QTest::newRow("blanks around") << " \tnepřednostní " << int(OrderKind::Other);
}

void OrderTextsTest::kindIsReadWhateverItsCaseAndBlanks() {
    QFETCH(QString, text);
    QFETCH(int, kind);
    const std::optional<OrderKind> read = KindOf(text);
    QVERIFY(read.has_value());
    QCOMPARE(int(*read), kind);
}

void OrderTextsTest::textThatNamesNoKindIsNone_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("another word") << "pojistné";
    QTest::newRow("a part of one") << "přednost";
    QTest::newRow("without its accents") << "vyzivne";
    QTest::newRow("blank inside") << "ne přednostní";
}

void OrderTextsTest::textThatNamesNoKindIsNone() {
    QFETCH(QString, text);
    QVERIFY(!KindOf(text).has_value());
}

QTEST_GUILESS_MAIN(OrderTextsTest)
#include "OrderTextsTest.moc"
