/*
 * Drives the debtors' window by the keyboard over a fresh book in each test, checking what every
 * action leaves in the book, what the list, table, fields and labels then show, which message
 * boxes it raises and which signals it emits. init makes a new temporary folder and a window whose
 * today is always 17 December 2026, and opens an empty book there; cleanup destroys the window
 * before the folder and puts back the default palette. Debtors and orders are written straight
 * into the book, then opened the way a clerk does: Alt+H, the name typed, Tab to the list and
 * Down. Message boxes are met by a ModalBoxWatcher, whose Seen() lists each box shown while it
 * lives.
 */
#include "Accessibility.h"
#include "FormDebtors.h"
#include "Halers.h"
#include "UiTestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A fixed today keeps the month fields steady: right after a debtor is opened the wage's month is
// 11/2026, the month before this one.
const QDate kToday{2026, 12, 17};

// Every order starts as OrderKind::Other, delivered on 1 March 2025. The amount counts whole
// crowns, so 1000 is 1 000 Kč, and Amount(100050) / 100 is 1000,50 Kč, the 100050 halers checked
// when that month is reopened.
OrderDetails Order(const QString& creditor, Amount owed) {
    OrderDetails order;
    order.creditor = creditor;
    order.kind = OrderKind::Other;
    order.delivered = QDate(2025, 3, 1);
    order.owed = owed;
    return order;
}

// A message box answered with `answer`, as a person clicks it.
ui::ModalBoxWatcher::Closer Answer(QMessageBox::StandardButton answer) {
    // The box must offer the chosen button, as QMessageBox::button gives null for one it lacks.
    return [answer](QMessageBox& box) { box.button(answer)->click(); };
}

// Built from a button and a window colour, with Qt deriving the other roles; only the three text
// roles and Base are set by hand. The screenshots' dark row installs it for the whole application,
// which is why cleanup resets the palette.
QPalette DarkPalette() {
    QPalette palette(QColor(0x30, 0x34, 0x3e), QColor(0x23, 0x26, 0x2e));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, QColor(0xe0, 0xe2, 0xe8));
    }
    palette.setColor(QPalette::Base, QColor(0x16, 0x18, 0x1d));
    return palette;
}

} // namespace

class DebtorsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Test mode points QStandardPaths at test locations, so no run reads or writes the user's
        // own settings.
        QStandardPaths::setTestModeEnabled(true);
        InstallAccessibility();
    }
    void init();
    void cleanup();
    void addsADebtorByKeyboard();
    void undoesAnEditAndRedoesIt();
    void removingAsksNamingTheDebtor();
    void closesAMonthOnceAndReopensIt();
    void typesWhatTheCreditorNeedsToBePaid();
    void asksForThePapers();
    void aFileThatIsNoBookIsReportedAndTheBookStaysOpen();
    void everyFieldIsNamedByItsCaption();
    void aClosedMonthIsReadOutOnTheButton();
    void screenshots_data();
    void screenshots();

private:
    // The same name in every test, but inside the folder init makes anew, so each test starts from
    // an empty book.
    QString BookPath() const { return m_folder->filePath(QStringLiteral("kniha.sqlite")); }
    // Valid only after init's OpenBook has succeeded.
    TBook& Book() { return *m_window->Book(); }
    RecordId AddDebtor(const QString& name, const QString& personalNumber = QString());
    // The search by the name, and Tab to the list, which opens the first debtor found.
    void OpenBySearch(const QString& text);
    // Read back from the book rather than from the window, so a check sees what was saved; the
    // debtor must exist, as the result is dereferenced.
    DebtorDetails Stored(RecordId debtor) { return Book().LoadDebtor(debtor)->details; }

    // Held by pointer so that init can make them fresh and cleanup can drop them in a chosen
    // order.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<TFormDebtors> m_window;
};

void DebtorsWindowTest::init() {
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    // The window asks this function for today instead of the clock.
    m_window = std::make_unique<TFormDebtors>([] { return kToday; });
    QVERIFY(m_window->OpenBook(BookPath()));
    QVERIFY(ui::ShowAndActivate(m_window.get()));
}

void DebtorsWindowTest::cleanup() {
    // The window and its open book go before the folder that holds the book's file is removed.
    m_window.reset();
    m_folder.reset();
    QApplication::setPalette(QPalette());
}

