#include "OrdersTestSupport.h"
#include "OutputTestSupport.h"
#include "UiTestSupport.h"
#include "WindowTestSupport.h"

#include "PageAmount.h"
#include "Program.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
#include <QTextTable>

namespace {
using Col = TOrdersModel::Column;

// 2026, the debtor alone: 85 % of 4 860 + 11 730 = 16 590 is 14 101,50, so 14 102 is not
// seizable, and what is above it is divided into thirds up to 1,9 x 16 590 = 31 521.
// Net 32 000: 17 898 = 3 x 5 966.
const QList<TypedOrder> kFourOrdinaryOrders = {
    {"Banka", "n", "10. 1. 2025", "100000", ""},
    {"Operátor", "n", "10. 2. 2025", "20000", ""},
    {"Energie", "n", "10. 3. 2025", "20000", ""},
    {"Leasing", "n", "10. 4. 2025", "20000", ""},
};

QString Amount2(const char* whole) { return QString::fromLatin1(whole) + QStringLiteral(",00"); }

// A row's amounts as a page and the HTML copy show them.
QStringList OnPage(QStringList cells) {
    for (int column = Col::Owed; column < cells.size(); ++column) {
        if (!cells[column].isEmpty()) {
            cells[column] = AmountOnPage(cells[column]);
        }
    }
    return cells;
}

// A printed page's text with its non-breaking spaces as plain ones.
QString Spaced(QString text) { return text.replace(QChar::Nbsp, u' '); }

QString CellName(const TFormOrders& orders, int row, int column) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(orders.TableOrders);
    QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
    return cell ? cell->text(QAccessible::Name) : QString();
}

// The first table of the pasted HTML, as a word processor reads it.
QList<QStringList> FirstHtmlTable(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    QList<QStringList> rows;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            for (int row = 0; row < table->rows(); ++row) {
                QStringList cells;
                for (int column = 0; column < table->columns(); ++column) {
                    cells << CellText(table->cellAt(row, column));
                }
                rows << cells;
            }
            break;
        }
    }
    return rows;
}
// Every text the window shows of its orders and their split: each row's cells, then the totals
// and the rules.
QStringList Shown(const TFormOrders& orders) {
    QStringList shown;
    for (int row = 0; row < orders.TableOrders->model()->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < TOrdersModel::Columns; ++column) {
            cells << orders.TableOrders->model()->index(row, column).data().toString();
        }
        shown << cells.join(u'\t');
    }
    for (const TNumberEdit* field : {orders.ESplitDeducted, orders.ESplitEmployerFee,
                                     orders.ESplitAdministrator, orders.ESplitDebtorKeeps}) {
        shown << field->text();
    }
    return shown << orders.LabelRules->text();
}

// A change of the table made by keys, as a clerk makes it.
using TableChange = void (*)(TFormOrders& orders);

void EditOwedOfFirst(TFormOrders& orders) {
    ClickCell(orders, 0, Col::Owed);
    ui::Type("5000");
    ui::PressEnter();
}

void InsertAfterSecond(TFormOrders& orders) {
    ClickCell(orders, 1, Col::Creditor);
    ui::Press(Qt::Key_Insert);
}

void DeleteThird(TFormOrders& orders) {
    ClickCell(orders, 2, Col::Delivered);
    ui::Press(Qt::Key_Delete);
}

void DeleteSecondAndThirdSelected(TFormOrders& orders) {
    ClickCell(orders, 1, Col::Creditor);
    ui::Press(Qt::Key_Down, Qt::ShiftModifier);
    ui::Press(Qt::Key_Delete);
}

void DeleteAll(TFormOrders& orders) {
    FocusTable(orders);
    ui::Press(Qt::Key_A, Qt::ControlModifier);
    ui::Press(Qt::Key_Delete);
}

void PasteTwo(TFormOrders& orders) {
    QApplication::clipboard()->setText(
        QStringLiteral("Finanční úřad\tpřednostní\t5. 1. 2025\t8000\n"
                       "Dítě\tvýživné\t1. 6. 2025\t6000\t3000\n"));
    FocusTable(orders);
    QTest::keySequence(ui::Focused(), QKeySequence::Paste);
}

// Lines enough that each Delete takes one: "Věřitel 1" to "Věřitel <count>", all ordinary.
QString OrdinaryLines(int count) {
    QString lines;
    for (int order = 1; order <= count; ++order) {
        lines += QStringLiteral("Věřitel %1\tnepřednostní\t%2\t%3\n")
                     .arg(order)
                     .arg(QDate(2024, 1, 1).addDays(order).toString(QStringLiteral("d. M. yyyy")))
                     .arg(1000 * order);
    }
    return lines;
}
} // namespace

Q_DECLARE_METATYPE(TableChange)

class OrdersWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        SetUpApplication(*qApp);
        UseThisBuildsPrintingModule();
    }
    void init();
    void cleanup();

    void fourOrdinaryOrdersTakeBothThirds();
    void taxOfficeDeliveredFirstTakesAllBeforeTheBank();
    void maintenanceTakesTheSecondThirdFirst();
    void splitFollowsEveryPassOfTheMainWindow();
    void textThatIsNoNumberOrDateKeepsTheCell_data();
    void textThatIsNoNumberOrDateKeepsTheCell();
    void escapeDropsTheTextWithoutAWord_data();
    void escapeDropsTheTextWithoutAWord();
    void insertAddsARowAndDeleteRemovesTheCurrentOne();
    void pasteAddsRowsAndNamesTheLinesItCannotRead();
    void itsOwnCopyPastesBackToTheSameOrders();
    void declaredFourOrdersTakeBothThirdsWhateverTheList();
    void doubtfulRowsAreKeptMarkedAndNamed();
    void lumpSumAndDebtRelief();
    void lumpSumIsOfferedFrom2022();
    void copiesTheWholeSplitInBothFormats();
    void pagesListTheOrdersByPlaceEachTextAsItsColumn();
    void theCellBeingTypedCountsFirst_data();
    void theCellBeingTypedCountsFirst();
    void printsOneA4Page();
    void printsALongListOnOneA4Page_data();
    void printsALongListOnOneA4Page();
    void cellsAreReadWithTheirColumnsCaption();
    void everyChangeIsUndoneAndRedone_data();
    void everyChangeIsUndoneAndRedone();
    void seventyDeletesAreUndone();
    void undoInATypedCellUndoesTheTyping();
    void deleteAfterAShortcutRemovesTheCurrentRowAlone();
    void mainWindowSaysItsSplitIsAnEstimate();

private:
    void TypeFourOrdinaryOrders();
    void RetypeCellOfFirstOrder(int column, const QString& typed);
    std::unique_ptr<TFormMain> m_main;
    TFormOrders* m_orders = nullptr;
};

