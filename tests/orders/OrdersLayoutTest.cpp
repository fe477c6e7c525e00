#include "OrdersTestSupport.h"
#include "ScreenFit.h"
#include "ShownText.h"
#include "Startup.h"
#include "UiTestSupport.h"
#include "WindowTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

// Every text of the orders window whole, in the Tahoma-compatible font and in Qt's fallback, at
// every scale the main window is checked at, on a large screen and on a 1366 x 768 one; the
// window on the main window's screen, beside or below it where there is room, its creditors'
// column taking what width it gets; with a screenshot of each.
namespace {
bool UsesFallbackFont() { return qEnvironmentVariableIsSet("SEKVORA_FALLBACK_FONT"); }

// Long names and the largest amounts a clerk is likely to paste, of each kind, and an order to
// check again on two counts, so that the notes run over several lines.
const QString kLongList = QStringLiteral(
    "Česká správa sociálního zabezpečení\tpřednostní\t28. 12. 2024\t9999999,99\t\n"
    "Všeobecná zdravotní pojišťovna České republiky\tpřednostní\t1. 1. 2025\t250000\t\n"
    "Nezletilá dcera Anna\tvýživné\t15. 11. 2025\t123456,78\t12345,67\n"
    "Komerční úvěrová společnost, a. s.\tnepřednostní\t31. 10. 2025\t1999999,50\t\n"
    "Finanční úřad pro hlavní město Prahu\tpřednostní\t18. 12. 2027\t0\t\n");

// How much taller each line of the label's text makes it at its width, the first line first:
// the room it takes below the lines above it.
QList<int> LineHeights(QLabel& label) {
    const QString text = label.text();
    const QStringList lines = text.split(u'\n');
    QList<int> heights;
    int above = 0;
    for (qsizetype count = 1; count <= lines.size(); ++count) {
        label.setText(lines.first(count).join(u'\n'));
        const int height = label.heightForWidth(label.width());
        heights << height - above;
        above = height;
    }
    label.setText(text);
    return heights;
}

// Whether a side of `anchor` on its screen holds `least`: right, left or below.
bool RoomBeside(const QRect& anchor, const QRect& available, QSize least) {
    const int widest =
        std::max(available.right() - anchor.right(), anchor.left() - available.left());
    return (widest >= least.width() && available.height() >= least.height()) ||
           (available.bottom() - anchor.bottom() >= least.height() &&
            available.width() >= least.width());
}

QList<int> ColumnWidths(const QTableView& table) {
    QList<int> widths;
    for (int column = 0; column < TOrdersModel::Columns; ++column) {
        widths << table.columnWidth(column);
    }
    return widths;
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
    void linesApart();
    void longestNumbersFit();
    void headerAndCellsFit();
    void fitsOnTheScreen();
    void besideTheMainWindow();
    void creditorTakesTheSpareWidth();
    void kindListShowsEveryKind();
    void screenshot();

private:
    std::unique_ptr<TFormMain> m_main;
    TFormOrders* m_orders = nullptr;
    // Where the window opened, before its orders made it grow.
    QRect m_opened;
};

void OrdersLayoutTest::initTestCase() {
    m_main = StartWindow(kOrdersToday);
    TypeNetWage(*m_main, QStringLiteral("60000"));
    m_orders = OpenOrders(*m_main);
    m_opened = m_orders->frameGeometry();
    QApplication::clipboard()->setText(kLongList);
    FocusTable(*m_orders);
    QTest::keySequence(ui::Focused(), QKeySequence::Paste);
    QCOMPARE(m_orders->Orders().rowCount(), 5);
    QVERIFY(m_orders->LabelMaintenanceNote->isVisible());
    QVERIFY(m_orders->LabelDoubts->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(m_orders));
}

void OrdersLayoutTest::windowFont() {
    const QString family = QFontInfo(m_orders->font()).family();
    QCOMPARE(m_orders->font().pixelSize(), kWindowFontPixels);
    QCOMPARE(family == QStringLiteral("Tahoma"), !UsesFallbackFont());
}

void OrdersLayoutTest::captionsFit() {
    const QStringList cut = CutCaptions(*m_orders);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

// A wrapped note gets the lines its width needs.
void OrdersLayoutTest::wrappedTextsAreWhole() {
    QVERIFY(!m_orders->LabelMaintenanceNote->text().isEmpty());
    const QStringList cut = CutWrappedTexts(*m_orders);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

// Each line of a note takes at least the font's height, so that one line's descenders stay clear
// of the next one's accents.
void OrdersLayoutTest::linesApart() {
    int notes = 0;
    for (QLabel* label : m_orders->findChildren<QLabel*>()) {
        if (!label->isVisible() || !label->text().contains(u'\n')) {
            continue;
        }
        ++notes;
        const int least = label->fontMetrics().height();
        const QList<int> heights = LineHeights(*label);
        for (qsizetype line = 0; line < heights.size(); ++line) {
            QVERIFY2(heights[line] >= least,
                     qPrintable(QStringLiteral("%1: line %2 takes %3 px, the font is %4 px high")
                                    .arg(label->objectName())
                                    .arg(line + 1)
                                    .arg(heights[line])
                                    .arg(least)));
        }
    }
    // The rules and what to check again.
    QCOMPARE(notes, 2);
}

void OrdersLayoutTest::longestNumbersFit() {
    for (const TNumberEdit* field : m_orders->findChildren<TNumberEdit*>()) {
        const ShownText text = InLineEdit(*field, field->LongestText());
        QVERIFY2(text.FitsIn(text.font), qPrintable(field->objectName() + ": " + text.Shortfall()));
    }
}

// Each column as wide as its caption and its widest cell, with no scrolling sideways unless the
// window is as wide as its screen.
void OrdersLayoutTest::headerAndCellsFit() {
    const QTableView* table = m_orders->TableOrders;
    const QStringList narrow = NarrowColumns(*table);
    QVERIFY2(narrow.isEmpty(), qPrintable(narrow.join(QStringLiteral(", "))));
    QVERIFY(!table->horizontalScrollBar()->isVisible() || FillsScreenWidth(*m_orders));
}

// Wholly on the main window's screen, however small; resizable down to a size that fits it; its
// contents whole, unless the screen is too small for them, where they scroll.
void OrdersLayoutTest::fitsOnTheScreen() {
    QCOMPARE(m_orders->screen(), m_main->screen());
    const QRect available = m_orders->screen()->availableGeometry();
    const QString offScreen = OffScreen(*m_orders);
    QVERIFY2(offScreen.isEmpty(), qPrintable(offScreen));
    QVERIFY(m_orders->minimumWidth() <= available.width() &&
            m_orders->minimumHeight() <= available.height());
    QCOMPARE(m_orders->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    const QScrollArea* scroll = m_orders->OrdersScroll;
    QVERIFY(!scroll->horizontalScrollBar()->isVisible() || FillsScreenWidth(*m_orders));
    QVERIFY(!scroll->verticalScrollBar()->isVisible() || FillsScreenHeight(*m_orders));
    const QWidget* contents = m_orders->OrdersContent;
    QTRY_VERIFY(contents->height() >=
                contents->layout()->totalMinimumHeightForWidth(contents->width()));
}

// It opens beside or below the main window, covering none of it, wherever its screen has room
// for the window's least size; where it has none (a small screen at a large scale), over it.
void OrdersLayoutTest::besideTheMainWindow() {
    const QRect main = m_main->frameGeometry();
    const QRect orders = m_opened;
    const QMargins frame(m_orders->geometry().left() - orders.left(),
                         m_orders->geometry().top() - orders.top(), 0, 0);
    const QSize least = m_orders->minimumSize().grownBy(frame);
    if (RoomBeside(main, m_orders->screen()->availableGeometry(), least)) {
        QVERIFY2(!orders.intersects(main),
                 qPrintable(QStringLiteral("at %1, %2; the main window at %3, %4")
                                .arg(orders.x())
                                .arg(orders.y())
                                .arg(main.x())
                                .arg(main.y())));
    }
}

// Wider, the creditors' column takes all the width added; narrower, it keeps its longest name
// and the table scrolls sideways.
void OrdersLayoutTest::creditorTakesTheSpareWidth() {
    QTableView* table = m_orders->TableOrders;
    const QSize original = m_orders->size();
    const QList<int> before = ColumnWidths(*table);
    const int creditor = TOrdersModel::Creditor;
    const int room =
        m_orders->screen()->availableGeometry().right() - m_orders->frameGeometry().right();
    if (room > 0 && !table->horizontalScrollBar()->isVisible()) {
        const int added = std::min(room, 150);
        m_orders->resize(original.width() + added, original.height());
        QList<int> wider = before;
        wider[creditor] += added;
        QTRY_COMPARE(ColumnWidths(*table), wider);
        QVERIFY(!table->horizontalScrollBar()->isVisible());
    }
    QList<int> narrower = before;
    narrower[creditor] =
        std::max(table->horizontalHeader()->sectionSizeHint(creditor),
                 static_cast<const QAbstractItemView*>(table)->sizeHintForColumn(creditor));
    m_orders->resize(m_orders->minimumWidth(), original.height());
    QTRY_COMPARE(m_orders->width(), m_orders->minimumWidth());
    QTRY_COMPARE(ColumnWidths(*table), narrower);
    QTRY_VERIFY(table->horizontalScrollBar()->isVisible());
    m_orders->resize(original);
    QTRY_COMPARE(ColumnWidths(*table), before);
    // Back at its size, it shows its contents as it did.
    const QScrollArea* scroll = m_orders->OrdersScroll;
    QTRY_VERIFY(!scroll->horizontalScrollBar()->isVisible() || FillsScreenWidth(*m_orders));
    QTRY_VERIFY(!scroll->verticalScrollBar()->isVisible() || FillsScreenHeight(*m_orders));
}

// The kind's list, opened in its cell by the keyboard, shows every kind whole, in its field and
// in the list it drops down.
void OrdersLayoutTest::kindListShowsEveryKind() {
    ClickCell(*m_orders, 0, TOrdersModel::Kind);
    ui::Press(Qt::Key_F2);
    auto* list = qobject_cast<QComboBox*>(ui::Focused());
    QVERIFY(list);
    const ShownText widest = WidestItemInList(*list);
    QVERIFY2(widest.FitsIn(widest.font), qPrintable(widest.Shortfall()));
    ui::Press(Qt::Key_F4);
    QAbstractItemView* items = list->view();
    QTRY_VERIFY(items->isVisible());
    QVERIFY2(items->viewport()->width() >= items->sizeHintForColumn(0),
             qPrintable(QStringLiteral("%1 px for %2 px")
                            .arg(items->viewport()->width())
                            .arg(items->sizeHintForColumn(0))));
    ui::Press(Qt::Key_Escape);
    QTRY_VERIFY(!items->isVisible());
    ui::Press(Qt::Key_Escape);
    QTRY_COMPARE(ui::Focused(), static_cast<QWidget*>(m_orders->TableOrders));
}

void OrdersLayoutTest::screenshot() {
    const int dpi = qRound(96 * m_orders->devicePixelRatioF());
    const QString name = QStringLiteral("%1/orders-%2%3dpi-%4.png")
                             .arg(QCoreApplication::applicationDirPath(),
                                  UsesFallbackFont() ? QStringLiteral("fallback-") : QString())
                             .arg(dpi)
                             .arg(m_orders->screen()->name());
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
