// The book's tests' other process: it writes to a book while the test kills it, races it or
// copies the book under it.
//   book_worker churn BOOK SEED       closes, reopens and corrects months until killed, a dot
//                                     on stdout after each
//   book_worker close BOOK COUNT ID…  closes COUNT months in turn among the debtors ID…
//   book_worker race BOOK ID          works out the debtor's next month, closes it once told to
//                                     on stdin
// Each says "ready" on stdout once its book is open; a refusal goes to stdout, a failure to
// stderr with a non-zero exit.

#include "BookTestSupport.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QStringList>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

void SayReady() { std::cout << "ready" << std::endl; }

// One dot for each change committed, so that a test can kill it among its writes.
void SayChanged() { std::cout << '.' << std::flush; }

int Fail(const QString& message) {
    std::cerr << message.toStdString() << std::endl;
    return 1;
}

std::vector<RecordId> DebtorIds(const TBook& book) {
    std::vector<RecordId> ids;
    const BookResult<std::vector<DebtorEntry>> debtors = book.ListDebtors();
    for (const DebtorEntry& entry : *debtors) {
        ids.push_back(entry.id);
    }
    return ids;
}

// Mostly closes months, sometimes reopens the last one or corrects a balance: every kind of
// change a kill can interrupt.
int Churn(TBook& book, quint32 seed) {
    QRandomGenerator random(seed);
    const std::vector<RecordId> debtors = DebtorIds(book);
    SayReady();
    for (;;) {
        const RecordId debtor = debtors[random.bounded(static_cast<quint32>(debtors.size()))];
        const quint32 choice = random.bounded(10u);
        if (choice < 6) {
            if (const BookStatus closed = CloseNextMonth(book, debtor); !closed) {
                return Fail(closed.error());
            }
        } else if (choice < 8) {
            // A debtor with no month closed yet refuses, which is no failure.
            if (!book.ReopenLastMonth(debtor)) {
                continue;
            }
        } else {
            const BookResult<DebtorRecord> record = book.LoadDebtor(debtor);
            const OrderRecord& order =
                record->orders[random.bounded(static_cast<quint32>(record->orders.size()))];
            const Amount owed = order.details.owed + Amount(random.bounded(2000)) - Amount(1000);
            if (const BookStatus corrected =
                    book.CorrectBalance(order.id, QDate(2020, 1, 1), owed < 0 ? Amount(0) : owed,
                                        QStringLiteral("výpis věřitele"));
                !corrected) {
                return Fail(corrected.error());
            }
        }
        SayChanged();
    }
}

int CloseInTurn(TBook& book, int count, const std::vector<RecordId>& debtors) {
    SayReady();
    for (int i = 0; i < count; ++i) {
        if (const BookStatus closed = CloseNextMonth(book, debtors[i % debtors.size()]); !closed) {
            return Fail(closed.error());
        }
    }
    return 0;
}

// Works the month out first, so that both racers close the same month.
int Race(TBook& book, RecordId debtor) {
    const BookResult<MonthClose> month = NextMonth(book, debtor);
    if (!month) {
        return Fail(month.error());
    }
    SayReady();
    std::string go;
    std::getline(std::cin, go);
    const BookStatus closed = book.CloseMonth(debtor, *month);
    std::cout << (closed ? "closed" : closed.error().toStdString()) << std::endl;
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() < 3) {
        return Fail(QStringLiteral("usage: book_worker churn|close|race BOOK …"));
    }
    BookResult<std::unique_ptr<TBook>> book = TBook::Open(args[2]);
    if (!book) {
        return Fail(book.error());
    }
    TBook& opened = **book;
    const QString mode = args[1];
    if (mode == u"churn" && args.size() == 4) {
        return Churn(opened, args[3].toUInt());
    }
    if (mode == u"close" && args.size() >= 5) {
        std::vector<RecordId> debtors;
        for (qsizetype i = 4; i < args.size(); ++i) {
            debtors.push_back(args[i].toLongLong());
        }
        return CloseInTurn(opened, args[3].toInt(), debtors);
    }
    if (mode == u"race" && args.size() == 4) {
        return Race(opened, args[3].toLongLong());
    }
    return Fail(QStringLiteral("book_worker: unknown mode ") + mode);
}