void OrdersWindowTest::init() {
    m_main = StartWindow(kOrdersToday);
    m_orders = OpenOrders(*m_main);
}

void OrdersWindowTest::cleanup() {
    m_orders = nullptr;
    m_main.reset();
}

void OrdersWindowTest::TypeFourOrdinaryOrders() {
    for (const TypedOrder& order : kFourOrdinaryOrders) {
        TypeOrder(*m_orders, order);
    }
}

// 5 966 in each third; four orders let the ordinary claims take the second third too, and both
// go to the bank, delivered first, which owes more than both.
void OrdersWindowTest::fourOrdinaryOrdersTakeBothThirds() {
    TypeNetWage(*m_main, "32000");
    Activate(*m_orders);
    TypeFourOrdinaryOrders();
    QCOMPARE(Column(*m_orders, Col::Creditor),
             QStringList({"Banka", "Operátor", "Energie", "Leasing"}));
    QCOMPARE(Column(*m_orders, Col::Place), QStringList({"1", "2", "3", "4"}));
    QCOMPARE(Column(*m_orders, Col::Kind), QStringList(4, "nepřednostní"));
    QCOMPARE(Column(*m_orders, Col::Delivered),
             QStringList({"10. 1. 2025", "10. 2. 2025", "10. 3. 2025", "10. 4. 2025"}));
    QCOMPARE(Column(*m_orders, Col::Deduction),
             QStringList({Amount2("11932"), Amount2("0"), Amount2("0"), Amount2("0")}));
    QCOMPARE(Column(*m_orders, Col::StillOwed),
             QStringList({Amount2("88068"), Amount2("20000"), Amount2("20000"), Amount2("20000")}));
    QCOMPARE(m_orders->ESplitDeducted->text(), Amount2("11932"));
    QCOMPARE(m_orders->ESplitDebtorKeeps->text(), Amount2("20068"));
    QVERIFY(m_orders->LabelRules->text().contains(
        QStringLiteral("4 a více exekucí: obě třetiny i pro nepřednostní pohledávky")));
    QVERIFY(!m_orders->LabelMaintenanceNote->isVisible());

    // With the pension exception the second third is for priority claims only again.
    ui::Press(Qt::Key_D, Qt::AltModifier);
    QTRY_VERIFY(m_orders->CHBPensionException->isChecked());
    QCOMPARE(m_orders->ESplitDeducted->text(), Amount2("5966"));
    QVERIFY(!m_orders->LabelRules->text().contains(QStringLiteral("obě třetiny")));
    QVERIFY(m_orders->LabelRules->text().contains(QStringLiteral("výjimka pro důchodce")));
}

// Net 60 000: 45 898 above the non-seizable amount, 45 898 - 31 521 = 14 377 of it above the
// limit and 31 521 = 3 x 10 507 in thirds. The tax office takes the second third as a priority
// claim, then the first third and the part above the limit by its place: 35 391 in all.
void OrdersWindowTest::taxOfficeDeliveredFirstTakesAllBeforeTheBank() {
    TypeNetWage(*m_main, "60000");
    Activate(*m_orders);
    TypeOrder(*m_orders, {"Finanční úřad", "p", "1. 3. 2025", "50000", ""});
    TypeOrder(*m_orders, {"Banka", "n", "1. 5. 2025", "100000", ""});
    QCOMPARE(Column(*m_orders, Col::Kind), QStringList({"přednostní", "nepřednostní"}));
    QCOMPARE(Column(*m_orders, Col::Deduction), QStringList({Amount2("35391"), Amount2("0")}));
    QCOMPARE(Column(*m_orders, Col::StillOwed), QStringList({Amount2("14609"), Amount2("100000")}));
    QCOMPARE(m_orders->ESplitDebtorKeeps->text(), Amount2("24609"));
    QVERIFY(!m_orders->LabelRules->text().contains(QStringLiteral("4 a více")));
    QVERIFY(m_orders->LabelRules->text().contains(QStringLiteral("nad limitem")));
}

// Net 32 000, the debtor alone (the child whose maintenance is enforced is not counted): 5 966
// in each third. The second third pays this month's 3 000 first, then 2 966 of the arrears; the
// first third goes to the bank, delivered before the maintenance order.
void OrdersWindowTest::maintenanceTakesTheSecondThirdFirst() {
    TypeNetWage(*m_main, "32000");
    Activate(*m_orders);
    TypeOrder(*m_orders, {"Banka", "n", "1. 1. 2025", "100000", ""});
    QVERIFY(!m_orders->LabelMaintenanceNote->isVisible());
    TypeOrder(*m_orders, {"Dítě", "v", "1. 6. 2025", "20000", "3000"});
    QCOMPARE(Column(*m_orders, Col::Current), QStringList({"", Amount2("3000")}));
    QCOMPARE(Column(*m_orders, Col::Deduction), QStringList({Amount2("5966"), Amount2("5966")}));
    QCOMPARE(Column(*m_orders, Col::StillOwed), QStringList({Amount2("94034"), Amount2("14034")}));
    QCOMPARE(m_orders->ESplitDebtorKeeps->text(), Amount2("20068"));
    QVERIFY(m_orders->LabelMaintenanceNote->isVisible());
    QVERIFY(m_orders->LabelMaintenanceNote->text().contains(QStringLiteral("nepočítá")));
}

// Each pass of the main window reaches the split at once: the wage, then a child.
void OrdersWindowTest::splitFollowsEveryPassOfTheMainWindow() {
    TypeFourOrdinaryOrders();
    QCOMPARE(m_orders->ESplitDeducted->text(), Amount2("0"));
    // 20 000 - 14 102 = 5 898 = 3 x 1 966, both thirds to the bank.
    TypeNetWage(*m_main, "20000");
    QCOMPARE(m_orders->ESplitDeducted->text(), Amount2("3932"));
    QCOMPARE(Column(*m_orders, Col::Deduction).first(), Amount2("3932"));
    QVERIFY(m_orders->LabelPass->text().contains(QStringLiteral("20000,00")));
    // A child adds a quarter of 14 101,50: 17 626,875, so 17 627 is not seizable, and 2 373 =
    // 3 x 791 is.
    TabTo(*m_main, "ECountKids");
    ui::Type(QStringLiteral("1"));
    ui::PressEnter();
    QCOMPARE(m_orders->ESplitDeducted->text(), Amount2("1582"));
    QCOMPARE(m_orders->ESplitDebtorKeeps->text(), Amount2("18418"));
}

