#include "BookSchema.h"
#include "BookTestFixture.h"
#include "BookValues.h"
#include "Halers.h"
#include "MonthCalculation.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>

namespace {

DebtorDetails Debtor(const QString& name, const QString& personalNumber = QStringLiteral("")) {
    DebtorDetails details;
    details.name = name;
    details.personalNumber = personalNumber;
    return details;
}

OrderDetails Order(const QString& creditor, OrderKind kind, Amount owed,
                   Amount currentMaintenance = 0) {
    OrderDetails order;
    order.creditor = creditor;
    order.kind = kind;
    order.delivered = QDate(2024, 3, 1);
    order.owed = owed;
    order.currentMaintenance = currentMaintenance;
    order.caseReference = QStringLiteral("120 EX 1234/24");
    order.account = QStringLiteral("19-2000145399/0800");
    order.variableSymbol = QStringLiteral("1234");
    return order;
}

QString Pragma(const QString& path, const QString& name) {
    QString value;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        database.open();
        QSqlQuery query(database);
        query.exec(QStringLiteral("PRAGMA ") + name);
        value = query.next() ? query.value(0).toString() : QStringLiteral("(none)");
    }
    QSqlDatabase::removeDatabase(name);
    return value;
}

// A book as the first version of the schema made it, by its own statements: the employer, a
// debtor with every option but the four orders, which that version did not know, and an order.
void MakeVersion1Book(const QString& path) {
    const QString name = QStringLiteral("version 1");
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        ASSERT_TRUE(database.open());
        QSqlQuery query(database);
        for (const QString& sql : BookMigrations().front()) {
            ASSERT_TRUE(query.exec(sql)) << sql.toStdString();
        }
        ASSERT_TRUE(query.exec(QStringLiteral("UPDATE employer SET name = 'Strojírny Louny'")));
        ASSERT_TRUE(query.prepare(QStringLiteral(
            "INSERT INTO debtor (id, name, personal_number, search_key, spouse, children, "
            "other_dependants, housing_domicile, housing_living, housing_persons, insolvency, "
            "pension_exception, employer_fee, note) "
            "VALUES (7, ?, '905512/1234', ?, 1, 2, 1, 3, 1, 2, 0, 1, 1, 'Zálohy neposílat.')")));
        query.addBindValue(QStringLiteral("Jana Dvořáková"));
        query.addBindValue(SearchKey(QStringLiteral("Jana Dvořáková\n905512/1234")));
        ASSERT_TRUE(query.exec());
        ASSERT_TRUE(query.exec(QStringLiteral(
            "INSERT INTO enforcement_order (id, debtor_id, creditor, kind, delivered, first_owed, "
            "owed, current_maintenance, case_reference, account, variable_symbol) VALUES (3, 7, "
            "'Petr Dvořák', 'maintenance', '2024-03-01', 250000, 123456, 2500, '12 EXE 34/24', "
            "'19-2000145399/0800', '1234')")));
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA application_id = 1399155574")));
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA user_version = 1")));
    }
    QSqlDatabase::removeDatabase(name);
}

int RowsOf(const QString& path, const QString& sql) {
    int count = -1;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), sql);
        database.setDatabaseName(path);
        database.open();
        QSqlQuery query(database);
        query.exec(sql);
        count = query.next() ? query.value(0).toInt() : -1;
    }
    QSqlDatabase::removeDatabase(sql);
    return count;
}

std::vector<QString> Names(const std::vector<DebtorEntry>& entries) {
    std::vector<QString> names;
    for (const DebtorEntry& entry : entries) {
        names.push_back(entry.name);
    }
    return names;
}

const QDate kJanuary2025(2025, 1, 1);
const QDate kPayday(2025, 2, 10);
constexpr int kWage = 40000;