RecordId DebtorsWindowTest::AddDebtor(const QString& name, const QString& personalNumber) {
    DebtorDetails details;
    details.name = name;
    details.personalNumber = personalNumber;
    // The result is dereferenced, so adding is expected to succeed.
    return *Book().AddDebtor(details);
}

void DebtorsWindowTest::OpenBySearch(const QString& text) {
    ui::Press(Qt::Key_H, Qt::AltModifier);
    // Each focus check stops the walk early if a shortcut or Tab lands elsewhere, instead of
    // typing into the wrong field.
    QCOMPARE(ui::FocusedName(), QStringLiteral("ESearch"));
    ui::Type(text);
    ui::PressTab();
    QCOMPARE(ui::FocusedName(), QStringLiteral("ListDebtors"));
    ui::Press(Qt::Key_Down);
    // A session exists only while a debtor is open.
    QVERIFY(m_window->Session() != nullptr);
}

void DebtorsWindowTest::addsADebtorByKeyboard() {
    // The new debtor is added and opened at once, so its id is known before anything is typed.
    QVERIFY(ui::PressButton(m_window->BNewDebtor, Qt::Key_N));
    QCOMPARE(ui::FocusedName(), QStringLiteral("EName"));
    QVERIFY(m_window->Session() != nullptr);
    const RecordId debtor = m_window->Session()->Id();
    ui::Type(QStringLiteral("Jana Malá"));
    ui::PressTab();
    ui::Type(QStringLiteral("755101/1234"));
    ui::PressTab();
    QCOMPARE(ui::FocusedName(), QStringLiteral("CHBSpouse"));
    // Space with its text toggles the spouse's check box, as a key press does.
    ui::Press(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    ui::PressTab();
    ui::Type(QStringLiteral("2"));
    ui::PressTab();
    ui::Type(QStringLiteral("1"));
    ui::PressTab();
    QCOMPARE(ui::FocusedName(), QStringLiteral("ENote"));
    ui::Type(QStringLiteral("srážky od 3/2026"));
    ui::PressTab();

    // Read after the last Tab, which leaves the note and so stores it.
    const DebtorDetails stored = Stored(debtor);
    QCOMPARE(stored.name, QStringLiteral("Jana Malá"));
    QCOMPARE(stored.personalNumber, QStringLiteral("755101/1234"));
    QVERIFY(stored.household == (DebtorHousehold{true, 2, 1, {2, 1, 0}}));
    QCOMPARE(stored.note, QStringLiteral("srážky od 3/2026"));
    // The list shows a name followed by the personal number in brackets.
    QCOMPARE(m_window->ListDebtors->model()->index(0, 0).data().toString(),
             QStringLiteral("Jana Malá (755101/1234)"));
    QCOMPARE(m_window->ListDebtors->currentIndex().row(), 0);
}

void DebtorsWindowTest::undoesAnEditAndRedoesIt() {
    const RecordId debtor = AddDebtor(QStringLiteral("Petr Dvořák"));
    OpenBySearch(QStringLiteral("dvorak"));
    ui::Press(Qt::Key_J, Qt::AltModifier);
    ui::Type(QStringLiteral("Petr Dvořák ml."));
    ui::PressTab();
    QCOMPARE(Stored(debtor).name, QStringLiteral("Petr Dvořák ml."));

    // Ctrl+Z reverts both the stored name and the field; Ctrl+Shift+Z brings both back.
    ui::Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Stored(debtor).name, QStringLiteral("Petr Dvořák"));
    QCOMPARE(m_window->EName->text(), QStringLiteral("Petr Dvořák"));
    ui::Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Stored(debtor).name, QStringLiteral("Petr Dvořák ml."));
    QCOMPARE(m_window->EName->text(), QStringLiteral("Petr Dvořák ml."));
    // Undoing the debtor's addition takes them out of the book.
    ui::ModalBoxWatcher watcher;
    QVERIFY(ui::PressButton(m_window->BNewDebtor, Qt::Key_N));
    // Alt+N adds a debtor to the book at once, giving two.
    QCOMPARE(Book().ListDebtors()->size(), 2U);
    ui::Press(Qt::Key_Z, Qt::ControlModifier);
    // No question is asked when the addition is undone.
    QCOMPARE(watcher.Seen().size(), 0U);
    QCOMPARE(Book().ListDebtors()->size(), 1U);
    QVERIFY(m_window->Session() == nullptr);
}