void OrdersWindowTest::textThatIsNoNumberOrDateKeepsTheCell_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("kept");
    // The key filter lets no letter in: an emptied amount is what can be left there.
    QTest::newRow("emptied amount") << int(Col::Owed) << ""
                                    << "Řádek 1, Dluží: chybí částka; napište např. 12 345,50."
                                    << "100000,00";
    QTest::newRow("no such day") << int(Col::Delivered) << "32. 1. 2025"
                                 << "Řádek 1, Doručeno: „32. 1. 2025“ se nedá přečíst jako "
                                    "datum; napište např. 1. 3. 2026."
                                 << "10. 1. 2025";
    QTest::newRow("letters for a date")
        << int(Col::Delivered) << "leden"
        << "Řádek 1, Doručeno: „leden“ se nedá přečíst jako datum; napište např. 1. 3. 2026."
        << "10. 1. 2025";
}

// The first of a clerk's orders, one of whose cells is picked with the mouse and typed anew:
// F2 edits the cell's text, all of it selected.
void OrdersWindowTest::RetypeCellOfFirstOrder(int column, const QString& typed) {
    TypeNetWage(*m_main, "32000");
    Activate(*m_orders);
    TypeOrder(*m_orders, kFourOrdinaryOrders[0]);
    ClickCell(*m_orders, 0, column);
    ui::Press(Qt::Key_F2);
    ui::Press(Qt::Key_Backspace);
    ui::Type(typed);
}

// As in the number fields, the cell keeps its last good value; the
// current cell stays where the text was typed.
void OrdersWindowTest::textThatIsNoNumberOrDateKeepsTheCell() {
    QFETCH(int, column);
    QFETCH(QString, typed);
    RetypeCellOfFirstOrder(column, typed);
    ui::ModalBoxWatcher boxes;
    ui::PressTab();
    QTRY_COMPARE(boxes.Seen().size(), std::size_t(1));
    QTEST(boxes.Seen()[0].text, "message");
    QCOMPARE(boxes.Seen()[0].icon, QMessageBox::Critical);
    QTEST(Column(*m_orders, column).first(), "kept");
    QTRY_COMPARE(ui::Focused(), m_orders->TableOrders);
    QCOMPARE(m_orders->TableOrders->currentIndex().column(), column);
    QCOMPARE(m_orders->ESplitDeducted->text(), Amount2("5966"));
    // A good text then goes in.
    ui::Type(column == Col::Owed ? QStringLiteral("3000") : QStringLiteral("1.2.2025"));
    ui::PressTab();
    QCOMPARE(Column(*m_orders, column).first(),
             column == Col::Owed ? Amount2("3000") : QStringLiteral("1. 2. 2025"));
    QCOMPARE(boxes.Seen().size(), std::size_t(1));
}

void OrdersWindowTest::escapeDropsTheTextWithoutAWord_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("emptied amount") << int(Col::Owed) << ""
                                    << "100000,00";
    QTest::newRow("changed amount") << int(Col::Owed) << "5"
                                    << "100000,00";
    QTest::newRow("letters for a date") << int(Col::Delivered) << "leden"
                                        << "10. 1. 2025";
}

// Escape gives up the edit: whatever was typed, good or bad, is dropped and nothing is reported
// (the random walk found a box for a text that Escape had already dropped).
void OrdersWindowTest::escapeDropsTheTextWithoutAWord() {
    QFETCH(int, column);
    QFETCH(QString, typed);
    RetypeCellOfFirstOrder(column, typed);
    ui::ModalBoxWatcher boxes;
    ui::Press(Qt::Key_Escape);
    QTRY_COMPARE(ui::Focused(), m_orders->TableOrders);
    // A box would have come at once, as the editor went.
    QCoreApplication::processEvents();
    QCOMPARE(boxes.Seen().size(), std::size_t(0));
    QTEST(Column(*m_orders, column).first(), "kept");
    QCOMPARE(m_orders->TableOrders->currentIndex().column(), column);
    QCOMPARE(m_orders->ESplitDeducted->text(), Amount2("5966"));
}

// Insert adds a row after the current one, Delete removes the current one; the split follows.
void OrdersWindowTest::insertAddsARowAndDeleteRemovesTheCurrentOne() {
    TypeNetWage(*m_main, "32000");
    Activate(*m_orders);
    TypeFourOrdinaryOrders();
    QCOMPARE(m_orders->ESplitDeducted->text(), Amount2("11932"));
    FocusTable(*m_orders);
    // Up to the first row, then a row after it: delivered today, owing nothing yet.
    for (int row = 0; row < 3; ++row) {
        ui::Press(Qt::Key_Up);
    }
    ui::Press(Qt::Key_Insert);
    QCOMPARE(Column(*m_orders, Col::Creditor),
             QStringList({"Banka", "", "Operátor", "Energie", "Leasing"}));
    QCOMPARE(Column(*m_orders, Col::Delivered)[1], QStringLiteral("17. 12. 2026"));
    QCOMPARE(m_orders->TableOrders->currentIndex(), m_orders->Orders().index(1, Col::Creditor));
    // An order owing nothing is not counted: the four-orders rule still applies.
    QCOMPARE(m_orders->ESplitDeducted->text(), Amount2("11932"));
    ui::Press(Qt::Key_Delete);
    QCOMPARE(Column(*m_orders, Col::Creditor),
             QStringList({"Banka", "Operátor", "Energie", "Leasing"}));
    // Three orders left: the second third is for priority claims only.
    ui::Press(Qt::Key_Up);
    ui::Press(Qt::Key_Delete);
    QCOMPARE(Column(*m_orders, Col::Creditor), QStringList({"Operátor", "Energie", "Leasing"}));
    QCOMPARE(Column(*m_orders, Col::Place), QStringList({"1", "2", "3"}));
    QCOMPARE(Column(*m_orders, Col::Deduction),
             QStringList({Amount2("5966"), Amount2("0"), Amount2("0")}));
}

// LibreOffice Calc's copy of a formatted sheet (CRLF, a header with blanks round its captions,
// amounts in "Kč" apart by non-breaking blanks, a 0 owed, a quoted name, an empty last line): the
// rows it can read go in, each other one is named on its line, in Czech.
const QString kCalcSheet = QStringLiteral("Věřitel \tDruh\tDoručeno\t DLUŽÍ\r\n"
                                          "Banka\tběžná\t10.01.2025\t100\u00A0000,00\u00A0Kč\r\n"
                                          "Úřad\tdaň\t32. 1. 2025\t50000\r\n"
                                          "\"Dítě \"\"Jana\"\"\"\tvyzivne\t2025-06-01\t20000.50\r\n"
                                          "VZP\tpojistné\t1.\u00A02.\u00A02025\t12.345\r\n"
                                          "Operátor\tnepřednostní\t10. 2. 2025\t20 000 CZK\r\n"
                                          "Soud\tpřednostní pohledávka\t5. 1. 2025\t0 Kč\r\n"
                                          "\r\n");