class MonthTest : public BookTest {
protected:
    void SetUp() override {
        BookTest::SetUp();
        const BookResult<RecordId> debtor = Book().AddDebtor(Debtor(QStringLiteral("Jan Novák")));
        ASSERT_DONE(debtor);
        m_debtor = *debtor;
        for (const OrderDetails& order :
             {Order(QStringLiteral("Banka"), OrderKind::Other, 500000),
              Order(QStringLiteral("Finanční úřad"), OrderKind::Priority, 20000),
              Order(QStringLiteral("Marie Nováková"), OrderKind::Maintenance, 3000, 3000)}) {
            ASSERT_DONE(Book().AddOrder(m_debtor, order));
        }
    }

    DebtorRecord Load() {
        const BookResult<DebtorRecord> debtor = Book().LoadDebtor(m_debtor);
        EXPECT_DONE(debtor);
        return debtor ? *debtor : DebtorRecord{};
    }

    MonthClose Compute(const QDate& month, Amount wage = kWage) {
        return ComputeMonth(Load(), month, month.addMonths(1).addDays(9), wage);
    }

    BookStatus Close(const QDate& month, Amount wage = kWage) {
        return Book().CloseMonth(m_debtor, Compute(month, wage));
    }

    RecordId m_debtor = 0;
};

TEST_F(BookTest, ANewBookIsItsOwnersOnlyKeptInWalModeAtTheLatestVersion) {
    ASSERT_DONE(Book().AddDebtor(Debtor(QStringLiteral("Jan Novák"))));
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        SCOPED_TRACE(suffix.toStdString());
        ASSERT_TRUE(QFileInfo::exists(BookPath() + suffix));
        ExpectOwnersOnly(BookPath() + suffix);
    }
    m_book.reset();
    EXPECT_EQ(Pragma(BookPath(), QStringLiteral("journal_mode")), QStringLiteral("wal"));
    EXPECT_EQ(Pragma(BookPath(), QStringLiteral("user_version")).toInt(), LatestBookVersion());
    Reopen();
    EXPECT_EQ(Book().ListDebtors()->size(), 1u);
}

TEST_F(BookTest, AVersion1BookIsMigratedAndKeepsItsData) {
    const QString path = FolderPath(QStringLiteral("stara.sqlite"));
    MakeVersion1Book(path);
    if (HasFatalFailure()) {
        return;
    }
    std::unique_ptr<TBook> book = Open(path);
    ASSERT_TRUE(book);
    EXPECT_EQ(Pragma(path, QStringLiteral("user_version")).toInt(), LatestBookVersion());
    EXPECT_EQ(book->LoadEmployer()->name, QStringLiteral("Strojírny Louny"));
    EXPECT_EQ(Names(*book->SearchDebtors(QStringLiteral("dvorak"))),
              std::vector<QString>{QStringLiteral("Jana Dvořáková")});
    const BookResult<DebtorRecord> debtor = book->LoadDebtor(7);
    ASSERT_DONE(debtor);
    DebtorDetails expected =
        Debtor(QStringLiteral("Jana Dvořáková"), QStringLiteral("905512/1234"));
    expected.household = {true, 2, 1, {3, 1, 2}};
    expected.pensionException = true;
    expected.employerFee = true;
    expected.note = QStringLiteral("Zálohy neposílat.");
    EXPECT_EQ(debtor->details, expected);
    ASSERT_EQ(debtor->orders.size(), 1u);
    OrderDetails order =
        Order(QStringLiteral("Petr Dvořák"), OrderKind::Maintenance, Amount(123456) / 100, 25);
    order.caseReference = QStringLiteral("12 EXE 34/24");
    EXPECT_EQ(debtor->orders[0].details, order);
    EXPECT_EQ(debtor->orders[0].firstOwed, Amount(2500));

    // The new flag is kept from then on.
    expected.atLeastFourOrders = true;
    ASSERT_DONE(book->UpdateDebtor(7, expected));
    book.reset();
    book = Open(path);
    ASSERT_TRUE(book);
    EXPECT_EQ(book->LoadDebtor(7)->details, expected);
}

