// The debtors' book of a real office: 10 000 debtors with 5 orders each and 120 closed months
// each, generated once into SEKVORA_BOOK_BENCH_FILE (build-bench/kniha-10000.sqlite by default)
// and kept there for later runs. Measured: the debtors' list from opening the book, a search, a
// debtor opened, a month closed, a month's payments for the whole book and as CSV, and the
// resident memory with that book open above an empty one.

#include "Book.h"
#include "BookGenerator.h"
#include "MonthCalculation.h"
#include "PaymentsCsv.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <iostream>
#include <unistd.h>

namespace {

const GeneratedBookSize kOffice;

QString BenchBookPath() {
    const QString chosen = qEnvironmentVariable("SEKVORA_BOOK_BENCH_FILE");
    return chosen.isEmpty() ? QStringLiteral("kniha-10000.sqlite") : chosen;
}

std::unique_ptr<TBook> OpenBook(const QString& path) {
    BookResult<std::unique_ptr<TBook>> book = TBook::Open(path);
    if (!book) {
        std::cerr << book.error().toStdString() << std::endl;
        std::exit(1);
    }
    return std::move(*book);
}

TBook& OfficeBook() {
    static const std::unique_ptr<TBook> book = OpenBook(BenchBookPath());
    return *book;
}

// Resident memory in bytes (Linux).
double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// What a window holds once the book shows: the book open and its debtors listed.
double ResidentWithBookListed(const QString& path) {
    const std::unique_ptr<TBook> book = OpenBook(path);
    const BookResult<std::vector<DebtorEntry>> debtors = book->ListDebtors();
    benchmark::DoNotOptimize(debtors->size());
    return ResidentBytes();
}

// First, before the others fill the caches: an empty book, then the office's.
void ResidentMemoryAboveAnEmptyBook(benchmark::State& state) {
    QTemporaryDir folder;
    double empty = 0;
    double office = 0;
    for (auto _ : state) {
        empty = ResidentWithBookListed(folder.filePath(QStringLiteral("prazdna.sqlite")));
        office = ResidentWithBookListed(BenchBookPath());
    }
    state.counters["MB_above_empty"] = (office - empty) / 1e6;
}

void OpenTheBookAndListItsDebtors(benchmark::State& state) {
    for (auto _ : state) {
        const std::unique_ptr<TBook> book = OpenBook(BenchBookPath());
        benchmark::DoNotOptimize(book->ListDebtors()->size());
    }
}

void SearchADebtor(benchmark::State& state) {
    TBook& book = OfficeBook();
    std::size_t found = 0;
    for (auto _ : state) {
        found = book.SearchDebtors(QStringLiteral("dvorak pavel 9"))->size();
    }
    state.counters["found"] = static_cast<double>(found);
}

// `read` of one debtor after another.
template <typename Read> void EachDebtorInTurn(benchmark::State& state, Read read) {
    TBook& book = OfficeBook();
    RecordId debtor = 1;
    for (auto _ : state) {
        read(book, debtor);
        debtor = debtor % kOffice.debtors + 1;
    }
}

void OpenADebtor(benchmark::State& state) {
    EachDebtorInTurn(state, [](const TBook& book, RecordId debtor) {
        benchmark::DoNotOptimize(book.LoadDebtor(debtor)->orders.size());
    });
}

void ADebtorsHistory(benchmark::State& state) {
    EachDebtorInTurn(state, [](const TBook& book, RecordId debtor) {
        benchmark::DoNotOptimize(book.History(debtor)->months.size());
    });
}

// The month after the last one generated, worked out and closed; reopened untimed, so that the
// book stays as generated.
void CloseAMonth(benchmark::State& state) {
    TBook& book = OfficeBook();
    const QDate month = QDate(kFirstGeneratedYear, 1, 1).addMonths(kOffice.monthsEach);
    RecordId debtor = 1;
    for (auto _ : state) {
        const DebtorRecord record = *book.LoadDebtor(debtor);
        const MonthClose close = ComputeMonth(record, month, month.addMonths(1).addDays(9), 40000);
        if (const BookStatus closed = book.CloseMonth(debtor, close); !closed) {
            state.SkipWithError(closed.error().toStdString().c_str());
            break;
        }
        state.PauseTiming();
        (void)book.ReopenLastMonth(debtor);
        debtor = debtor % kOffice.debtors + 1;
        state.ResumeTiming();
    }
}

void AMonthsPaymentsForTheWholeBook(benchmark::State& state) {
    TBook& book = OfficeBook();
    const QDate month = QDate(kFirstGeneratedYear, 1, 1).addMonths(kOffice.monthsEach / 2);
    std::size_t payments = 0;
    for (auto _ : state) {
        payments = book.Payments(month)->payments.size();
    }
    state.counters["payments"] = static_cast<double>(payments);
}

void AMonthsPaymentsAsCsv(benchmark::State& state) {
    TBook& book = OfficeBook();
    const QDate month = QDate(kFirstGeneratedYear, 1, 1).addMonths(kOffice.monthsEach / 2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(PaymentsCsv(*book.Payments(month)).size());
    }
}

} // namespace

BENCHMARK(ResidentMemoryAboveAnEmptyBook)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenTheBookAndListItsDebtors)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchADebtor)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenADebtor)->Unit(benchmark::kMillisecond);
BENCHMARK(ADebtorsHistory)->Unit(benchmark::kMillisecond);
BENCHMARK(CloseAMonth)->Unit(benchmark::kMillisecond);
BENCHMARK(AMonthsPaymentsForTheWholeBook)->Unit(benchmark::kMillisecond);
BENCHMARK(AMonthsPaymentsAsCsv)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QString path = BenchBookPath();
    if (!QFileInfo::exists(path)) {
        std::cerr << "Generating " << path.toStdString() << " (once)…" << std::endl;
        if (!GenerateBook(path, kOffice)) {
            return 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