void OrdersWindowTest::pasteAddsRowsAndNamesTheLinesItCannotRead() {
    TypeNetWage(*m_main, "32000");
    Activate(*m_orders);
    TypeOrder(*m_orders, {"Leasing", "n", "10. 4. 2025", "20000", ""});
    QApplication::clipboard()->setText(kCalcSheet);
    FocusTable(*m_orders);
    ui::ModalBoxWatcher boxes;
    QTest::keySequence(ui::Focused(), QKeySequence::Paste);
    QTRY_COMPARE(boxes.Seen().size(), std::size_t(1));
    QCOMPARE(boxes.Seen()[0].text,
             QStringLiteral("Přidáno příkazů: 4, upraveno: 0.\n"
                            "Tyto řádky nebyly vloženy, opravte je a vložte znovu:\n"
                            "Řádek 3, Doručeno: „32. 1. 2025“ se nedá přečíst jako datum; "
                            "napište např. 1. 3. 2026.\n"
                            "Řádek 5, Dluží: „12.345“ se nedá přečíst jako částka; napište "
                            "např. 12 345,50."));
    QCOMPARE(m_orders->LabelPasted->text(), QStringLiteral("Přidáno příkazů: 4, upraveno: 0."));
    QCOMPARE(Column(*m_orders, Col::Creditor),
             QStringList({"Leasing", "Banka", "Dítě \"Jana\"", "Operátor", "Soud"}));
    QCOMPARE(Column(*m_orders, Col::Kind), QStringList({"nepřednostní", "nepřednostní", "výživné",
                                                        "nepřednostní", "přednostní"}));
    QCOMPARE(
        Column(*m_orders, Col::Delivered),
        QStringList({"10. 4. 2025", "10. 1. 2025", "1. 6. 2025", "10. 2. 2025", "5. 1. 2025"}));
    QCOMPARE(Column(*m_orders, Col::Owed),
             QStringList({Amount2("20000"), Amount2("100000"), "20000,50", Amount2("20000"),
                          Amount2("0")}));
    QCOMPARE(Column(*m_orders, Col::Place), QStringList({"4", "2", "5", "3", "1"}));
    // Four orders owing something: the first third to the bank, delivered first of them; the
    // second to the maintenance.
    QCOMPARE(
        Column(*m_orders, Col::Deduction),
        QStringList({Amount2("0"), Amount2("5966"), Amount2("5966"), Amount2("0"), Amount2("0")}));
    // The sheet mended and pasted again: the orders in already are updated, not added twice.
    QApplication::clipboard()->setText(
        QString(kCalcSheet)
            .replace(QStringLiteral("32. 1. 2025"), QStringLiteral("1. 2. 2025"))
            .replace(QStringLiteral("12.345"), QStringLiteral("12 345"))
            .replace(QStringLiteral("100\u00A0000,00"), QStringLiteral("90\u00A0000,00")));
    QTRY_COMPARE(ui::Focused(), m_orders->TableOrders);
    QTest::keySequence(ui::Focused(), QKeySequence::Paste);
    QCoreApplication::processEvents();
    QCOMPARE(boxes.Seen().size(), std::size_t(1));
    QCOMPARE(m_orders->LabelPasted->text(), QStringLiteral("Přidáno příkazů: 2, upraveno: 4."));
    QCOMPARE(Column(*m_orders, Col::Creditor),
             QStringList({"Leasing", "Banka", "Dítě \"Jana\"", "Operátor", "Soud", "Úřad", "VZP"}));
    QCOMPARE(Column(*m_orders, Col::Owed)[1], Amount2("90000"));
}

// What the window copies pastes back to the same orders: each is updated, none added.
void OrdersWindowTest::itsOwnCopyPastesBackToTheSameOrders() {
    TypeNetWage(*m_main, "60000");
    Activate(*m_orders);
    TypeOrder(*m_orders, {"Finanční úřad", "p", "1. 3. 2025", "50000", ""});
    TypeOrder(*m_orders, {"Dítě", "v", "1. 5. 2025", "100000", "3000"});
    const QList<QStringList> before = {Column(*m_orders, Col::Creditor),
                                       Column(*m_orders, Col::Owed),
                                       Column(*m_orders, Col::Current)};
    ui::Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("Pořadí\t")));
    FocusTable(*m_orders);
    ui::ModalBoxWatcher boxes;
    QTest::keySequence(ui::Focused(), QKeySequence::Paste);
    QCoreApplication::processEvents();
    QCOMPARE(boxes.Seen().size(), std::size_t(0));
    QCOMPARE(m_orders->LabelPasted->text(), QStringLiteral("Přidáno příkazů: 0, upraveno: 2."));
    QCOMPARE(QList<QStringList>({Column(*m_orders, Col::Creditor), Column(*m_orders, Col::Owed),
                                 Column(*m_orders, Col::Current)}),
             before);
}