TEST_F(BookTest, TheEmployerIsKeptOncePerBook) {
    EXPECT_EQ(*Book().LoadEmployer(), Employer{});
    const Employer employer = {QStringLiteral("Strojírny Louny, a. s."), QStringLiteral("12345678"),
                               QStringLiteral("Husova 12, 440 01 Louny")};
    ASSERT_DONE(Book().SaveEmployer(employer));
    Reopen();
    EXPECT_EQ(*Book().LoadEmployer(), employer);
    EXPECT_EQ(RowsOf(BookPath(), QStringLiteral("SELECT COUNT(*) FROM employer")), 1);
}

TEST_F(BookTest, DebtorsAreListedAsCzechSortsAndFoundByNameOrPersonalNumber) {
    int number = 1000;
    for (const char* name : {"Zelený Karel", "Chalupa Petr", "Čermák Jan", "Hrubý Ota",
                             "Cibulka Eva", "Šťastná Eva", "Novák Petr", "100% Novák"}) {
        ASSERT_DONE(Book().AddDebtor(
            Debtor(QString::fromUtf8(name), QStringLiteral("800101/%1").arg(++number))));
    }
    const std::vector<QString> sorted = {
        QStringLiteral("100% Novák"),  QStringLiteral("Cibulka Eva"),  QStringLiteral("Čermák Jan"),
        QStringLiteral("Hrubý Ota"),   QStringLiteral("Chalupa Petr"), QStringLiteral("Novák Petr"),
        QStringLiteral("Šťastná Eva"), QStringLiteral("Zelený Karel")};
    EXPECT_EQ(Names(*Book().ListDebtors()), sorted);

    struct Search {
        const char* text;
        std::vector<QString> found;
    };
    const Search searches[] = {
        {"novak", {QStringLiteral("100% Novák"), QStringLiteral("Novák Petr")}},
        {"NOVÁK P", {QStringLiteral("Novák Petr")}},
        {"šťast", {QStringLiteral("Šťastná Eva")}},
        {"STASTNA", {QStringLiteral("Šťastná Eva")}},
        {"800101/1005", {QStringLiteral("Cibulka Eva")}},
        {"8001011005", {QStringLiteral("Cibulka Eva")}},
        {"100%", {QStringLiteral("100% Novák")}},
        {"%", {QStringLiteral("100% Novák")}},
        {"_", {}},
        {"nikdo", {}},
    };
    for (const Search& search : searches) {
        SCOPED_TRACE(search.text);
        EXPECT_EQ(Names(*Book().SearchDebtors(QString::fromUtf8(search.text))), search.found);
    }
}

TEST_F(BookTest, ADebtorAndTheirOrdersReadBackAsStored) {
    DebtorDetails details = Debtor(QStringLiteral("Jana Dvořáková"), QStringLiteral("905512/1234"));
    details.household = {true, 2, 1, {3, 1, 2}};
    details.insolvency = true;
    details.pensionException = true;
    details.employerFee = true;
    details.atLeastFourOrders = true;
    details.note = QStringLiteral("Zálohy na mzdu neposílat.");
    const RecordId debtor = *Book().AddDebtor(details);
    const OrderDetails maintenance =
        Order(QStringLiteral("Petr Dvořák"), OrderKind::Maintenance, Amount(123456) / 100, 2500);
    const RecordId order = *Book().AddOrder(debtor, maintenance);
    Reopen();
    DebtorRecord loaded = *Book().LoadDebtor(debtor);
    EXPECT_EQ(loaded.details, details);
    ASSERT_EQ(loaded.orders.size(), 1u);
    EXPECT_EQ(loaded.orders[0].details, maintenance);
    EXPECT_EQ(loaded.orders[0].firstOwed, maintenance.owed);
    EXPECT_FALSE(loaded.lastClosedMonth.isValid());

    details.household.children = 3;
    ASSERT_DONE(Book().UpdateDebtor(debtor, details));
    // Until a month is closed, what an order owes is simply retyped, and is what it owed first.
    OrderDetails retyped = maintenance;
    retyped.owed = 9000;
    retyped.creditor = QStringLiteral("Petr Dvořák ml.");
    ASSERT_DONE(Book().UpdateOrder(order, retyped));
    loaded = *Book().LoadDebtor(debtor);
    EXPECT_EQ(loaded.details, details);
    EXPECT_EQ(loaded.orders[0].details, retyped);
    EXPECT_EQ(loaded.orders[0].firstOwed, Amount(9000));
}

