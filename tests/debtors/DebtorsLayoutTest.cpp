#include "FormDebtors.h"
#include "Halers.h"
#include "ScreenFit.h"
#include "ShownText.h"
#include "Startup.h"
#include "UiTestSupport.h"
#include "WindowTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <map>

// Every text of the debtors' window whole, in the Tahoma-compatible font and in Qt's fallback, at
// every scale the main window is checked at, on a large screen and on a 1366 x 768 one: its
// mnemonics each its own, its list and table as wide as what they hold, the window wholly on its
// screen and its list and table taking what room it gains; with a screenshot of each.
namespace {
bool UsesFallbackFont() { return qEnvironmentVariableIsSet("SEKVORA_FALLBACK_FONT"); }

const QDate kToday{2026, 12, 17};

OrderDetails Order(const QString& creditor, OrderKind kind, Amount owed) {
    OrderDetails order;
    order.creditor = creditor;
    order.kind = kind;
    order.delivered = QDate(2024, 12, 28);
    order.owed = owed;
    return order;
}

// The longest names, references and amounts a clerk is likely to keep.
void FillBook(TBook& book) {
    DebtorDetails debtor;
    debtor.name = QStringLiteral("Mgr. Marie Nováková-Procházková");
    debtor.personalNumber = QStringLiteral("755101/1234");
    debtor.household = {true, 12, 9, {2, 1, 0}};
    debtor.note = QStringLiteral("srážky od 1/2026, exekutorský úřad Praha 5");
    const RecordId id = *book.AddDebtor(debtor);
    OrderDetails office = Order(QStringLiteral("Všeobecná zdravotní pojišťovna České republiky"),
                                OrderKind::Priority, AmountOfHalers(999999999));
    office.caseReference = QStringLiteral("č. j. 123456/25/2001-52523-711");
    office.account = QStringLiteral("000019-2000145399/0800");
    office.variableSymbol = QStringLiteral("9999999999");
    QVERIFY(book.AddOrder(id, office).ok());
    OrderDetails child = Order(QStringLiteral("Nezletilá dcera Anna"), OrderKind::Maintenance,
                               AmountOfHalers(12345678));
    child.currentMaintenance = AmountOfHalers(1234567);
    QVERIFY(book.AddOrder(id, child).ok());
    DebtorDetails other;
    other.name = QStringLiteral("Petr Dvořák");
    QVERIFY(book.AddDebtor(other).ok());
    QVERIFY(
        book.SaveEmployer({QStringLiteral("Strojírny Kladno s.r.o."), QStringLiteral("12345678"),
                           QStringLiteral("Průmyslová 12, 272 01 Kladno")})
            .ok());
}

// The letter after a caption's '&', lower case; none where it has no mnemonic.
QChar Mnemonic(const QString& caption) {
    const qsizetype at = caption.indexOf(u'&');
    return at < 0 || at + 1 >= caption.size() ? QChar() : caption.at(at + 1).toLower();
}

// Each control's caption that reaches it by Alt and a letter.
std::multimap<QChar, QString> Mnemonics(const QWidget& window) {
    std::multimap<QChar, QString> mnemonics;
    const auto add = [&mnemonics](const QString& caption, const QString& name) {
        if (const QChar letter = Mnemonic(caption); !letter.isNull()) {
            mnemonics.emplace(letter, name);
        }
    };
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        add(label->text(), label->objectName());
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        add(button->text(), button->objectName());
    }
    for (const QGroupBox* group : window.findChildren<QGroupBox*>()) {
        add(group->title(), group->objectName());
    }
    return mnemonics;
}

// Both the list's and the table's share of what the window gains or loses.
struct Room {
    int listWidth;
    int listHeight;
    int tableWidth;
    int tableHeight;
};

Room RoomOf(const TFormDebtors& window) {
    return {window.ListDebtors->width(), window.ListDebtors->height(), window.TableOrders->width(),
            window.TableOrders->height()};
}
} // namespace

class DebtorsLayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void windowFont();
    void captionsFit();
    void wrappedTextsAreWhole();
    void fieldsShowTheirLongestTexts_data();
    void fieldsShowTheirLongestTexts();
    void mnemonicsAreUnique();
    void listShowsTheLongestDebtor();
    void tableColumnsFit();
    void fitsOnTheScreen();
    void listAndTableTakeTheSpareRoom();
    void screenshot();