// One order listed, but the clerk knows of four or more proceedings against the debtor: ticked
// by its mnemonic, the ordinary claim takes both thirds of 5 966; Space on the box takes it back.
// The pension exception still holds, and wages before October 2024 do not offer the box.
void OrdersWindowTest::declaredFourOrdersTakeBothThirdsWhateverTheList() {
    TypeNetWage(*m_main, "32000");
    Activate(*m_orders);
    TypeOrder(*m_orders, {"Banka", "n", "10. 1. 2025", "100000", ""});
    QCOMPARE(m_orders->ESplitDeducted->text(), Amount2("5966"));
    QCOMPARE(m_orders->CHBFourOrders->text(), QStringLiteral("Dlužník má &nejméně 4 exekuce"));
    QVERIFY(m_orders->CHBFourOrders->toolTip().contains(QStringLiteral("i u jiných plátců")));
    QVERIFY(!m_orders->CHBFourOrders->isChecked());

    ui::Press(Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY(m_orders->CHBFourOrders->isChecked());
    QCOMPARE(ui::Focused(), m_orders->CHBFourOrders);
    QCOMPARE(Column(*m_orders, Col::Deduction), QStringList({Amount2("11932")}));
    QCOMPARE(m_orders->ESplitDebtorKeeps->text(), Amount2("20068"));
    QVERIFY(m_orders->LabelRules->text().contains(
        QStringLiteral("dlužník má nejméně 4 exekuce (i u jiných plátců): obě třetiny i pro "
                       "nepřednostní pohledávky")));
    QVERIFY(!m_orders->LabelRules->text().contains(QStringLiteral("4 a více exekucí")));

    ui::Press(Qt::Key_Space);
    QTRY_VERIFY(!m_orders->CHBFourOrders->isChecked());
    QCOMPARE(m_orders->ESplitDeducted->text(), Amount2("5966"));

    ui::Press(Qt::Key_Space);
    QTRY_VERIFY(m_orders->CHBFourOrders->isChecked());
    ui::Press(Qt::Key_D, Qt::AltModifier);
    QTRY_VERIFY(m_orders->CHBPensionException->isChecked());
    QCOMPARE(m_orders->ESplitDeducted->text(), Amount2("5966"));
    QVERIFY(m_orders->LabelRules->text().contains(QStringLiteral("výjimka pro důchodce")));
    QVERIFY(!m_orders->LabelRules->text().contains(QStringLiteral("nejméně 4")));

    Activate(*m_main);
    QVERIFY(ChoosePeriod(*m_main, {2024, 9, 30}));
    QVERIFY(!m_orders->CHBFourOrders->isEnabled() && !m_orders->CHBFourOrders->isChecked());
    QVERIFY(ChoosePeriod(*m_main, {2024, 10, 1}));
    QVERIFY(m_orders->CHBFourOrders->isEnabled() && !m_orders->CHBFourOrders->isChecked());
}

// A day after today, nothing owed and current maintenance above what is owed are kept as typed,
// marked in their cells and named under the table, one a line; mended, they go.
void OrdersWindowTest::doubtfulRowsAreKeptMarkedAndNamed() {
    TypeNetWage(*m_main, "32000");
    Activate(*m_orders);
    TypeOrder(*m_orders, {"Banka", "n", "18. 12. 2026", "100000", ""});
    TypeOrder(*m_orders, {"Operátor", "n", "10. 2. 2025", "0", ""});
    TypeOrder(*m_orders, {"Dítě", "v", "1. 6. 2025", "2000", "3000"});
    QCOMPARE(Column(*m_orders, Col::Delivered),
             QStringList({"18. 12. 2026", "10. 2. 2025", "1. 6. 2025"}));
    QCOMPARE(Column(*m_orders, Col::Owed),
             QStringList({Amount2("100000"), Amount2("0"), Amount2("2000")}));
    QCOMPARE(Column(*m_orders, Col::Current), QStringList({"", "", Amount2("3000")}));
    // The child takes at most what is owed of the second third; the bank, first, the first third.
    QCOMPARE(Column(*m_orders, Col::Deduction),
             QStringList({Amount2("5966"), Amount2("0"), Amount2("2000")}));

    const QAbstractItemModel* model = m_orders->TableOrders->model();
    QList<QPair<int, int>> marked;
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            if (model->index(row, column).data(TOrdersModel::DoubtRole).toBool()) {
                marked << qMakePair(row, int(column));
            }
        }
    }
    QCOMPARE(marked,
             (QList<QPair<int, int>>{{0, Col::Delivered}, {1, Col::Owed}, {2, Col::Current}}));
    QVERIFY(m_orders->LabelDoubts->isVisible());
    QCOMPARE(m_orders->LabelDoubts->text(),
             QStringLiteral("Zkontrolujte:\n"
                            "Řádek 1 (Banka): den doručení 18. 12. 2026 je v budoucnosti; "
                            "zkontrolujte ho\n"
                            "Řádek 2 (Operátor): dluží 0 Kč, nic se nesrazí a exekuce se "
                            "nepočítá mezi 4; zkontrolujte dlužnou částku\n"
                            "Řádek 3 (Dítě): běžné výživné 3000,00 Kč je vyšší než dluží "
                            "2000,00 Kč (Dluží obsahuje i běžné výživné); srazí se nejvýše "
                            "2000,00 Kč"));
    // The layout takes the new lines once its request is handled.
    QCoreApplication::processEvents();
    const QString path =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("orders-doubts.png"));
    QVERIFY2(m_orders->grab().save(path), qPrintable(path));
    // The printed page carries the same lines among its notes.
    const PrintedPage printed = PrintThroughPreview(QStringLiteral("orders-doubts-page"),
                                                    [] { ui::Press(Qt::Key_T, Qt::AltModifier); });
    QVERIFY(printed.printed);
    // Its text is read where poppler's tools can be started (not under wine).
    if (!printed.text.isNull()) {
        QVERIFY(Spaced(printed.text)
                    .contains(QStringLiteral("Řádek 2 (Operátor): dluží 0 Kč, nic se nesrazí")));
    }
    Activate(*m_orders);

    ClickCell(*m_orders, 0, Col::Delivered);
    ui::Type("17. 12. 2026");
    ui::PressEnter();
    // Where the amount owed is typed, its editor says what it holds.
    ClickCell(*m_orders, 2, Col::Owed);
    ui::Press(Qt::Key_F2);
    QVERIFY(ui::Focused()->accessibleDescription().contains(QStringLiteral("i běžné výživné")));
    QVERIFY(ui::Focused()->toolTip().contains(QStringLiteral("i běžné výživné")));
    ui::Press(Qt::Key_Escape);
    ui::Type("5000");
    ui::PressEnter();
    ClickCell(*m_orders, 1, Col::Owed);
    ui::Type("100");
    ui::PressEnter();
    QVERIFY(!m_orders->LabelDoubts->isVisible());
    QVERIFY(!model->index(0, Col::Delivered).data(TOrdersModel::DoubtRole).toBool());
}

