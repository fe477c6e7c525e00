// Makes the book the debtors' window is read with: three debtors, their orders with what the
// creditors need to be paid, and one month closed. Made through the program's own book, as the
// window would make it. Usage: a11y_make_book FILE
#include "DebtorSession.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

OrderDetails Order(const QString& creditor, const QDate& delivered, Amount owed) {
    OrderDetails order;
    order.creditor = creditor;
    order.kind = OrderKind::Other;
    order.delivered = delivered;
    order.owed = owed;
    return order;
}

DebtorDetails Debtor(const QString& name, const QString& personalNumber) {
    DebtorDetails debtor;
    debtor.name = name;
    debtor.personalNumber = personalNumber;
    return debtor;
}

// Jana Malá's April of 2008, with a net wage of 30 000 Kč, lowers the bank's 100 000 Kč by the
// deduction the accessibility check reads again for May.
bool Make(TBook& book) {
    const BookResult<RecordId> jana =
        book.AddDebtor(Debtor(QStringLiteral("Jana Malá"), QStringLiteral("755101/1234")));
    const BookResult<RecordId> petr =
        book.AddDebtor(Debtor(QStringLiteral("Petr Dvořák"), QStringLiteral("800101/1234")));
    if (!jana || !petr || !book.AddDebtor(Debtor(QStringLiteral("Eva Nováková"), QString()))) {
        return false;
    }
    OrderDetails bank = Order(QStringLiteral("Banka a.s."), QDate(2008, 1, 10), 100000);
    bank.caseReference = QStringLiteral("120 EX 1234/08");
    bank.account = QStringLiteral("19-2000145399/0800");
    bank.variableSymbol = QStringLiteral("1234");
    if (!book.AddOrder(*jana, bank) ||
        !book.AddOrder(*petr, Order(QStringLiteral("Leasing s.r.o."), QDate(2008, 2, 1), 5000))) {
        return false;
    }
    BookResult<std::unique_ptr<TDebtorSession>> session = TDebtorSession::Open(book, *jana);
    return session && (*session)->CloseMonth(QDate(2008, 4, 1), QDate(2008, 5, 16), 30000).ok();
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: a11y_make_book FILE\n", stderr);
        return 2;
    }
    BookResult<std::unique_ptr<TBook>> book = TBook::Open(QString::fromLocal8Bit(argv[1]));
    if (!book || !Make(**book)) {
        std::fputs("the book could not be made\n", stderr);
        return 1;
    }
    return 0;
}