TEST_F(BookTest, WhatCannotBeAnOrderOrADebtorIsRefusedInCzech) {
    const RecordId debtor = *Book().AddDebtor(Debtor(QStringLiteral("Jan Novák")));
    struct Bad {
        const char* what;
        OrderDetails order;
        const char* message;
    };
    OrderDetails undelivered = Order(QStringLiteral("Banka"), OrderKind::Other, 100);
    undelivered.delivered = QDate();
    OrderDetails badAccount = Order(QStringLiteral("Banka"), OrderKind::Other, 100);
    badAccount.account = QStringLiteral("19-2000145398/0800");
    OrderDetails badSymbol = Order(QStringLiteral("Banka"), OrderKind::Other, 100);
    badSymbol.variableSymbol = QStringLiteral("12345678901");
    const Bad bad[] = {
        {"no delivery day", undelivered, "U pohledávky věřitele „Banka“ chybí den doručení."},
        {"negative", Order(QStringLiteral("Banka"), OrderKind::Other, -1),
         "Dlužná částka musí být od 0 do 10 000 000 000 000 Kč."},
        {"account", badAccount, "Číslo účtu „2000145398“ neprošlo kontrolou (modulo 11)."},
        {"symbol", badSymbol, "Variabilní symbol „12345678901“ má mít nejvýše 10 číslic."},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.what);
        const BookResult<RecordId> added = Book().AddOrder(debtor, b.order);
        EXPECT_FALSE(added.ok());
        EXPECT_EQ(added.error(), QString::fromUtf8(b.message));
    }
    EXPECT_TRUE(Book().LoadDebtor(debtor)->orders.empty());
    EXPECT_EQ(Book().AddDebtor(Debtor(QStringLiteral("  "))).error(),
              QStringLiteral("Zadejte jméno dlužníka."));
    EXPECT_EQ(
        Book().AddOrder(debtor + 1, Order(QStringLiteral("Banka"), OrderKind::Other, 1)).error(),
        QStringLiteral("Dlužník už v knize není."));
}

TEST_F(MonthTest, ClosingAMonthRecordsItsFiguresAndLowersEveryOrder) {
    const DebtorRecord before = Load();
    const MonthClose figures = Compute(kJanuary2025);
    ASSERT_DONE(Book().CloseMonth(m_debtor, figures));
    Reopen();
    const DebtorRecord after = Load();
    EXPECT_EQ(after.lastClosedMonth, kJanuary2025);
    ASSERT_EQ(figures.orders.size(), before.orders.size());
    Amount deducted = 0;
    for (std::size_t i = 0; i < before.orders.size(); ++i) {
        EXPECT_EQ(figures.orders[i].orderId, before.orders[i].id);
        EXPECT_EQ(HalersOf(after.orders[i].details.owed),
                  HalersOf(before.orders[i].details.owed - figures.orders[i].deduction));
        deducted = deducted + figures.orders[i].deduction;
    }
    EXPECT_GT(deducted, Amount(0));
    EXPECT_EQ(figures.periodLabel, QStringLiteral("výplata v roce 2025"));
    const DebtorHistory history = *Book().History(m_debtor);
    ASSERT_EQ(history.months.size(), 1u);
    EXPECT_EQ(history.months[0], figures);
    EXPECT_TRUE(BalanceMismatches(BookPath()).isEmpty());
}