// The lump sum comes from the first third before the creditors; in debt relief all that is
// seizable goes to the administrator and the lump sum is not offered.
void OrdersWindowTest::lumpSumAndDebtRelief() {
    TypeNetWage(*m_main, "32000");
    Activate(*m_orders);
    TypeFourOrdinaryOrders();
    QVERIFY(!m_orders->CHBEmployerFee->isChecked() && !m_orders->CHBInsolvency->isChecked() &&
            !m_orders->CHBPensionException->isChecked());
    ui::Press(Qt::Key_P, Qt::AltModifier);
    QTRY_VERIFY(m_orders->CHBEmployerFee->isChecked());
    QCOMPARE(m_orders->ESplitEmployerFee->text(), Amount2("50"));
    QCOMPARE(Column(*m_orders, Col::Deduction).first(), Amount2("11882"));
    QCOMPARE(m_orders->ESplitDeducted->text(), Amount2("11932"));

    ui::Press(Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY(m_orders->CHBInsolvency->isChecked());
    QVERIFY(!m_orders->CHBEmployerFee->isEnabled() && !m_orders->CHBEmployerFee->isChecked());
    QCOMPARE(m_orders->ESplitAdministrator->text(), Amount2("11932"));
    QCOMPARE(m_orders->ESplitEmployerFee->text(), Amount2("0"));
    QCOMPARE(Column(*m_orders, Col::Deduction), QStringList(4, Amount2("0")));
    QCOMPARE(m_orders->ESplitDebtorKeeps->text(), Amount2("20068"));
    QVERIFY(m_orders->LabelRules->text().contains(QStringLiteral("oddlužení")));
}

// The period is chosen in the main window; wages for 2021 knew neither the lump sum nor the
// four-orders rule.
void OrdersWindowTest::lumpSumIsOfferedFrom2022() {
    QVERIFY(m_orders->CHBEmployerFee->isEnabled());
    Activate(*m_main);
    QVERIFY(ChoosePeriod(*m_main, {2021, 12, 31}));
    QCOMPARE(TextOf(*m_main, "CBPeriod"), QStringLiteral("mzda za 2021"));
    QVERIFY(!m_orders->CHBEmployerFee->isEnabled());
    QVERIFY(!m_orders->CHBPensionException->isEnabled());
    QVERIFY(m_orders->LabelPass->text().contains(QStringLiteral("mzda za 2021")));
    QVERIFY(ChoosePeriod(*m_main, {2022, 1, 1}));
    QVERIFY(m_orders->CHBEmployerFee->isEnabled());
}

void OrdersWindowTest::copiesTheWholeSplitInBothFormats() {
    TypeNetWage(*m_main, "60000");
    Activate(*m_orders);
    TypeOrder(*m_orders, {"Finanční úřad", "p", "1. 3. 2025", "50000", ""});
    TypeOrder(*m_orders, {"Banka", "n", "1. 5. 2025", "100000", ""});
    QApplication::clipboard()->clear();
    ui::Click(m_orders->BCopyOrders);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data && data->hasText() && data->hasHtml());
    const QStringList lines = data->text().split('\n');
    const QStringList captions = {"Pořadí", "Věřitel",       "Druh",   "Doručeno",
                                  "Dluží",  "Běžné výživné", "Srazit", "Zbývá"};
    QCOMPARE(lines[0].split('\t'), captions);
    const QStringList tax = {"1", "Finanční úřad", "přednostní", "1. 3. 2025", "50000,00",
                             "",  "35391,00",      "14609,00"};
    const QStringList bank = {"2",         "Banka", "nepřednostní", "1. 5. 2025",
                              "100000,00", "",      "0,00",         "100000,00"};
    QCOMPARE(lines[1].split('\t'), tax);
    QCOMPARE(lines[2].split('\t'), bank);
    QVERIFY(lines.contains(QStringLiteral("Čistá mzda\t60000,00")));
    QVERIFY(lines.contains(QStringLiteral("Sraženo celkem\t35391,00")));
    QVERIFY(lines.contains(QStringLiteral("Dlužníkovi zůstává\t24609,00")));
    QVERIFY(lines.contains(QStringLiteral("Období\tvýplata v roce 2026")));
    QVERIFY(lines.contains(QStringLiteral("Datum výpočtu\t17. 12. 2026")));
    QCOMPARE(FirstHtmlTable(data->html()),
             QList<QStringList>({captions, OnPage(tax), OnPage(bank)}));
}

// Typed in the wrong order: both copies list them by place. The HTML copy sets words to the
// left and figures to the right, in Kč with the thousands apart.
void OrdersWindowTest::pagesListTheOrdersByPlaceEachTextAsItsColumn() {
    TypeNetWage(*m_main, "60000");
    Activate(*m_orders);
    TypeOrder(*m_orders, {"Banka", "n", "1. 5. 2025", "100000", ""});
    TypeOrder(*m_orders, {"Finanční úřad", "p", "1. 3. 2025", "50000", ""});
    QCOMPARE(Column(*m_orders, Col::Place), QStringList({"2", "1"}));
    ui::Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data && data->hasHtml());
    const QStringList lines = data->text().split('\n');
    QVERIFY(lines[1].startsWith(QStringLiteral("1\tFinanční úřad\t")));
    QVERIFY(lines[2].startsWith(QStringLiteral("2\tBanka\t")));
    const QString nbsp(QChar::Nbsp);
    const QStringList tax = {"1",
                             "Finanční úřad",
                             "přednostní",
                             "1. 3. 2025",
                             "50" + nbsp + "000,00" + nbsp + "Kč",
                             "",
                             "35" + nbsp + "391,00" + nbsp + "Kč",
                             "14" + nbsp + "609,00" + nbsp + "Kč"};
    QCOMPARE(FirstHtmlTable(data->html()).value(1), tax);
    QTextDocument document;
    document.setHtml(data->html());
    auto* table = qobject_cast<QTextTable*>(document.rootFrame()->childFrames().value(0));
    QVERIFY(table);
    for (int row = 0; row < table->rows(); ++row) {
        for (int column = 0; column < table->columns(); ++column) {
            const bool figures = column == Col::Place || column >= Col::Owed;
            const Qt::Alignment alignment =
                table->cellAt(row, column).firstCursorPosition().blockFormat().alignment();
            QVERIFY2(alignment.testFlag(figures ? Qt::AlignRight : Qt::AlignLeft),
                     qPrintable(QStringLiteral("row %1, column %2").arg(row).arg(column)));
        }
    }
}

void OrdersWindowTest::theCellBeingTypedCountsFirst_data() {
    QTest::addColumn<bool>("print");
    QTest::newRow("copy") << false;
    QTest::newRow("print") << true;
}

// A clerk who copies or prints while still typing an amount gets the amount typed.
void OrdersWindowTest::theCellBeingTypedCountsFirst() {
    QFETCH(bool, print);
    TypeNetWage(*m_main, "32000");
    Activate(*m_orders);
    TypeOrder(*m_orders, {"Banka", "n", "10. 1. 2025", "100000", ""});
    ClickCell(*m_orders, 0, Col::Owed);
    ui::Press(Qt::Key_F2);
    ui::Press(Qt::Key_A, Qt::ControlModifier);
    ui::Type(QStringLiteral("7000"));
    if (print) {
        const PrintedPage printed = PrintThroughPreview(
            QStringLiteral("orders-typed-page"), [] { ui::Press(Qt::Key_P, Qt::ControlModifier); });
        VERIFY_PRINTED_ON_ONE_A4_PAGE(printed);
        QVERIFY2(Spaced(printed.text).contains(QStringLiteral("7 000,00 Kč")),
                 qPrintable(printed.text));
    } else {
        ui::Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QStringList lines = QApplication::clipboard()->text().split('\n');
        QCOMPARE(lines.value(1).split('\t').value(Col::Owed), QStringLiteral("7000,00"));
    }
    QCOMPARE(Column(*m_orders, Col::Owed), QStringList({Amount2("7000")}));
}

