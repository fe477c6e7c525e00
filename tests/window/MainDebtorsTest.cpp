// The debtors' book from the main window: the book opened after the first frame, a debtor
// added and opened there, their household and orders typed in the main and the orders window,
// a month closed, refused a second time and reopened.

#include "FormDebtors.h"
#include "Halers.h"
#include "OrdersTestSupport.h"
#include "Program.h"
#include "UiTestSupport.h"
#include "WindowTestSupport.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Col = TOrdersModel::Column;

// A field reached by its caption's mnemonic, its text replaced.
void Retype(Qt::Key mnemonic, const QString& text) {
    ui::Press(mnemonic, Qt::AltModifier);
    ui::Press(Qt::Key_A, Qt::ControlModifier);
    ui::Type(text);
}

} // namespace

class MainDebtorsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void readsTheBookFromTheCommandLine_data();
    void readsTheBookFromTheCommandLine();
    void theOpenDebtorIsWhatTheWindowsShowAndChange();
    void aFileThatIsNoBookIsReportedAndTheWindowGoesOn();

private:
    TFormDebtors* OpenDebtors(TFormMain& main);
};

void MainDebtorsTest::readsTheBookFromTheCommandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("book");
    QTest::newRow("none") << QStringList{"sekvora"} << QString();
    QTest::newRow("--book FILE") << QStringList{"sekvora", "--book", "/tmp/k.sqlite"}
                                 << QStringLiteral("/tmp/k.sqlite");
    QTest::newRow("--book=FILE") << QStringList{"sekvora", "--book=/tmp/k.sqlite"}
                                 << QStringLiteral("/tmp/k.sqlite");
    QTest::newRow("among Qt's own")
        << QStringList{"sekvora", "-style", "fusion", "--book", "kniha 2026.sqlite"}
        << QStringLiteral("kniha 2026.sqlite");
}

void MainDebtorsTest::readsTheBookFromTheCommandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, book);
    QCOMPARE(BookPathArgument(arguments), book);
}

TFormDebtors* MainDebtorsTest::OpenDebtors(TFormMain& main) {
    Activate(main);
    ui::Press(Qt::Key_D, Qt::AltModifier);
    TFormDebtors* debtors = main.DebtorsWindow();
    if (!QTest::qWaitFor([debtors] { return QApplication::activeWindow() == debtors; })) {
        qFatal("Alt+D opened no debtors' window");
    }
    return debtors;
}

void MainDebtorsTest::theOpenDebtorIsWhatTheWindowsShowAndChange() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("kniha.sqlite"));
    std::unique_ptr<TFormMain> main = StartWindow(kOrdersToday);
    main->OpenBookAfterShow(path);
    QTRY_VERIFY(main->DebtorsWindow() != nullptr && main->DebtorsWindow()->Book() != nullptr);
    TFormDebtors* debtors = OpenDebtors(*main);
    TBook& book = *debtors->Book();

    QVERIFY(ui::PressButton(debtors->BNewDebtor, Qt::Key_N));
    ui::Type(QStringLiteral("Jana Malá"));
    ui::PressTab();
    ui::PressTab();
    ui::Press(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    ui::PressTab();
    ui::Type(QStringLiteral("2"));
    ui::PressTab();
    const RecordId debtor = debtors->Session()->Id();
    QVERIFY(main->CHBWife->isChecked());
    QCOMPARE(TextOf(*main, "ECountKids"), QStringLiteral("2"));

    // Made with the book, the orders window is shown by Alt+V.
    Activate(*main);
    TFormOrders* orders = main->findChild<TFormOrders*>();
    QVERIFY(ui::PressButton(main->BOrders, Qt::Key_V));
    QTRY_COMPARE(QApplication::activeWindow(), orders);
    TypeOrder(*orders, {"Banka", "n", "1. 3. 2025", "1000,5", ""});
    QTRY_COMPARE(book.LoadDebtor(debtor)->orders.size(), 1U);
    QCOMPARE(HalersOf(book.LoadDebtor(debtor)->orders[0].details.owed), 100050);
    QCOMPARE(debtors->TableOrders->model()->index(0, 0).data().toString(), QStringLiteral("Banka"));
    ui::Click(orders->CHBInsolvency);
    QVERIFY(book.LoadDebtor(debtor)->details.insolvency);
    ui::Click(orders->CHBInsolvency);
    QVERIFY(!book.LoadDebtor(debtor)->details.insolvency);

    // Far above the limit, the wage pays the order off in the month whatever the law's amounts.
    TypeNetWage(*main, QStringLiteral("1000000"));
    QCOMPARE(debtors->ENetWage->text(), QStringLiteral("1000000,00"));
    QCOMPARE(debtors->EHousing->text(),
             QStringLiteral("%1, %2, osob: %3")
                 .arg(main->CBDomicial->currentText(), main->CBLiving->currentText(),
                      main->CBPersonInHome->currentText()));
    QVERIFY(book.LoadDebtor(debtor)->details.household.housing ==
            (HousingCase{main->CBDomicial->currentIndex(), main->CBLiving->currentIndex(),
                         main->CBPersonInHome->currentIndex()}));
    Activate(*debtors);
    Retype(Qt::Key_C, QStringLiteral("1/2026"));
    Retype(Qt::Key_L, QStringLiteral("13. 2. 2026"));
    QVERIFY(ui::PressButton(debtors->BCloseMonth, Qt::Key_U));
    QCOMPARE(book.LoadDebtor(debtor)->orders[0].details.owed, Amount(0));
    // Paid off, it leaves the split.
    QCOMPARE(orders->Orders().rowCount(), 0);
    {
        ui::ModalBoxWatcher watcher;
        Retype(Qt::Key_C, QStringLiteral("1/2026"));
        QVERIFY(ui::PressButton(debtors->BCloseMonth, Qt::Key_U));
        QCOMPARE(watcher.Seen().size(), 1U);
        QVERIFY2(watcher.Seen()[0].text.contains(QStringLiteral("už uzavřený")),
                 qPrintable(watcher.Seen()[0].text));
    }
    QTRY_COMPARE(QApplication::activeWindow(), debtors);
    QVERIFY(ui::PressButton(debtors->BReopenMonth, Qt::Key_T));
    QCOMPARE(Column(*orders, Col::Owed), QStringList{QStringLiteral("1000,50")});
    QCOMPARE(HalersOf(book.LoadDebtor(debtor)->orders[0].details.owed), 100050);

    // A change of the household in the main window is the debtor's.
    Activate(*main);
    TabTo(*main, "ECountKids");
    ui::Type(QStringLiteral("3"));
    ui::PressEnter();
    QCOMPARE(book.LoadDebtor(debtor)->details.household.children, 3);
    QCOMPARE(debtors->ECountKids->value(), 3);
}

void MainDebtorsTest::aFileThatIsNoBookIsReportedAndTheWindowGoesOn() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tabulka.ods"));
    const QByteArray bytes(8192, '\x7f');
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    std::unique_ptr<TFormMain> main = StartWindow(kOrdersToday);
    ui::ModalBoxWatcher watcher;
    main->OpenBookAfterShow(path);
    QTRY_COMPARE(watcher.Seen().size(), 1U);
    QCOMPARE(watcher.Seen()[0].text,
             QStringLiteral("Soubor „%1“ není kniha Sekvory. Nic se v něm nezměnilo.").arg(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
    const QString kept = TextOf(*main, "ENetEarningsTakeHome");
    TypeNetWage(*main, QStringLiteral("32000"));
    QVERIFY(TextOf(*main, "ENetEarningsTakeHome") != kept);
}

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    MainDebtorsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MainDebtorsTest.moc"