TEST_F(MonthTest, AMonthIsClosedOnceAndInOrderWithFiguresOfTheBookAsItIs) {
    ASSERT_DONE(Close(QDate(2025, 3, 1)));
    const QString stored = BookDump(Book());
    struct Refused {
        const char* what;
        MonthClose figures;
        const char* message;
    };
    MonthClose stale = Compute(QDate(2025, 4, 1));
    stale.orders[0].owedBefore = stale.orders[0].owedBefore + 1;
    MonthClose missing = Compute(QDate(2025, 4, 1));
    missing.orders.pop_back();
    MonthClose notAddingUp = Compute(QDate(2025, 4, 1));
    notAddingUp.debtorKeeps = notAddingUp.debtorKeeps + Amount(1) / 100;
    MonthClose tooMuch = Compute(QDate(2025, 4, 1));
    tooMuch.orders[0].deduction = tooMuch.orders[0].owedBefore + 1;
    MonthClose earlyPayday = Compute(QDate(2025, 4, 1));
    earlyPayday.payday = QDate(2025, 3, 31);
    const Refused refused[] = {
        {"twice", Compute(QDate(2025, 3, 1)),
         "Měsíc 3/2025 je pro dlužníka Jan Novák už uzavřený. Uzavřít ho znovu lze až po jeho "
         "otevření."},
        {"earlier", Compute(QDate(2025, 2, 1)),
         "Měsíc 2/2025 nelze uzavřít: dlužník Jan Novák má uzavřený už pozdější měsíc 3/2025."},
        {"stale", stale,
         "Pohledávky dlužníka se mezitím změnily; měsíc 4/2025 je třeba spočítat znovu."},
        {"missing", missing,
         "Pohledávky dlužníka se mezitím změnily; měsíc 4/2025 je třeba spočítat znovu."},
        {"too much", tooMuch,
         "Pohledávky dlužníka se mezitím změnily; měsíc 4/2025 je třeba spočítat znovu."},
        {"not adding up", notAddingUp,
         "Srážky, náhrada, správce a co zbývá dlužníkovi nedávají dohromady čistou mzdu; měsíc "
         "4/2025 se neuzavřel."},
        {"early payday", earlyPayday,
         "Den výplaty musí být v měsíci, za který je mzda, nebo po něm."},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(Book().CloseMonth(m_debtor, r.figures).error(), QString::fromUtf8(r.message));
        EXPECT_EQ(BookDump(Book()), stored);
    }
    EXPECT_DONE(Close(QDate(2025, 4, 1)));
}

TEST_F(MonthTest, AnOrderReachingZeroIsPaidOffStaysInTheRecordAndLeavesTheSplit) {
    const DebtorRecord before = Load();
    const MonthClose first = Compute(kJanuary2025);
    // The current maintenance of 3 000 Kč, all the order owes, comes first in the second third.
    ASSERT_EQ(first.orders[2].deduction, Amount(3000));
    ASSERT_DONE(Book().CloseMonth(m_debtor, first));
    DebtorRecord after = Load();
    ASSERT_EQ(after.orders.size(), 3u);
    EXPECT_TRUE(after.orders[2].PaidOff());
    EXPECT_EQ(after.orders[2].paidOffIn, kJanuary2025);
    EXPECT_FALSE(after.orders[0].paidOffIn.isValid());
    const MonthClose next = Compute(QDate(2025, 2, 1));
    ASSERT_EQ(next.orders.size(), 2u);
    EXPECT_EQ(next.orders[0].orderId, before.orders[0].id);
    EXPECT_EQ(next.orders[1].orderId, before.orders[1].id);
    ASSERT_DONE(Book().CloseMonth(m_debtor, next));
    EXPECT_EQ(Book().History(m_debtor)->months[1].orders.size(), 2u);
}