void OrdersWindowTest::printsOneA4Page() {
    TypeNetWage(*m_main, "32000");
    Activate(*m_orders);
    TypeFourOrdinaryOrders();
    const PrintedPage printed = PrintThroughPreview(QStringLiteral("orders-page"),
                                                    [] { ui::Press(Qt::Key_T, Qt::AltModifier); });
    VERIFY_PRINTED_ON_ONE_A4_PAGE(printed);
    const QString page = Spaced(printed.text);
    for (const QString& line :
         {QStringLiteral("Rozdělení srážky mezi věřitele"), QStringLiteral("výplata v roce 2026"),
          QStringLiteral("Sraženo celkem"), QStringLiteral("11 932,00 Kč"),
          QStringLiteral("4 a více exekucí"), QStringLiteral("Sekvora 1.0.0.0")}) {
        QVERIFY2(page.contains(line), qPrintable(line));
    }
    QVERIFY(page.contains(
        QRegularExpression(QStringLiteral("1 +Banka +nepřednostní +10. 1. 2025 "
                                          "+100 000,00 Kč +11 932,00 Kč +88 068,00 Kč"))));
    // Four orders fill the width of an upright page only in 10 pt or less; across the page
    // their rows are set as large as the summary, in the page's own size.
    const double row = WordHeight(printed.pdf, QStringLiteral("Leasing"));
    const double summary = WordHeight(printed.pdf, QStringLiteral("Dlužníkovi"));
    QVERIFY2(summary > 0 && row >= summary * 0.99,
             qPrintable(QStringLiteral("rows %1, summary %2").arg(row).arg(summary)));
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {"-png", "-r", "100", "-singlefile", printed.pdf, "orders-page"});
}

void OrdersWindowTest::printsALongListOnOneA4Page_data() {
    QTest::addColumn<int>("count");
    // Two blocks side by side in smaller rows; the picture is looked at.
    QTest::newRow("a hundred orders") << 100;
    // More than the smallest rows hold: the whole page scaled down.
    QTest::newRow("a hundred and fifty orders") << 150;
}

// Orders pasted from a sheet, each of a day of its own, every tenth maintenance: all of them,
// each on its line with its figures, on one A4 page.
void OrdersWindowTest::printsALongListOnOneA4Page() {
    QFETCH(int, count);
    TypeNetWage(*m_main, "32000");
    Activate(*m_orders);
    QString lines;
    for (int order = 1; order <= count; ++order) {
        const bool maintenance = order % 10 == 0;
        lines += QStringLiteral("Věřitel číslo %1 s.r.o.\t%2\t%3\t%4\t%5\n")
                     .arg(order)
                     .arg(maintenance ? QStringLiteral("výživné") : QStringLiteral("nepřednostní"))
                     .arg(QDate(2024, 1, 1).addDays(order).toString(QStringLiteral("d. M. yyyy")))
                     .arg(1000 * order + 250)
                     .arg(maintenance ? QStringLiteral("2500") : QString());
    }
    QApplication::clipboard()->setText(lines);
    FocusTable(*m_orders);
    QTest::keySequence(ui::Focused(), QKeySequence::Paste);
    QCOMPARE(m_orders->Orders().rowCount(), count);
    const QString name = QStringLiteral("orders-%1-page").arg(count);
    const PrintedPage printed =
        PrintThroughPreview(name, [] { ui::Press(Qt::Key_P, Qt::ControlModifier); });
    VERIFY_PRINTED_ON_ONE_A4_PAGE(printed);
    const QString page = Spaced(printed.text);
    for (int row = 0; row < count; ++row) {
        QStringList texts;
        for (int column = 0; column < TOrdersModel::Columns; ++column) {
            texts << m_orders->Orders().Text(row, column);
        }
        QStringList cells;
        for (const QString& text : OnPage(texts)) {
            if (!text.isEmpty()) {
                cells << QRegularExpression::escape(Spaced(text));
            }
        }
        // Beside it, the row of the other block, if any.
        const QRegularExpression line(QStringLiteral("(^|\\n| )") +
                                      cells.join(QStringLiteral(" +")) + QStringLiteral("( |\\n)"));
        QVERIFY2(page.contains(line), qPrintable(cells.join(u' ')));
    }
    for (const QString& text : {QStringLiteral("Sraženo celkem"), QStringLiteral("11 932,00 Kč"),
                                QStringLiteral("Sekvora 1.0.0.0")}) {
        QVERIFY2(page.contains(text), qPrintable(text));
    }
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {"-png", "-r", "150", "-singlefile", printed.pdf, name});
}

void OrdersWindowTest::cellsAreReadWithTheirColumnsCaption() {
    TypeNetWage(*m_main, "32000");
    Activate(*m_orders);
    TypeOrder(*m_orders, kFourOrdinaryOrders[0]);
    QCOMPARE(CellName(*m_orders, 0, Col::Owed), QStringLiteral("Dluží: 100000,00"));
    QCOMPARE(CellName(*m_orders, 0, Col::Deduction), QStringLiteral("Srazit: 5966,00"));
    QCOMPARE(CellName(*m_orders, 0, Col::Current), QStringLiteral("Běžné výživné: nic"));
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(m_orders->TableOrders);
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Exekuce"));
    QAccessibleInterface* header = table->tableInterface()->cellAt(0, Col::Owed);
    // Qt makes the header cells afresh for the caller, whose they are to delete: through the
    // registry, the one way an interface may be deleted.
    const QList<QAccessibleInterface*> headers = header->tableCellInterface()->columnHeaderCells();
    QCOMPARE(headers.first()->text(QAccessible::Name), QStringLiteral("Dluží"));
    for (QAccessibleInterface* cell : headers) {
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(cell));
    }
    // The editor is named after its column and row.
    ClickCell(*m_orders, 0, Col::Owed);
    ui::Press(Qt::Key_F2);
    QCOMPARE(ui::Focused()->accessibleName(), QStringLiteral("Dluží, řádek 1"));
    ui::Press(Qt::Key_Escape);
    QCOMPARE(QAccessible::queryAccessibleInterface(m_orders)->role(), QAccessible::Window);
    QCOMPARE(m_orders->windowTitle(), QStringLiteral("Rozdělení srážky mezi věřitele"));
}

void OrdersWindowTest::everyChangeIsUndoneAndRedone_data() {
    QTest::addColumn<TableChange>("change");
    // Where the current cell is after the undo: the first row the undo changed.
    QTest::addColumn<int>("currentRow");
    QTest::newRow("a cell edited") << &EditOwedOfFirst << 0;
    QTest::newRow("a row inserted") << &InsertAfterSecond << 2;
    QTest::newRow("the current row deleted") << &DeleteThird << 2;
    QTest::newRow("two selected rows deleted") << &DeleteSecondAndThirdSelected << 1;
    QTest::newRow("all selected and deleted") << &DeleteAll << 0;
    QTest::newRow("two orders pasted") << &PasteTwo << 3;
}