void DebtorsWindowTest::removingAsksNamingTheDebtor() {
    const RecordId debtor = AddDebtor(QStringLiteral("Jana Malá"), QStringLiteral("755101/1234"));
    QVERIFY(Book().AddOrder(debtor, Order(QStringLiteral("Banka"), 1000)).ok());
    OpenBySearch(QStringLiteral("malá"));
    {
        // The first answer is No, which must leave the debtor stored.
        ui::ModalBoxWatcher watcher(Answer(QMessageBox::No));
        QVERIFY(ui::PressButton(m_window->BRemoveDebtor, Qt::Key_O));
        QCOMPARE(watcher.Seen().size(), 1U);
        QCOMPARE(watcher.Seen()[0].icon, QMessageBox::Question);
        // The question names the debtor by name and, after "r. č.", the personal number.
        QVERIFY2(watcher.Seen()[0].text.contains(QStringLiteral("Jana Malá, r. č. 755101/1234")),
                 qPrintable(watcher.Seen()[0].text));
    }
    QVERIFY(Book().LoadDebtor(debtor).ok());
    // Keys go to the active window, so the second Alt+O waits until the box has gone and the
    // window is active again.
    QTRY_COMPARE(QApplication::activeWindow(), m_window.get());
    {
        ui::ModalBoxWatcher watcher(Answer(QMessageBox::Yes));
        QVERIFY(ui::PressButton(m_window->BRemoveDebtor, Qt::Key_O));
        QCOMPARE(watcher.Seen().size(), 1U);
    }
    // After Yes the debtor is gone, nothing is open, and the list, name and orders table are all
    // empty.
    QVERIFY(!Book().LoadDebtor(debtor).ok());
    QVERIFY(m_window->Session() == nullptr);
    QCOMPARE(m_window->ListDebtors->model()->rowCount(), 0);
    QCOMPARE(m_window->EName->text(), QString());
    QCOMPARE(m_window->TableOrders->model()->rowCount(), 0);
}

// A wage far above the limit, which pays off an order of 1 000 Kč in the month whatever the
// law's amounts.
void DebtorsWindowTest::closesAMonthOnceAndReopensIt() {
    const RecordId debtor = AddDebtor(QStringLiteral("Jana Malá"));
    QVERIFY(Book().AddOrder(debtor, Order(QStringLiteral("Banka"), Amount(100050) / 100)).ok());
    m_window->SetNetWage(1000000);
    OpenBySearch(QStringLiteral("mal"));
    // The month before today's, as the window proposes it.
    QCOMPARE(m_window->EWageMonth->text(), QStringLiteral("11/2026"));
    // Alt+C reaches the wage's month and Alt+L the payday.
    ui::Press(Qt::Key_C, Qt::AltModifier);
    ui::Type(QStringLiteral("1/2026"));
    ui::Press(Qt::Key_L, Qt::AltModifier);
    ui::Type(QStringLiteral("13. 2. 2026"));
    QVERIFY(ui::PressButton(m_window->BCloseMonth, Qt::Key_U));

    // Closing 1/2026 pays the whole 1000,50 off in the book; the table shows the month it was paid
    // in instead of an amount.
    QCOMPARE(Book().LoadDebtor(debtor)->orders[0].details.owed, Amount(0));
    const QAbstractItemModel* orders = m_window->TableOrders->model();
    QCOMPARE(orders->index(0, TDebtorOrdersModel::Owed).data().toString(),
             QStringLiteral("splaceno 1/2026"));
    // After closing, the month field moves on to the next month.
    QCOMPARE(m_window->EWageMonth->text(), QStringLiteral("2/2026"));
    {
        ui::ModalBoxWatcher watcher;
        ui::Press(Qt::Key_C, Qt::AltModifier);
        ui::Type(QStringLiteral("1/2026"));
        QVERIFY(ui::PressButton(m_window->BCloseMonth, Qt::Key_U));
        // Closing a closed month again is refused with one critical box naming the month and the
        // debtor.
        QCOMPARE(watcher.Seen().size(), 1U);
        QCOMPARE(watcher.Seen()[0].icon, QMessageBox::Critical);
        QVERIFY2(watcher.Seen()[0].text.startsWith(
                     QStringLiteral("Měsíc 1/2026 je pro dlužníka Jana Malá už uzavřený")),
                 qPrintable(watcher.Seen()[0].text));
    }
    QTRY_COMPARE(QApplication::activeWindow(), m_window.get());
    QVERIFY(ui::PressButton(m_window->BReopenMonth, Qt::Key_T));
    // Reopening restores the debt to its halers and the month field to the reopened month.
    QCOMPARE(HalersOf(Book().LoadDebtor(debtor)->orders[0].details.owed), 100050);
    QCOMPARE(orders->index(0, TDebtorOrdersModel::Owed).data().toString(),
             QStringLiteral("1000,50"));
    QCOMPARE(m_window->EWageMonth->text(), QStringLiteral("1/2026"));
}