private:
    QTemporaryDir m_folder;
    std::unique_ptr<TFormMain> m_main;
    TFormDebtors* m_debtors = nullptr;
};

// Opened by Alt+D from the main window, the longest debtor found by the search and opened from
// the list.
void DebtorsLayoutTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    m_main = StartWindow(kToday);
    const QString path = m_folder.filePath(QStringLiteral("kniha.sqlite"));
    m_main->OpenBookAfterShow(path);
    QTRY_VERIFY(m_main->DebtorsWindow() != nullptr && m_main->DebtorsWindow()->Book() != nullptr);
    m_debtors = m_main->DebtorsWindow();
    FillBook(*m_debtors->Book());
    QVERIFY(m_debtors->OpenBook(path));
    ui::Press(Qt::Key_D, Qt::AltModifier);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(m_debtors));
    ui::Press(Qt::Key_H, Qt::AltModifier);
    ui::Type(QStringLiteral("nováková"));
    ui::PressTab();
    ui::Press(Qt::Key_Down);
    QVERIFY(m_debtors->Session() != nullptr);
    QCOMPARE(m_debtors->TableOrders->model()->rowCount(), 2);
    m_debtors->SetNetWage(AmountOfHalers(999999999));
    ui::Press(Qt::Key_H, Qt::AltModifier);
    ui::Press(Qt::Key_A, Qt::ControlModifier);
    ui::Press(Qt::Key_Delete);
    QCOMPARE(m_debtors->ListDebtors->model()->rowCount(), 2);
    QVERIFY(QTest::qWaitForWindowExposed(m_debtors));
}

void DebtorsLayoutTest::cleanupTestCase() {
    m_main.reset();
    QApplication::setPalette(QPalette());
}

void DebtorsLayoutTest::windowFont() {
    const QString family = QFontInfo(m_debtors->font()).family();
    QCOMPARE(m_debtors->font().pixelSize(), kWindowFontPixels);
    QCOMPARE(family == QStringLiteral("Tahoma"), !UsesFallbackFont());
}

void DebtorsLayoutTest::captionsFit() {
    const QStringList cut = CutCaptions(*m_debtors);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

// The book's path under the list gets the lines its width needs.
void DebtorsLayoutTest::wrappedTextsAreWhole() {
    QVERIFY(m_debtors->LabelBook->text().endsWith(QStringLiteral("kniha.sqlite")));
    const QStringList cut = CutWrappedTexts(*m_debtors);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

// The longest text of each field that holds a figure, a day or a month; the note and the housing
// may be longer than their fields, which show their beginnings.
void DebtorsLayoutTest::fieldsShowTheirLongestTexts_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("net wage") << "ENetWage"
                              << "9999999,99";
    QTest::newRow("wage's month") << "EWageMonth"
                                  << "12/2026";
    QTest::newRow("payday") << "EPayday"
                            << "28. 12. 2026";
    QTest::newRow("correction's day") << "ECorrectionDay"
                                      << "28. 12. 2026";
    QTest::newRow("new balance") << "ECorrectionOwed"
                                 << "9999999,99";
    QTest::newRow("personal number") << "EPersonalNumber"
                                     << "755101/1234";
    QTest::newRow("ico") << "EEmployerIco"
                         << "12345678";
}

void DebtorsLayoutTest::fieldsShowTheirLongestTexts() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    const auto* edit = m_debtors->findChild<QLineEdit*>(field);
    QVERIFY(edit);
    const ShownText shown = InLineEdit(*edit, text);
    QVERIFY2(shown.FitsIn(shown.font), qPrintable(shown.Shortfall()));
}

void DebtorsLayoutTest::mnemonicsAreUnique() {
    const std::multimap<QChar, QString> mnemonics = Mnemonics(*m_debtors);
    QVERIFY(mnemonics.size() >= 20);
    for (auto it = mnemonics.begin(); it != mnemonics.end(); ++it) {
        QVERIFY2(mnemonics.count(it->first) == 1,
                 qPrintable(QStringLiteral("Alt+%1: %2").arg(it->first.toUpper(), it->second)));
    }
}

// The widest debtor, with their personal number, whole in the list.
void DebtorsLayoutTest::listShowsTheLongestDebtor() {
    const QListView* list = m_debtors->ListDebtors;
    QVERIFY2(list->viewport()->width() >= list->sizeHintForColumn(0),
             qPrintable(QStringLiteral("%1 px for %2 px")
                            .arg(list->viewport()->width())
                            .arg(list->sizeHintForColumn(0))));
    QVERIFY(!list->horizontalScrollBar()->isVisible());
}