// Ctrl+Z brings back the rows and the split as they were, Ctrl+Y and Ctrl+Shift+Z make the change
// again, wherever the focus is in the window; undo past the start does nothing.
void OrdersWindowTest::everyChangeIsUndoneAndRedone() {
    QFETCH(TableChange, change);
    TypeNetWage(*m_main, "32000");
    Activate(*m_orders);
    TypeFourOrdinaryOrders();
    const QStringList before = Shown(*m_orders);
    change(*m_orders);
    const QStringList after = Shown(*m_orders);
    QVERIFY(after != before);
    ui::Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Shown(*m_orders), before);
    QCOMPARE(ui::Focused(), m_orders->TableOrders);
    QTEST(m_orders->TableOrders->currentIndex().row(), "currentRow");
    ui::Press(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Shown(*m_orders), after);
    // From a check box, reached and left as it was by its mnemonic pressed twice.
    ui::Press(Qt::Key_O, Qt::AltModifier);
    ui::Press(Qt::Key_O, Qt::AltModifier);
    QCOMPARE(ui::Focused(), m_orders->CHBInsolvency);
    QVERIFY(!m_orders->CHBInsolvency->isChecked());
    ui::Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Shown(*m_orders), before);
    ui::Press(Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(Shown(*m_orders), after);
    // Back past the typed orders, and further: nothing is left to undo, nothing more happens.
    for (int step = 0; step < 30; ++step) {
        ui::Press(Qt::Key_Z, Qt::ControlModifier);
    }
    QCOMPARE(m_orders->Orders().rowCount(), 0);
    QCOMPARE(m_orders->ESplitDeducted->text(), Amount2("0"));
    ui::Press(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(m_orders->Orders().rowCount(), 1);
}

// Seventy presses of Delete remove 62 pasted orders one by one; 62 of Ctrl+Z bring all back, in
// their order, with their split.
void OrdersWindowTest::seventyDeletesAreUndone() {
    TypeNetWage(*m_main, "32000");
    Activate(*m_orders);
    QApplication::clipboard()->setText(OrdinaryLines(62));
    FocusTable(*m_orders);
    QTest::keySequence(ui::Focused(), QKeySequence::Paste);
    QCOMPARE(m_orders->Orders().rowCount(), 62);
    const QStringList pasted = Shown(*m_orders);
    for (int press = 0; press < 70; ++press) {
        ui::Press(Qt::Key_Delete);
    }
    QCOMPARE(m_orders->Orders().rowCount(), 0);
    for (int press = 0; press < 62; ++press) {
        ui::Press(Qt::Key_Z, Qt::ControlModifier);
    }
    QCOMPARE(Shown(*m_orders), pasted);
    // Then the paste, and no more: the first step was the paste.
    for (int press = 0; press < 8; ++press) {
        ui::Press(Qt::Key_Z, Qt::ControlModifier);
    }
    QCOMPARE(m_orders->Orders().rowCount(), 0);
    ui::Press(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Shown(*m_orders), pasted);
}

// In a cell being typed, Ctrl+Z is the editor's: it takes the typing back and leaves the table's
// changes alone.
void OrdersWindowTest::undoInATypedCellUndoesTheTyping() {
    TypeNetWage(*m_main, "32000");
    Activate(*m_orders);
    TypeFourOrdinaryOrders();
    const QStringList before = Shown(*m_orders);
    ClickCell(*m_orders, 0, Col::Creditor);
    ui::Type("Spořitelna");
    auto* editor = qobject_cast<QLineEdit*>(ui::Focused());
    QVERIFY(editor != nullptr);
    QCOMPARE(editor->text(), QStringLiteral("Spořitelna"));
    ui::Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(ui::Focused(), editor);
    QVERIFY(editor->text() != QStringLiteral("Spořitelna"));
    QCOMPARE(Shown(*m_orders), before);
    ui::Press(Qt::Key_Escape);
    QCOMPARE(Shown(*m_orders), before);
}

// Ctrl+V and Ctrl+Z move the current cell while Ctrl is down: the new current row is the one
// selected, not one more.
void OrdersWindowTest::deleteAfterAShortcutRemovesTheCurrentRowAlone() {
    TypeNetWage(*m_main, "32000");
    Activate(*m_orders);
    TypeFourOrdinaryOrders();
    PasteTwo(*m_orders);
    const QStringList pasted = Column(*m_orders, Col::Creditor);
    QCOMPARE(pasted.size(), 6);
    ui::Press(Qt::Key_Delete);
    QCOMPARE(Column(*m_orders, Col::Creditor), pasted.mid(0, 5));
    ui::Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Column(*m_orders, Col::Creditor), pasted);
    ui::Press(Qt::Key_Delete);
    QCOMPARE(Column(*m_orders, Col::Creditor), pasted.mid(0, 5));
}

// While orders are listed, the main window keeps its figures and says, on screen and on its
// printed page, that its split between the two totals is an estimate and the orders window's the
// one to follow.
void OrdersWindowTest::mainWindowSaysItsSplitIsAnEstimate() {
    const QString note = QStringLiteral("Rozdělení podle dvou součtů je jen odhad; srážky podle "
                                        "jednotlivých exekucí ukazuje okno Věřitelé.");
    const QLabel* shown = m_main->LabelOrdersNote;
    TypeNetWage(*m_main, "32000");
    TabTo(*m_main, "ENoPriorityClaimAmount");
    ui::Type("60000");
    ui::PressEnter();
    const QString cover = m_main->ENoPriorityClaimCover->text();
    QVERIFY(!shown->isVisible());

    Activate(*m_orders);
    TypeFourOrdinaryOrders();
    QVERIFY(shown->isVisible());
    QCOMPARE(shown->text(), note);
    // 5 966, the first third alone, where the orders window splits 11 932 among four orders.
    QCOMPARE(m_main->ENoPriorityClaimCover->text(), cover);
    QCOMPARE(cover, Amount2("5966"));
    const QString picture = QCoreApplication::applicationDirPath() + "/window-orders-note.png";
    QVERIFY2(m_main->grab().save(picture), qPrintable(picture));

    DeleteAll(*m_orders);
    QVERIFY(!shown->isVisible());
    // Orders brought back by Ctrl+Z bring the note back.
    ui::Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_orders->Orders().rowCount(), 4);
    QVERIFY(shown->isVisible());

    Activate(*m_main);
    const PrintedPage printed = PrintThroughPreview(
        QStringLiteral("main-with-orders-page"), [] { ui::Press(Qt::Key_P, Qt::ControlModifier); });
    VERIFY_PRINTED_ON_ONE_A4_PAGE(printed);
    QVERIFY2(Spaced(printed.text).simplified().contains(note), qPrintable(printed.text));
}

QTEST_MAIN(OrdersWindowTest)
#include "OrdersWindowTest.moc"