void DebtorsWindowTest::typesWhatTheCreditorNeedsToBePaid() {
    const RecordId debtor = AddDebtor(QStringLiteral("Jana Malá"));
    QVERIFY(Book().AddOrder(debtor, Order(QStringLiteral("Banka"), 1000)).ok());
    OpenBySearch(QStringLiteral("mal"));
    // Alt+A followed by Tab reaches the orders table.
    ui::Press(Qt::Key_A, Qt::AltModifier);
    ui::PressTab();
    QCOMPARE(ui::FocusedName(), QStringLiteral("TableOrders"));
    QTableView* table = m_window->TableOrders;
    table->setCurrentIndex(table->model()->index(0, TDebtorOrdersModel::Creditor));
    // Account presses of Right from the creditor's cell reach the account column when the
    // creditor's column is 0.
    for (int column = 0; column < TDebtorOrdersModel::Account; ++column) {
        ui::Press(Qt::Key_Right);
    }
    {
        ui::ModalBoxWatcher watcher;
        // This account is refused: one box gives a reason, and the book keeps no account.
        ui::Type(QStringLiteral("19-2000145398/0800"));
        ui::PressEnter();
        QTRY_COMPARE(watcher.Seen().size(), 1U);
        QVERIFY2(!watcher.Seen()[0].text.isEmpty(), "no reason given");
    }
    QCOMPARE(Book().LoadDebtor(debtor)->orders[0].details.account, QString());
    QTRY_COMPARE(QApplication::activeWindow(), m_window.get());
    // The box took the focus, so the table gets it back before the next account is typed.
    table->setFocus();
    ui::Type(QStringLiteral("19-2000145399/0800"));
    ui::PressEnter();
    // The table takes an edit a moment after Enter.
    QTRY_COMPARE(Book().LoadDebtor(debtor)->orders[0].details.account,
                 QStringLiteral("19-2000145399/0800"));
    QCOMPARE(table->model()->index(0, TDebtorOrdersModel::Account).data().toString(),
             QStringLiteral("19-2000145399/0800"));
    // Ctrl+Z undoes the table edit too, leaving the order with no account.
    ui::Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Book().LoadDebtor(debtor)->orders[0].details.account, QString());
}

void DebtorsWindowTest::asksForThePapers() {
    const RecordId debtor = AddDebtor(QStringLiteral("Jana Malá"));
    OpenBySearch(QStringLiteral("mal"));
    QSignalSpy history(m_window.get(), &TFormDebtors::historyAsked);
    QSignalSpy payments(m_window.get(), &TFormDebtors::paymentsAsked);
    QSignalSpy paper(m_window.get(), &TFormDebtors::paperAsked);
    QSignalSpy outlook(m_window.get(), &TFormDebtors::outlookAsked);
    ui::Press(Qt::Key_C, Qt::AltModifier);
    ui::Type(QStringLiteral("3/2026"));
    QVERIFY(ui::PressButton(m_window->BHistory, Qt::Key_I));
    QVERIFY(ui::PressButton(m_window->BPayments, Qt::Key_Y));
    QVERIFY(ui::PressButton(m_window->BPaper, Qt::Key_P));
    QVERIFY(ui::PressButton(m_window->BOutlook, Qt::Key_E));
    QCOMPARE(history.size(), 1);
    // The history, the paper and the outlook carry the open debtor's id; the payments and the
    // paper carry the first day of the month typed.
    QCOMPARE(history[0][0].value<RecordId>(), debtor);
    QCOMPARE(payments.size(), 1);
    QCOMPARE(payments[0][0].toDate(), QDate(2026, 3, 1));
    QCOMPARE(paper.size(), 1);
    QCOMPARE(paper[0][0].value<RecordId>(), debtor);
    QCOMPARE(paper[0][1].toDate(), QDate(2026, 3, 1));
    QCOMPARE(outlook.size(), 1);
    QCOMPARE(outlook[0][0].value<RecordId>(), debtor);
    // A month that is none is reported, and no paper asked for.
    ui::Press(Qt::Key_C, Qt::AltModifier);
    // Ctrl+A selects the month already there, so the typed text replaces it.
    ui::Press(Qt::Key_A, Qt::ControlModifier);
    ui::Type(QStringLiteral("13/2026"));
    ui::ModalBoxWatcher watcher;
    QVERIFY(ui::PressButton(m_window->BPaper, Qt::Key_P));
    QCOMPARE(watcher.Seen().size(), 1U);
    QCOMPARE(watcher.Seen()[0].text,
             QStringLiteral("„13/2026“ není měsíc; napište ho jako 3/2026."));
    // The refused month leaves the count of papers asked for at one.
    QCOMPARE(paper.size(), 1);
}

