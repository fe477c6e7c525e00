#include "OrdersTestSupport.h"
#include "ShownText.h"
#include "Startup.h"
#include "UiTestSupport.h"
#include "WindowTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

// Every text of the orders window whole, in the Tahoma-compatible font and in Qt's fallback, at
// every scale the main window is checked at; with a screenshot of each.
namespace {
bool UsesFallbackFont() { return qEnvironmentVariableIsSet("SEKVORA_FALLBACK_FONT"); }

// Long names and the largest amounts a clerk is likely to paste, of each kind.
const QString kLongList = QStringLiteral(
    "Česká správa sociálního zabezpečení\tpřednostní\t28. 12. 2024\t9999999,99\t\n"
    "Všeobecná zdravotní pojišťovna České republiky\tpřednostní\t1. 1. 2025\t250000\t\n"
    "Nezletilá dcera Anna\tvýživné\t15. 11. 2025\t123456,78\t12345,67\n"
    "Komerční úvěrová společnost, a. s.\tnepřednostní\t31. 10. 2025\t1999999,50\t\n");

QString Fault(const ShownText& text) {
    return QStringLiteral("\"%1\" needs %2 px, has %3 px")
        .arg(text.text)
        .arg(text.Width())
        .arg(text.room);
}
} // namespace

class OrdersLayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { m_main.reset(); }
    void windowFont();
    void captionsFit();
    void wrappedTextsAreWhole();
    void longestNumbersFit();
    void headerAndCellsFit();
    void fitsOnTheScreen();
    void screenshot();

private:
    std::unique_ptr<TFormMain> m_main;
    TFormOrders* m_orders = nullptr;
};

void OrdersLayoutTest::initTestCase() {
    m_main = StartWindow(kOrdersToday);
    TypeNetWage(*m_main, QStringLiteral("60000"));
    m_orders = OpenOrders(*m_main);
    QApplication::clipboard()->setText(kLongList);
    FocusTable(*m_orders);
    QTest::keySequence(ui::Focused(), QKeySequence::Paste);
    QCOMPARE(m_orders->Orders().rowCount(), 4);
    QVERIFY(m_orders->LabelMaintenanceNote->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(m_orders));
}

void OrdersLayoutTest::windowFont() {
    const QString family = QFontInfo(m_orders->font()).family();
    QCOMPARE(m_orders->font().pixelSize(), kWindowFontPixels);
    QCOMPARE(family == QStringLiteral("Tahoma"), !UsesFallbackFont());
}

void OrdersLayoutTest::captionsFit() {
    for (const QLabel* label : m_orders->findChildren<QLabel*>()) {
        if (!label->wordWrap() && label->isVisible()) {
            const ShownText text = InLabel(*label);
            QVERIFY2(text.FitsIn(text.font), qPrintable(Fault(text)));
        }
    }
    for (const QCheckBox* box : m_orders->findChildren<QCheckBox*>()) {
        ShownText text = InCheckBox(*box);
        // The mnemonic's ampersand is drawn as an underline.
        text.text.remove(u'&');
        QVERIFY2(text.FitsIn(text.font), qPrintable(Fault(text)));
    }
    for (const QPushButton* button : m_orders->findChildren<QPushButton*>()) {
        const ShownText text = InPushButton(*button);
        QVERIFY2(text.FitsIn(text.font), qPrintable(Fault(text)));
    }
}

// A wrapped note gets the lines its width needs.
void OrdersLayoutTest::wrappedTextsAreWhole() {
    for (const QLabel* label : m_orders->findChildren<QLabel*>()) {
        if (label->wordWrap() && label->isVisible()) {
            QVERIFY(!label->text().isEmpty());
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                     qPrintable(label->objectName()));
        }
    }
}

void OrdersLayoutTest::longestNumbersFit() {
    for (const TNumberEdit* field : m_orders->findChildren<TNumberEdit*>()) {
        const ShownText text = InLineEdit(*field, field->LongestText());
        QVERIFY2(text.FitsIn(text.font), qPrintable(field->objectName() + ": " + Fault(text)));
    }
}

// Each column as wide as its caption and its widest cell, with no scrolling sideways.
void OrdersLayoutTest::headerAndCellsFit() {
    QTableView* table = m_orders->TableOrders;
    const QHeaderView* header = table->horizontalHeader();
    const QAbstractItemView* view = table;
    for (int column = 0; column < TOrdersModel::Columns; ++column) {
        const QString caption = TOrdersModel::Caption(column);
        QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column),
                 qPrintable(caption));
        QVERIFY2(table->columnWidth(column) >= view->sizeHintForColumn(column),
                 qPrintable(caption));
    }
    QVERIFY(!table->horizontalScrollBar()->isVisible());
}

void OrdersLayoutTest::fitsOnTheScreen() {
    const QRect available = m_orders->screen()->availableGeometry();
    QVERIFY(m_orders->width() <= available.width() && m_orders->height() <= available.height());
    const QSize least = m_orders->minimumSizeHint();
    QVERIFY2(m_orders->size().expandedTo(least) == m_orders->size(),
             qPrintable(QStringLiteral("%1 x %2, needs %3 x %4")
                            .arg(m_orders->width())
                            .arg(m_orders->height())
                            .arg(least.width())
                            .arg(least.height())));
}

void OrdersLayoutTest::screenshot() {
    const int dpi = qRound(96 * m_orders->devicePixelRatioF());
    const QString name = QStringLiteral("%1/orders-%2%3dpi.png")
                             .arg(QCoreApplication::applicationDirPath(),
                                  UsesFallbackFont() ? QStringLiteral("fallback-") : QString())
                             .arg(dpi);
    QVERIFY2(m_orders->grab().save(name), qPrintable(name));
}

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (!UsesFallbackFont()) {
        LoadWindowFont();
    }
    OrdersLayoutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "OrdersLayoutTest.moc"