TEST_F(MonthTest, ReopeningTheLastMonthPutsEveryBalanceBackExactly) {
    EXPECT_EQ(Book().ReopenLastMonth(m_debtor).error(),
              QStringLiteral("Dlužník Jan Novák nemá uzavřený žádný měsíc."));
    const QString untouched = BookDump(Book());
    ASSERT_DONE(Close(kJanuary2025));
    // February pays off the maintenance's rest; a correction between the two stays.
    ASSERT_DONE(Book().CorrectBalance(Load().orders[0].id, QDate(2025, 2, 3),
                                      Load().orders[0].details.owed + Amount(1234) / 100,
                                      QStringLiteral("úroky")));
    const QString corrected = BookDump(Book());
    ASSERT_DONE(Close(QDate(2025, 2, 1), 55555));
    EXPECT_EQ(*Book().ReopenLastMonth(m_debtor), QDate(2025, 2, 1));
    EXPECT_EQ(BookDump(Book()), corrected);
    ASSERT_DONE(Book().CorrectBalance(Load().orders[0].id, QDate(2025, 2, 4),
                                      Load().orders[0].details.owed - Amount(1234) / 100,
                                      QStringLiteral("úroky vráceny")));
    EXPECT_EQ(*Book().ReopenLastMonth(m_debtor), kJanuary2025);
    EXPECT_EQ(Load().lastClosedMonth, QDate());
    EXPECT_TRUE(BalanceMismatches(BookPath()).isEmpty());
    // What the orders owe is as before January; the corrections stay in the record.
    const DebtorRecord reopened = Load();
    for (const OrderRecord& order : reopened.orders) {
        EXPECT_EQ(order.details.owed, order.firstOwed);
        EXPECT_FALSE(order.paidOffIn.isValid());
    }
    EXPECT_EQ(Book().History(m_debtor)->corrections.size(), 2u);
    EXPECT_NE(BookDump(Book()), untouched);
}

TEST_F(MonthTest, ACorrectionIsKeptWithItsDayAndReasonAndOnlyThenIsAnOrderFixed) {
    ASSERT_DONE(Close(kJanuary2025));
    const OrderRecord bank = Load().orders[0];
    EXPECT_EQ(
        Book().CorrectBalance(bank.id, QDate(2025, 2, 3), 1, QStringLiteral(" ")).error(),
        QStringLiteral("Uveďte důvod opravy zůstatku (výpis věřitele, nový příkaz, úroky…)."));
    OrderDetails retyped = bank.details;
    retyped.owed = 1;
    EXPECT_EQ(Book().UpdateOrder(bank.id, retyped).error(),
              QStringLiteral("Pohledávka věřitele „Banka“ už má záznam: co dluží, se mění opravou "
                             "zůstatku s datem a důvodem."));
    EXPECT_EQ(Book().RemoveOrder(bank.id).error(),
              QStringLiteral("Pohledávka už má záznam uzavřených měsíců nebo oprav; odstranit ji "
                             "lze jen s celým dlužníkem."));
    ASSERT_DONE(Book().CorrectBalance(bank.id, QDate(2025, 2, 3), 600000,
                                      QStringLiteral("výpis věřitele k 31. 1. 2025")));
    Reopen();
    const DebtorHistory history = *Book().History(m_debtor);
    ASSERT_EQ(history.corrections.size(), 1u);
    EXPECT_EQ(history.corrections[0],
              (BalanceCorrection{bank.id, QDate(2025, 2, 3), bank.details.owed, 600000,
                                 QStringLiteral("výpis věřitele k 31. 1. 2025")}));
    EXPECT_EQ(Load().orders[0].details.owed, Amount(600000));
    EXPECT_TRUE(BalanceMismatches(BookPath()).isEmpty());
}

