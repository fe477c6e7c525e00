// Other processes on the same book: one killed while it writes, two writing at once, a copy
// taken while another writes. The helper process is book_worker (BookWorker.cpp).

#include "BookTestFixture.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QThread>

#include <memory>

namespace {

// The sanitizer build runs the loops a tenth as many times (test.sh).
int Scaled(int count) {
    const int divisor = qEnvironmentVariableIntValue("SEKVORA_DIFFERENTIAL_DIVISOR");
    return divisor > 1 ? count / divisor : count;
}

constexpr int kReadyMs = 120000;

// Qt's QProcess cannot start a process inside qemu's user-mode emulator: its fork is refused
// there ("Resource error (fork failure): Invalid argument"). Wine starts one as Windows does.
#define SKIP_UNDER_THE_EMULATOR()                                                                  \
    if (SEKVORA_UNDER_QEMU)                                                                        \
    GTEST_SKIP() << "QProcess cannot start the worker under qemu's user-mode emulator"

// The worker with `args`, once it says it is ready.
std::unique_ptr<QProcess> StartWorker(const QStringList& args) {
    auto worker = std::make_unique<QProcess>();
    worker->start(QStringLiteral(SEKVORA_BOOK_WORKER), args);
    while (!worker->canReadLine() && worker->waitForReadyRead(kReadyMs)) {
    }
    const QByteArray line = worker->readLine().trimmed();
    EXPECT_EQ(line, QByteArray("ready")) << worker->errorString().toStdString() << "\n"
                                         << worker->readAllStandardError().toStdString();
    return worker;
}

// Until the worker has said it committed `changes` more changes.
void AwaitChanges(QProcess& worker, int changes) {
    for (int seen = 0;
         seen < changes && (worker.bytesAvailable() > 0 || worker.waitForReadyRead(kReadyMs));) {
        char c = 0;
        if (worker.getChar(&c) && c == '.') {
            ++seen;
        }
    }
}

QString Finish(QProcess& worker) {
    EXPECT_TRUE(worker.waitForFinished(600000));
    EXPECT_EQ(worker.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(worker.exitCode(), 0) << worker.readAllStandardError().toStdString();
    return QString::fromUtf8(worker.readAllStandardOutput()).trimmed();
}

QStringList Ids(const std::vector<RecordId>& ids, std::size_t from, std::size_t to) {
    QStringList texts;
    for (std::size_t i = from; i < to; ++i) {
        texts << QString::number(ids[i]);
    }
    return texts;
}

// Every order still owes what it owed when it was entered, less its deductions, plus or less
// its corrections.
void ExpectWhole(const QString& path) {
    EXPECT_EQ(IntegrityCheck(path), QStringLiteral("ok"));
    EXPECT_EQ(BalanceMismatches(path), QString());
}

TEST_F(BookTest, ABookKilledWhileItIsWrittenOpensWholeEveryTime) {
    SKIP_UNDER_THE_EMULATOR();
    const std::vector<RecordId> debtors = AddSampleDebtors(Book(), 6, 3);
    ASSERT_EQ(debtors.size(), 6u);
    m_book.reset();
    const quint32 seed = QRandomGenerator::global()->generate();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    QRandomGenerator random(seed);
    const int kills = Scaled(200);
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE(testing::Message() << "kill " << kill);
        const auto worker =
            StartWorker({QStringLiteral("churn"), BookPath(), QString::number(random.generate())});
        // Among the writes, whatever the pace: after a few changes, at some moment of the next.
        AwaitChanges(*worker, static_cast<int>(random.bounded(4u)));
        QThread::msleep(random.bounded(8u));
        worker->kill();
        ASSERT_TRUE(worker->waitForFinished(kReadyMs));
        ASSERT_EQ(worker->exitStatus(), QProcess::CrashExit)
            << worker->readAllStandardError().toStdString();
        const std::unique_ptr<TBook> book = Open(BookPath());
        ASSERT_TRUE(book);
        ExpectWhole(BookPath());
        if (testing::Test::HasFailure()) {
            return;
        }
    }
    // The kills fell among the writes: months were closed and balances corrected.
    Reopen();
    for (std::size_t d = 0; d < debtors.size(); ++d) {
        const DebtorRecord debtor = *Book().LoadDebtor(debtors[d]);
        for (std::size_t o = 0; o < debtor.orders.size(); ++o) {
            EXPECT_EQ(debtor.orders[o].firstOwed,
                      SampleOwed(static_cast<int>(d), static_cast<int>(o)));
        }
    }
    const QString dump = BookDump(Book());
    EXPECT_TRUE(dump.contains(QStringLiteral(" month "))) << "no month was closed";
    EXPECT_TRUE(dump.contains(QStringLiteral(" correction "))) << "no balance was corrected";
}

TEST_F(BookTest, TwoProcessesClosingMonthsForDifferentDebtorsAtOnceLoseNothing) {
    SKIP_UNDER_THE_EMULATOR();
    const std::vector<RecordId> debtors = AddSampleDebtors(Book(), 20, 2);
    ASSERT_EQ(debtors.size(), 20u);
    const int closes = Scaled(1000);
    const QString count = QString::number(closes);
    const auto first =
        StartWorker(QStringList{QStringLiteral("close"), BookPath(), count} + Ids(debtors, 0, 10));
    const auto second =
        StartWorker(QStringList{QStringLiteral("close"), BookPath(), count} + Ids(debtors, 10, 20));
    EXPECT_EQ(Finish(*first), QString());
    EXPECT_EQ(Finish(*second), QString());
    for (const RecordId debtor : debtors) {
        const DebtorHistory history = *Book().History(debtor);
        ASSERT_EQ(history.months.size(), static_cast<std::size_t>(closes / 10));
        for (std::size_t m = 0; m < history.months.size(); ++m) {
            EXPECT_EQ(history.months[m].wageMonth,
                      QDate(2015, 1, 1).addMonths(static_cast<int>(m)));
        }
    }
    ExpectWhole(BookPath());
}

TEST_F(BookTest, TheSameMonthClosedFromTwoProcessesAtOnceIsClosedOnceAndTheOtherIsTold) {
    SKIP_UNDER_THE_EMULATOR();
    const std::vector<RecordId> debtors = AddSampleDebtors(Book(), 1, 3);
    ASSERT_EQ(debtors.size(), 1u);
    const int races = Scaled(20);
    for (int race = 0; race < races; ++race) {
        SCOPED_TRACE(testing::Message() << "race " << race);
        const QStringList args = {QStringLiteral("race"), BookPath(), QString::number(debtors[0])};
        const auto first = StartWorker(args);
        const auto second = StartWorker(args);
        first->write("go\n");
        second->write("go\n");
        first->closeWriteChannel();
        second->closeWriteChannel();
        QStringList answers = {Finish(*first), Finish(*second)};
        answers.sort();
        const QDate month = QDate(2015, 1, 1).addMonths(race);
        EXPECT_EQ(answers,
                  (QStringList{QStringLiteral("Měsíc %1/%2 je pro dlužníka Dlužník 0 už uzavřený. "
                                              "Uzavřít ho znovu lze až po jeho otevření.")
                                   .arg(month.month())
                                   .arg(month.year()),
                               QStringLiteral("closed")}));
    }
    EXPECT_EQ(Book().History(debtors[0])->months.size(), static_cast<std::size_t>(races));
    ExpectWhole(BookPath());
}

TEST_F(BookTest, ABackupWrittenWhileAnotherProcessWritesIsTheSameBook) {
    SKIP_UNDER_THE_EMULATOR();
    ASSERT_EQ(AddSampleDebtors(Book(), 6, 3).size(), 6u);
    const auto worker = StartWorker({QStringLiteral("churn"), BookPath(), QStringLiteral("29")});
    QSet<QString> seen;
    for (int copy = 0; copy < 5; ++copy) {
        SCOPED_TRACE(copy);
        QThread::msleep(50);
        const QString path = FolderPath(QStringLiteral("zaloha-%1.sqlite").arg(copy));
        ASSERT_DONE(Book().Backup(path));
        ExpectOwnersOnly(path);
        ExpectWhole(path);
        const std::unique_ptr<TBook> backup = Open(path);
        ASSERT_TRUE(backup);
        seen.insert(BookDump(*backup));
    }
    worker->kill();
    worker->waitForFinished(kReadyMs);
    EXPECT_GT(seen.size(), 1) << "the other process wrote nothing meanwhile";

    const QString last = FolderPath(QStringLiteral("zaloha.sqlite"));
    ASSERT_DONE(Book().Backup(last));
    EXPECT_EQ(BookDump(*Open(last)), BookDump(Book()));
    EXPECT_EQ(
        Book().Backup(last).error(),
        QStringLiteral("Soubor „%1“ už existuje; zálohu uložte do nového souboru.").arg(last));
}

} // namespace