// Each column as wide as its caption and its widest cell, with no scrolling sideways unless the
// window is as wide as its screen.
void DebtorsLayoutTest::tableColumnsFit() {
    const QTableView* table = m_debtors->TableOrders;
    const QStringList narrow = NarrowColumns(*table);
    QVERIFY2(narrow.isEmpty(), qPrintable(narrow.join(QStringLiteral(", "))));
    QVERIFY(!table->horizontalScrollBar()->isVisible() || FillsScreenWidth(*m_debtors));
}

// Wholly on the main window's screen, however small; resizable down to a size that fits it; its
// contents whole, unless the screen is too small for them, where they scroll.
void DebtorsLayoutTest::fitsOnTheScreen() {
    QCOMPARE(m_debtors->screen(), m_main->screen());
    const QRect available = m_debtors->screen()->availableGeometry();
    const QString offScreen = OffScreen(*m_debtors);
    QVERIFY2(offScreen.isEmpty(), qPrintable(offScreen));
    QVERIFY(m_debtors->minimumWidth() <= available.width() &&
            m_debtors->minimumHeight() <= available.height());
    QCOMPARE(m_debtors->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    const QScrollArea* scroll = m_debtors->DebtorsScroll;
    QTRY_VERIFY(!scroll->horizontalScrollBar()->isVisible() || FillsScreenWidth(*m_debtors));
    QTRY_VERIFY(!scroll->verticalScrollBar()->isVisible() || FillsScreenHeight(*m_debtors));
    const QWidget* contents = m_debtors->DebtorsContent;
    QTRY_VERIFY(contents->height() >= contents->layout()->minimumSize().height());
    QTRY_VERIFY(contents->width() >= contents->layout()->minimumSize().width());
    const QSize shown = scroll->viewport()->size();
    QVERIFY(contents->width() <= shown.width() || FillsScreenWidth(*m_debtors));
    QVERIFY(contents->height() <= shown.height() || FillsScreenHeight(*m_debtors));
}

// Larger, the list and the table take all the height added and the width between them; back at
// its size, the window shows what it did.
void DebtorsLayoutTest::listAndTableTakeTheSpareRoom() {
    const QRect available = m_debtors->screen()->availableGeometry();
    const QSize room = available.size() - m_debtors->frameGeometry().size();
    if (room.width() <= 0 || room.height() <= 0) {
        QSKIP("the window fills its screen");
    }
    const QPoint place = m_debtors->pos();
    m_debtors->move(available.topLeft());
    const QSize original = m_debtors->size();
    const QSize grown = original + room.boundedTo(QSize(150, 150));
    const Room before = RoomOf(*m_debtors);
    m_debtors->resize(grown);
    QTRY_COMPARE(m_debtors->size(), grown);
    // At least all that was added: more where a scroll bar the smaller window needed goes (as
    // under a window manager, which may have given the window less than it asked for).
    const int higher = grown.height() - original.height();
    QTRY_VERIFY(RoomOf(*m_debtors).listHeight >= before.listHeight + higher);
    const Room after = RoomOf(*m_debtors);
    QVERIFY(after.tableHeight >= before.tableHeight + higher);
    QVERIFY(after.listWidth + after.tableWidth >=
            before.listWidth + before.tableWidth + grown.width() - original.width());
    QVERIFY(after.listWidth > before.listWidth && after.tableWidth > before.tableWidth);
    m_debtors->resize(original);
    m_debtors->move(place);
    QTRY_COMPARE(RoomOf(*m_debtors).listHeight, before.listHeight);
}

void DebtorsLayoutTest::screenshot() {
    const int dpi = qRound(96 * m_debtors->devicePixelRatioF());
    const QString name = QStringLiteral("%1/debtors-%2%3dpi-%4.png")
                             .arg(QCoreApplication::applicationDirPath(),
                                  UsesFallbackFont() ? QStringLiteral("fallback-") : QString())
                             .arg(dpi)
                             .arg(m_debtors->screen()->name());
    QVERIFY2(m_debtors->grab().save(name), qPrintable(name));
}

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (!UsesFallbackFont()) {
        LoadWindowFont();
    }
    DebtorsLayoutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DebtorsLayoutTest.moc"