void DebtorsWindowTest::aFileThatIsNoBookIsReportedAndTheBookStaysOpen() {
    AddDebtor(QStringLiteral("Jana Malá"));
    const QString other = m_folder->filePath(QStringLiteral("dopis.txt"));
    // 4096 bytes that are no book, compared after the attempt to prove the file was not written
    // to.
    const QByteArray text(4096, 'x');
    {
        QFile file(other);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    ui::ModalBoxWatcher watcher;
    QVERIFY(!m_window->OpenBook(other));
    QCOMPARE(watcher.Seen().size(), 1U);
    QVERIFY2(watcher.Seen()[0].text.contains(QStringLiteral("není kniha Sekvory")),
             qPrintable(watcher.Seen()[0].text));
    QFile file(other);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), text);
    // The book open before stays open, and its debtor can still be found and shown.
    QCOMPARE(Book().Path(), BookPath());
    QTRY_COMPARE(QApplication::activeWindow(), m_window.get());
    OpenBySearch(QStringLiteral("mal"));
    QCOMPARE(m_window->EName->text(), QStringLiteral("Jana Malá"));
}

void DebtorsWindowTest::everyFieldIsNamedByItsCaption() {
    AddDebtor(QStringLiteral("Jana Malá"));
    OpenBySearch(QStringLiteral("mal"));
    QList<QWidget*> fields;
    // A spin box's inner line edit is left out, so each field is counted once.
    for (QLineEdit* field : m_window->findChildren<QLineEdit*>()) {
        // A spin box's own line is read as the spin box.
        if (qobject_cast<QSpinBox*>(field->parentWidget()) == nullptr) {
            fields.append(field);
        }
    }
    for (QSpinBox* field : m_window->findChildren<QSpinBox*>()) {
        fields.append(field);
    }
    // Sixteen fields, each of which must be named by one of the labels related to it.
    QCOMPARE(fields.size(), 16);
    for (QWidget* field : fields) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
        QStringList labels;
        for (const auto& [label, relation] : accessible->relations(QAccessible::Label)) {
            labels.append(label->text(QAccessible::Name));
        }
        QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(field->objectName()));
        QVERIFY2(labels.contains(accessible->text(QAccessible::Name)),
                 qPrintable(field->objectName() + QStringLiteral(": ") + labels.join(u'|')));
    }
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(m_window->ListDebtors);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Dlužníci"));
    // The list item is named only by the debtor's name, without the bracketed personal number
    // shown on screen.
    QCOMPARE(list->child(0)->text(QAccessible::Name), QStringLiteral("Jana Malá"));
    QVERIFY(list->child(0)->state().selected);
}