TEST_F(MonthTest, TheHistoryHoldsEveryMonthAndTheTotalsOfEachCreditor) {
    // Wages for October 2024 to January 2025: the last two paid under the 2025 law.
    std::vector<MonthClose> closed;
    for (int month = 0; month < 4; ++month) {
        closed.push_back(Compute(QDate(2024, 10, 1).addMonths(month)));
        ASSERT_DONE(Book().CloseMonth(m_debtor, closed.back()));
    }
    const DebtorHistory history = *Book().History(m_debtor);
    EXPECT_EQ(history.months, closed);
    EXPECT_EQ(history.months[1].periodLabel, QStringLiteral("mzda za 10–12/2024"));
    EXPECT_EQ(history.months[2].periodLabel, QStringLiteral("výplata v roce 2025"));
    const DebtorRecord debtor = Load();
    std::vector<CreditorTotal> expected;
    for (const OrderRecord& order : debtor.orders) {
        expected.push_back({order.details.creditor,
                            AmountOfHalers(HalersOf(order.firstOwed - order.details.owed))});
    }
    EXPECT_EQ(history.totals, expected);
}

TEST_F(MonthTest, AMonthsPaymentsAreEveryDeductionOfTheWholeBookWithTheirSum) {
    const RecordId other = *Book().AddDebtor(Debtor(QStringLiteral("Alois Brabec")));
    OrderDetails bank = Order(QStringLiteral("Banka"), OrderKind::Other, 300000);
    bank.variableSymbol = QStringLiteral("777");
    const RecordId otherOrder = *Book().AddOrder(other, bank);
    ASSERT_DONE(Close(kJanuary2025));
    const MonthClose mine = Book().History(m_debtor)->months[0];
    const DebtorRecord brabec = *Book().LoadDebtor(other);
    const MonthClose his = ComputeMonth(brabec, kJanuary2025, kPayday, 25000);
    ASSERT_DONE(Book().CloseMonth(other, his));
    ASSERT_DONE(Close(QDate(2025, 2, 1)));

    const MonthPayments payments = *Book().Payments(kJanuary2025);
    const DebtorRecord novak = Load();
    // By creditor, then debtor: Banka for Brabec, Banka for Novák, the tax office, the mother.
    ASSERT_EQ(payments.payments.size(), 4u);
    const Payment expected[] = {
        {QStringLiteral("Banka"), bank.account, QStringLiteral("777"), his.orders[0].deduction,
         other, QStringLiteral("Alois Brabec"), otherOrder, bank.caseReference},
        {QStringLiteral("Banka"), novak.orders[0].details.account, QStringLiteral("1234"),
         mine.orders[0].deduction, m_debtor, QStringLiteral("Jan Novák"), novak.orders[0].id,
         novak.orders[0].details.caseReference},
        {QStringLiteral("Finanční úřad"), novak.orders[1].details.account, QStringLiteral("1234"),
         mine.orders[1].deduction, m_debtor, QStringLiteral("Jan Novák"), novak.orders[1].id,
         novak.orders[1].details.caseReference},
        {QStringLiteral("Marie Nováková"), novak.orders[2].details.account, QStringLiteral("1234"),
         mine.orders[2].deduction, m_debtor, QStringLiteral("Jan Novák"), novak.orders[2].id,
         novak.orders[2].details.caseReference},
    };
    Amount sum = 0;
    for (std::size_t i = 0; i < payments.payments.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(payments.payments[i], expected[i]);
        sum = sum + expected[i].amount;
    }
    EXPECT_EQ(payments.total, sum);
    EXPECT_TRUE(Book().Payments(QDate(2024, 12, 1))->payments.empty());
}

