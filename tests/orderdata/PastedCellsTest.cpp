#include "PastedCells.h"

#include <QTest>

#include <optional>

// What a reader gave, as the test names it: "none" or the value.
namespace {
QString Read(const std::optional<Amount>& amount) {
    return amount ? QString::number(Round(*amount * 100)) : QStringLiteral("none");
}
QString Read(const std::optional<QDate>& date) {
    return date ? date->toString(Qt::ISODate) : QStringLiteral("none");
}
QString Read(const std::optional<OrderKind>& kind) {
    return kind ? QString::number(int(*kind)) : QStringLiteral("none");
}
} // namespace

class PastedCellsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsAmounts_data();
    void readsAmounts() {
        QFETCH(QString, text);
        QTEST(Read(PastedAmountOf(text)), "hallers");
    }
    void readsDays_data();
    void readsDays() {
        QFETCH(QString, text);
        QTEST(Read(PastedDateOf(text)), "day");
    }
    void readsKinds_data();
    void readsKinds() {
        QFETCH(QString, text);
        QTEST(Read(PastedKindOf(text)), "kind");
    }
};

void PastedCellsTest::readsAmounts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hallers");
    QTest::newRow("as the table writes it") << "12345,50"
                                            << "1234550";
    QTest::newRow("thousands apart by a blank") << "12 345,50"
                                                << "1234550";
    QTest::newRow("by a non-breaking blank") << "12\u00A0345,50"
                                             << "1234550";
    QTest::newRow("by a narrow one") << "1\u202F234\u202F567"
                                     << "123456700";
    QTest::newRow("Kč after") << "12 345,50 Kč"
                              << "1234550";
    QTest::newRow("Kč right after, non-breaking") << "12345,50\u00A0Kč"
                                                  << "1234550";
    QTest::newRow("CZK in any capitals") << "100 czk"
                                         << "10000";
    QTest::newRow("a decimal point") << "12345.50"
                                     << "1234550";
    QTest::newRow("a point before one decimal") << "1234.5"
                                                << "123450";
    QTest::newRow("a point before three digits may part thousands") << "12.345"
                                                                    << "none";
    QTest::newRow("points that part thousands") << "1.234.567"
                                                << "none";
    QTest::newRow("a point and a comma") << "12,345.50"
                                         << "none";
    QTest::newRow("zero") << "0"
                          << "0";
    QTest::newRow("below zero, for the caller to name") << "-500"
                                                        << "-50000";
    QTest::newRow("empty") << ""
                           << "none";
    QTest::newRow("blanks only") << " \u00A0"
                                 << "none";
    QTest::newRow("the currency alone") << "Kč"
                                        << "none";
    QTest::newRow("a word") << "tisíc"
                            << "none";
    QTest::newRow("another currency") << "100 EUR"
                                      << "none";
}

void PastedCellsTest::readsDays_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("day");
    QTest::newRow("d. M. yyyy") << "1. 3. 2026"
                                << "2026-03-01";
    QTest::newRow("d.M.yyyy") << "1.3.2026"
                              << "2026-03-01";
    QTest::newRow("dd.MM.yyyy") << "01.03.2026"
                                << "2026-03-01";
    QTest::newRow("ISO") << "2026-03-01"
                         << "2026-03-01";
    QTest::newRow("non-breaking blanks") << "1.\u00A03.\u00A02026"
                                         << "2026-03-01";
    QTest::newRow("blanks round it") << " 15. 12. 2025 "
                                     << "2025-12-15";
    QTest::newRow("no such day") << "32. 1. 2025"
                                 << "none";
    QTest::newRow("no such ISO day") << "2026-02-30"
                                     << "none";
    QTest::newRow("a two-digit year") << "1. 3. 26"
                                      << "none";
    QTest::newRow("the month first, as in English") << "3/1/2026"
                                                    << "none";
    QTest::newRow("a word") << "leden"
                            << "none";
    QTest::newRow("empty") << ""
                           << "none";
}

void PastedCellsTest::readsKinds_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kind");
    const QString maintenance = QString::number(int(OrderKind::Maintenance));
    const QString priority = QString::number(int(OrderKind::Priority));
    const QString other = QString::number(int(OrderKind::Other));
    QTest::newRow("výživné") << "výživné" << maintenance;
    QTest::newRow("vyzivne") << "vyzivne" << maintenance;
    QTest::newRow("Výživné") << "Výživné" << maintenance;
    QTest::newRow("přednostní") << "přednostní" << priority;
    QTest::newRow("PŘEDNOSTNÍ POHLEDÁVKA") << " PŘEDNOSTNÍ  POHLEDÁVKA " << priority;
    QTest::newRow("prednostni pohledavka") << "prednostni pohledavka" << priority;
    QTest::newRow("daň") << "daň" << priority;
    QTest::newRow("Dan") << "Dan" << priority;
    QTest::newRow("pojistné") << "pojistné" << priority;
    QTest::newRow("nepřednostní") << "nepřednostní" << other;
    QTest::newRow("neprednostni") << "neprednostni" << other;
    QTest::newRow("běžná") << "běžná" << other;
    QTest::newRow("bezna pohledavka") << "bezna pohledavka" << other;
    QTest::newRow("ostatní") << "ostatní" << other;
    QTest::newRow("empty") << ""
                           << "none";
    QTest::newRow("a part of one") << "přednost"
                                   << "none";
    QTest::newRow("a claim alone") << "pohledávka"
                                   << "none";
    QTest::newRow("blank inside") << "ne přednostní"
                                  << "none";
}

QTEST_GUILESS_MAIN(PastedCellsTest)
#include "PastedCellsTest.moc"