// A wage far above the limit pays off the order of 1 000 Kč, whatever the law's amounts.
void DebtorsWindowTest::aClosedMonthIsReadOutOnTheButton() {
    const RecordId debtor = AddDebtor(QStringLiteral("Jana Malá"));
    QVERIFY(Book().AddOrder(debtor, Order(QStringLiteral("Banka"), 1000)).ok());
    m_window->SetNetWage(1000000);
    OpenBySearch(QStringLiteral("mal"));
    QAccessibleInterface* close = QAccessible::queryAccessibleInterface(m_window->BCloseMonth);
    QAccessibleInterface* reopen = QAccessible::queryAccessibleInterface(m_window->BReopenMonth);
    // The description before any closing, later compared with the one after.
    const QString purpose = close->text(QAccessible::Description);
    QCOMPARE(close->text(QAccessible::Name), QStringLiteral("Uzavřít měsíc"));
    QCOMPARE(
        close->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
        QStringList{QStringLiteral("Alt+U")});
    QVERIFY(ui::PressButton(m_window->BCloseMonth, Qt::Key_U));
    const QString closed = QStringLiteral("Jana Malá: měsíc 11/2026 je uzavřený.");
    // The focus stays on the button pressed, whose description now reads what was done, word for
    // word with the label.
    QCOMPARE(ui::FocusedName(), QStringLiteral("BCloseMonth"));
    QCOMPARE(close->text(QAccessible::Description), closed);
    QCOMPARE(m_window->LabelMonthDone->text(), closed);
    QVERIFY(close->text(QAccessible::Description) != purpose);
    // Reopening writes its own sentence to the label and to the reopen button's description.
    QVERIFY(ui::PressButton(m_window->BReopenMonth, Qt::Key_T));
    const QString reopened = QStringLiteral("Jana Malá: měsíc 11/2026 je znovu otevřený.");
    QCOMPARE(reopen->text(QAccessible::Description), reopened);
    QCOMPARE(m_window->LabelMonthDone->text(), reopened);
    // A month refused says so in the error box, and the label keeps what was last done.
    ui::Press(Qt::Key_C, Qt::AltModifier);
    ui::Type(QStringLiteral("13/2026"));
    ui::ModalBoxWatcher watcher;
    // Closing 13/2026 is refused with a box, leaving both the label and the close button's
    // description as they were.
    QVERIFY(ui::PressButton(m_window->BCloseMonth, Qt::Key_U));
    QCOMPARE(watcher.Seen().size(), 1U);
    QCOMPARE(m_window->LabelMonthDone->text(), reopened);
    QCOMPARE(close->text(QAccessible::Description), closed);
}

void DebtorsWindowTest::screenshots_data() {
    // Each row takes one screenshot, in the default or the dark palette.
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// A debtor with a household and three orders, one of them paid off, for the eye.
void DebtorsWindowTest::screenshots() {
    QFETCH(bool, dark);
    if (dark) {
        QApplication::setPalette(DarkPalette());
    }
    DebtorDetails jana;
    jana.name = QStringLiteral("Jana Malá");
    jana.personalNumber = QStringLiteral("755101/1234");
    jana.household = {true, 2, 0, {2, 1, 0}};
    jana.note = QStringLiteral("srážky od 1/2026, exekutorský úřad Praha 5");
    const RecordId debtor = *Book().AddDebtor(jana);
    AddDebtor(QStringLiteral("Petr Dvořák"), QStringLiteral("800101/1234"));
    OrderDetails bank = Order(QStringLiteral("Banka a.s."), 1000);
    bank.delivered = QDate(2024, 5, 2);
    bank.caseReference = QStringLiteral("120 EX 1234/24");
    bank.account = QStringLiteral("19-2000145399/0800");
    bank.variableSymbol = QStringLiteral("1234");
    QVERIFY(Book().AddOrder(debtor, bank).ok());
    OrderDetails office = Order(QStringLiteral("Finanční úřad pro hl. m. Prahu"), 85000);
    office.kind = OrderKind::Priority;
    office.caseReference = QStringLiteral("č. j. 123456/25/2001-52523-711");
    QVERIFY(Book().AddOrder(debtor, office).ok());
    QVERIFY(
        Book()
            .SaveEmployer({QStringLiteral("Strojírny Kladno s.r.o."), QStringLiteral("12345678"),
                           QStringLiteral("Průmyslová 12, 272 01 Kladno")})
            .ok());
    // The book is opened again after everything above was written straight into it.
    QVERIFY(m_window->OpenBook(BookPath()));
    m_window->SetNetWage(40000);
    m_window->SetHousing(QStringLiteral("70 000 a více obyvatel, nájemní byt, osob: 1"));
    OpenBySearch(QStringLiteral("malá"));
    // The month is closed before the picture is taken, so the window shows a closed month.
    QVERIFY(ui::PressButton(m_window->BCloseMonth, Qt::Key_U));
    // debtors-light.png or debtors-dark.png, next to the test program.
    const QString path = QCoreApplication::applicationDirPath() +
                         QStringLiteral("/debtors-%1.png")
                             .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"));
    QVERIFY2(m_window->grab().save(path), qPrintable(path));
}

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    DebtorsWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DebtorsWindowTest.moc"