TEST_F(MonthTest, RemovingADebtorRemovesEverythingKeptOfThem) {
    const RecordId kept = *Book().AddDebtor(Debtor(QStringLiteral("Alois Brabec")));
    ASSERT_DONE(Book().AddOrder(kept, Order(QStringLiteral("Banka"), OrderKind::Other, 300000)));
    ASSERT_DONE(Close(kJanuary2025));
    ASSERT_DONE(Book().CloseMonth(
        kept, ComputeMonth(*Book().LoadDebtor(kept), kJanuary2025, kPayday, 30000)));
    ASSERT_DONE(
        Book().CorrectBalance(Load().orders[0].id, QDate(2025, 2, 1), 1, QStringLiteral("výpis")));
    ASSERT_DONE(Book().RemoveDebtor(m_debtor));
    m_book.reset();
    const QString id = QString::number(m_debtor);
    for (const QString& sql :
         {QStringLiteral("SELECT COUNT(*) FROM debtor WHERE id = %1"),
          QStringLiteral("SELECT COUNT(*) FROM enforcement_order WHERE debtor_id = %1"),
          QStringLiteral("SELECT COUNT(*) FROM closed_month WHERE debtor_id = %1"),
          QStringLiteral("SELECT COUNT(*) FROM month_deduction WHERE order_id NOT IN "
                         "(SELECT id FROM enforcement_order) OR closed_month_id NOT IN "
                         "(SELECT id FROM closed_month) OR %1 = 0"),
          QStringLiteral("SELECT COUNT(*) FROM balance_correction WHERE order_id NOT IN "
                         "(SELECT id FROM enforcement_order) OR %1 = 0")}) {
        SCOPED_TRACE(sql.toStdString());
        EXPECT_EQ(RowsOf(BookPath(), sql.arg(id)), 0);
    }
    EXPECT_EQ(RowsOf(BookPath(), QStringLiteral("SELECT COUNT(*) FROM month_deduction")), 1);
    Reopen();
    EXPECT_EQ(Names(*Book().ListDebtors()), std::vector<QString>{QStringLiteral("Alois Brabec")});
    EXPECT_EQ(Book().RemoveDebtor(m_debtor).error(), QStringLiteral("Dlužník už v knize není."));
}

// Quotes, semicolons, NUL, right-to-left marks, SQL, 10 000 characters: every free text of the
// book as it was typed.
TEST_F(BookTest, HostileTextsAreStoredAndReadBackExactly) {
    const QString texts[] = {
        QStringLiteral("O'Brien \"Bob\" `x`"),
        QStringLiteral("a;b;;c\";\""),
        QString::fromUtf16(u"před\u0000po", 7),
        QStringLiteral("\u202Eřitel\u202C \u200Fم\u200E"),
        QStringLiteral("'); DROP TABLE debtor; --"),
        QStringLiteral("%_\\ \t\r\n=1+1"),
        QStringLiteral("🙂 𝄞 e\u0301"),
        QString(10000, u'ž'),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.left(40).toStdString());
        DebtorDetails debtor = Debtor(text, text);
        debtor.note = text;
        const BookResult<RecordId> id = Book().AddDebtor(debtor);
        ASSERT_DONE(id);
        OrderDetails order = Order(text, OrderKind::Other, 100000);
        order.caseReference = text;
        const RecordId orderId = *Book().AddOrder(*id, order);
        ASSERT_DONE(Book().CorrectBalance(orderId, QDate(2025, 1, 2), 90000, text));
        const Employer employer = {text, text, text};
        ASSERT_DONE(Book().SaveEmployer(employer));
        Reopen();
        const DebtorRecord loaded = *Book().LoadDebtor(*id);
        EXPECT_EQ(loaded.details, debtor);
        order.owed = 90000;
        EXPECT_EQ(loaded.orders.at(0).details, order);
        EXPECT_EQ(Book().History(*id)->corrections.at(0).reason, text);
        EXPECT_EQ(*Book().LoadEmployer(), employer);
        // The account and the variable symbol must be numbers: such texts are refused.
        OrderDetails account = order;
        account.account = text;
        EXPECT_FALSE(Book().AddOrder(*id, account).ok());
        OrderDetails symbol = order;
        symbol.variableSymbol = text;
        EXPECT_FALSE(Book().AddOrder(*id, symbol).ok());
    }
    EXPECT_EQ(Book().ListDebtors()->size(), std::size(texts));
    EXPECT_EQ(IntegrityCheck(BookPath()), QStringLiteral("ok"));
}

} // namespace
