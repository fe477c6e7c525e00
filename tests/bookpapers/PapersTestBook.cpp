#include "PapersTestBook.h"

#include "MonthCalculation.h"

#include <stdexcept>

namespace {

OrderDetails Order(const QString& creditor, OrderKind kind, const QDate& delivered, int owed,
                   const QString& caseReference, const QString& account,
                   const QString& variableSymbol) {
    OrderDetails order;
    order.creditor = creditor;
    order.kind = kind;
    order.delivered = delivered;
    order.owed = owed;
    order.caseReference = caseReference;
    order.account = account;
    order.variableSymbol = variableSymbol;
    return order;
}

const OrderDetails kTaxOffice =
    Order(QStringLiteral("Finanční úřad"), OrderKind::Priority, QDate(2024, 2, 1), 3000,
          QStringLiteral("FÚ 1234/24"), QStringLiteral("7720-77628031/0710"),
          QStringLiteral("8001011234"));

OrderDetails BankOrder(int owed, const QString& caseReference, const QString& variableSymbol) {
    return Order(QStringLiteral("Banka"), OrderKind::Other, QDate(2024, 3, 1), owed, caseReference,
                 QStringLiteral("19-2000145399/0800"), variableSymbol);
}

template <typename T> T Sure(BookResult<T> result) {
    if (!result) {
        throw std::runtime_error(result.error().toStdString());
    }
    return std::move(*result);
}

void Check(const BookStatus& status) {
    if (!status) {
        throw std::runtime_error(status.error().toStdString());
    }
}

RecordId AddDebtor(TBook& book, const QString& name, const QString& personalNumber,
                   const std::vector<OrderDetails>& orders) {
    DebtorDetails details;
    details.name = name;
    details.personalNumber = personalNumber;
    const RecordId debtor = Sure(book.AddDebtor(details));
    for (const OrderDetails& order : orders) {
        Sure(book.AddOrder(debtor, order));
    }
    return debtor;
}

// A wage of 20 000 Kč for `month`, paid on the 10th of the month after it.
void CloseMonth(TBook& book, RecordId debtorId, const QDate& month) {
    const DebtorRecord debtor = Sure(book.LoadDebtor(debtorId));
    Check(book.CloseMonth(debtorId,
                          ComputeMonth(debtor, month, month.addMonths(1).addDays(9), 20000)));
}

} // namespace

BookResult<PapersTestBook> MakePapersTestBook(const QString& path) {
    try {
        PapersTestBook made{Sure(TBook::Open(path)), 0, 0};
        TBook& book = *made.book;
        Check(book.SaveEmployer({QStringLiteral("Strojírny Hradec s.r.o."),
                                 QStringLiteral("25596641"),
                                 QStringLiteral("Průmyslová 12, 500 02 Hradec Králové")}));
        made.novak = AddDebtor(
            book, QStringLiteral("Jan Novák"), QStringLiteral("800101/1234"),
            {kTaxOffice, BankOrder(10000, QStringLiteral("120 EX 501/24"), QStringLiteral("501"))});
        made.svobodova =
            AddDebtor(book, QStringLiteral("Eva Svobodová"), QStringLiteral("855512/4321"),
                      {BankOrder(50000, QStringLiteral("120 EX 777/24"), QStringLiteral("777"))});
        CloseMonth(book, made.novak, kJanuary2025);
        CloseMonth(book, made.novak, kFebruary2025);
        CloseMonth(book, made.svobodova, kJanuary2025);
        return made;
    } catch (const std::runtime_error& refused) {
        return BookResult<PapersTestBook>::Failure(QString::fromStdString(refused.what()));
    }
}
