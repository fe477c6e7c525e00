// Files and disks that fail the book: each gets a clear message in Czech, the book's file is
// left byte for byte as it was, and the library goes on working.

#include "BookSchema.h"
#include "BookTestFixture.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <functional>

#if defined(__linux__)
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace {

// Tests run as root in CI on Linux, where permission bits stop no write: there a read-only or a
// small file system is mounted for the test (in the test's own mount namespace,
// BookTestMain.cpp), elsewhere the bits are taken away (on Windows, the read-only attribute).
// Permission bits or a mount stop writes on Linux; wine's read-only attribute stops none of a
// program run as root.
bool StopsWrites() {
#if defined(__linux__)
    return true;
#else
    return false;
#endif
}

bool AsRoot() {
#if defined(__linux__)
    return geteuid() == 0;
#else
    return false;
#endif
}

// Undone when it goes.
class Restriction {
public:
    explicit Restriction(std::function<void()> undo) : m_undo(std::move(undo)) {}
    Restriction(const Restriction&) = delete;
    Restriction& operator=(const Restriction&) = delete;
    ~Restriction() {
        if (m_undo) {
            m_undo();
        }
    }

private:
    std::function<void()> m_undo;
};

#if defined(__linux__)
std::unique_ptr<Restriction> Unmounting(const QString& target) {
    return std::make_unique<Restriction>(
        [target] { umount2(QFile::encodeName(target).constData(), MNT_DETACH); });
}
#endif

// `source` shown at `target` (a file or a folder), read-only there unless `writable`. Null
// where there are no bind mounts.
std::unique_ptr<Restriction> Bind(const QString& source, const QString& target, bool writable) {
#if defined(__linux__)
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(target);
    if (mount(from.constData(), to.constData(), nullptr, MS_BIND, nullptr) != 0) {
        return nullptr;
    }
    auto mounted = Unmounting(target);
    if (!writable &&
        mount(nullptr, to.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
        return nullptr;
    }
    return mounted;
#else
    Q_UNUSED(source)
    Q_UNUSED(target)
    Q_UNUSED(writable)
    return nullptr;
#endif
}

// What may not be written to, as root by mounting it read-only on itself, otherwise by its
// permissions. Null, with the test skipped, where neither can be done.
std::unique_ptr<Restriction> ReadOnly(const QString& path) {
    if (AsRoot()) {
        return Bind(path, path, false);
    }
    const QFile::Permissions before = QFile::permissions(path);
    constexpr QFile::Permissions kWrite =
        QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
    if (!QFile::setPermissions(path, before & ~kWrite)) {
        return nullptr;
    }
    auto restriction =
        std::make_unique<Restriction>([path, before] { QFile::setPermissions(path, before); });
    QFile probe(path);
    return probe.open(QIODevice::ReadWrite) ? nullptr : std::move(restriction);
}

// A file system of 1 MiB at `folder`; null where none can be mounted.
std::unique_ptr<Restriction> SmallDisk(const QString& folder) {
#if defined(__linux__)
    const QByteArray to = QFile::encodeName(folder);
    if (!AsRoot() || mount("tmpfs", to.constData(), "tmpfs", 0, "size=1m") != 0) {
        return nullptr;
    }
    return Unmounting(folder);
#else
    Q_UNUSED(folder)
    return nullptr;
#endif
}

// Writes until the disk is full.
void Fill(const QString& path) {
    QFile filler(path);
    filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (qint64 chunk = 64 * 1024; chunk > 0; chunk /= 2) {
        const QByteArray bytes(chunk, 'x');
        while (filler.write(bytes) == chunk) {
        }
    }
}

void MakeSampleBook(const QString& path) {
    BookResult<std::unique_ptr<TBook>> book = TBook::Open(path);
    ASSERT_TRUE(book.ok()) << book.error().toStdString();
    const std::vector<RecordId> debtors = AddSampleDebtors(**book, 8, 3);
    ASSERT_EQ(debtors.size(), 8u);
    for (const RecordId debtor : debtors) {
        ASSERT_DONE(CloseNextMonth(**book, debtor));
    }
}

void RunOnItsOwn(const QString& path, const QString& sql) {
    const QString name = QStringLiteral("raw");
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        ASSERT_TRUE(database.open());
        for (const QString& statement : sql.split(u';')) {
            ASSERT_TRUE(QSqlQuery(database).exec(statement)) << statement.toStdString();
        }
    }
    QSqlDatabase::removeDatabase(name);
}

void Truncate(const QString& path, qint64 size) {
    QFile file(path);
    ASSERT_TRUE(file.resize(size));
}

class BookFailureTest : public BookTest {
protected:
    // The failure is told, the file is as it was, and another book still opens and takes a
    // debtor.
    void ExpectRefused(const QString& path, const QByteArray& before, const QString& message) {
        const BookResult<std::unique_ptr<TBook>> opened = TBook::Open(path);
        EXPECT_FALSE(opened.ok());
        EXPECT_EQ(opened.error(), message);
        EXPECT_EQ(FileBytes(path), before);
        ExpectStillWorking();
    }

    void ExpectStillWorking() {
        DebtorDetails debtor;
        debtor.name = QStringLiteral("Jan Novák");
        EXPECT_DONE(Book().AddDebtor(debtor));
        EXPECT_EQ(Book().ListDebtors()->size(), ++m_debtors);
    }

    std::size_t m_debtors = 0;
};

TEST_F(BookFailureTest, AFileThatIsNoBookIsToldAndLeftAsItWas) {
    const int newer = LatestBookVersion() + 1;
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
        QString message;
    };
    const QString notABook =
        QStringLiteral("Soubor „%1“ není kniha Sekvory. Nic se v něm nezměnilo.");
    const QString damaged = QStringLiteral(
        "Kniha „%1“ je poškozená nebo neúplná (například zkrácená při kopírování). Otevřete "
        "její zálohu; nic se v ní nezměnilo.");
    const Case cases[] = {
        {"text",
         [](const QString& path) {
             QFile file(path);
             file.open(QIODevice::WriteOnly);
             file.write("Věřitel;Dluží\nBanka;1000\n");
         },
         notABook},
        {"another program's database",
         [](const QString& path) {
             RunOnItsOwn(path, QStringLiteral("CREATE TABLE contacts (name TEXT);"
                                              "INSERT INTO contacts VALUES ('Jan')"));
         },
         notABook},
        {"cut to half",
         [](const QString& path) {
             MakeSampleBook(path);
             Truncate(path, QFile(path).size() / 2);
         },
         damaged},
        {"last page cut off",
         [](const QString& path) {
             MakeSampleBook(path);
             Truncate(path, QFile(path).size() - 4096);
         },
         damaged},
        {"cut in its header",
         [](const QString& path) {
             MakeSampleBook(path);
             Truncate(path, 50);
         },
         damaged},
        {"a newer version",
         [newer](const QString& path) {
             MakeSampleBook(path);
             RunOnItsOwn(path, QStringLiteral("PRAGMA user_version = %1").arg(newer));
         },
         QStringLiteral("Kniha „%1“ je z novější verze Sekvory (verze knihy ") +
             QString::number(newer) + QStringLiteral(", tato verze programu zná nejvýše ") +
             QString::number(LatestBookVersion()) +
             QStringLiteral("). Otevřete ji novější verzí; nic se v ní nezměnilo.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = FolderPath(QString::fromUtf8(c.name) + QStringLiteral(".sqlite"));
        c.make(path);
        ExpectRefused(path, FileBytes(path), c.message.arg(path));
    }
}

TEST_F(BookFailureTest, AReadOnlyBookIsToldAndLeftAsItWas) {
    const QString path = FolderPath(QStringLiteral("jen-pro-cteni.sqlite"));
    MakeSampleBook(path);
    const QByteArray before = FileBytes(path);
    {
        const auto readOnly = ReadOnly(path);
        if (!readOnly && !StopsWrites()) {
            GTEST_SKIP() << "the read-only attribute stops no write of root's under wine";
        }
        ASSERT_TRUE(readOnly) << "could not make the book read-only";
        const BookResult<std::unique_ptr<TBook>> opened = TBook::Open(path);
        EXPECT_FALSE(opened.ok());
        EXPECT_TRUE(
            opened.error().startsWith(QStringLiteral("Do knihy „%1“ nelze zapisovat (").arg(path)))
            << opened.error().toStdString();
        EXPECT_EQ(FileBytes(path), before);
        ExpectStillWorking();
    }
    EXPECT_TRUE(TBook::Open(path).ok());
}

TEST_F(BookFailureTest, AFolderThatCannotBeWrittenIsToldAndLeftAsItWas) {
    // The folder is seen at `view`, read-only; the book in it is writable itself.
    const QString real = FolderPath(QStringLiteral("real"));
    const QString view = FolderPath(QStringLiteral("view"));
    ASSERT_TRUE(QDir().mkpath(real) && QDir().mkpath(view));
    MakeSampleBook(real + QStringLiteral("/kniha.sqlite"));
    const QByteArray before = FileBytes(real + QStringLiteral("/kniha.sqlite"));
    if (!AsRoot()) {
        GTEST_SKIP() << "needs root to mount the folder read-only around a writable book";
    }
    const auto folder = Bind(real, view, false);
    ASSERT_TRUE(folder) << "could not mount the folder read-only";
    const auto file =
        Bind(real + QStringLiteral("/kniha.sqlite"), view + QStringLiteral("/kniha.sqlite"), true);
    ASSERT_TRUE(file) << "could not mount the book writable in it";

    const QString book = view + QStringLiteral("/kniha.sqlite");
    ExpectRefused(book, before,
                  QStringLiteral("Knihu „%1“ nelze otevřít: do její složky nelze zapisovat, nebo "
                                 "soubor chybí.")
                      .arg(book));
    const QString fresh = view + QStringLiteral("/nova.sqlite");
    const BookResult<std::unique_ptr<TBook>> created = TBook::Open(fresh);
    EXPECT_FALSE(created.ok());
    EXPECT_TRUE(created.error().startsWith(
        QStringLiteral("Soubor „%1“ nelze vytvořit: do složky „%2“ nelze zapisovat (")
            .arg(fresh, view)))
        << created.error().toStdString();
    EXPECT_FALSE(QFile::exists(fresh));
}

TEST_F(BookFailureTest, ADiskThatFillsDuringACloseLeavesTheBookAsItWas) {
    const QString disk = FolderPath(QStringLiteral("disk"));
    ASSERT_TRUE(QDir().mkpath(disk));
    const auto small = SmallDisk(disk);
    if (!small) {
        GTEST_SKIP() << "needs root to mount a small file system (tmpfs) to fill";
    }
    const QString path = disk + QStringLiteral("/kniha.sqlite");
    {
        BookResult<std::unique_ptr<TBook>> made = TBook::Open(path);
        ASSERT_DONE(made);
        ASSERT_EQ(AddSampleDebtors(**made, 3, 5).size(), 3u);
    }
    std::unique_ptr<TBook> book = Open(path);
    ASSERT_TRUE(book);
    const QString stored = BookDump(*book);
    const QByteArray before = FileBytes(path);
    Fill(disk + QStringLiteral("/vypln"));
    const RecordId debtor = book->ListDebtors()->front().id;
    EXPECT_EQ(CloseNextMonth(*book, debtor).error(),
              QStringLiteral("Na disku s knihou „%1“ došlo místo. Změna se neuložila, kniha "
                             "zůstala, jak byla; uvolněte místo a zkuste to znovu.")
                  .arg(path));
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_EQ(BookDump(*book), stored);
    ExpectStillWorking();

    ASSERT_TRUE(QFile::remove(disk + QStringLiteral("/vypln")));
    EXPECT_DONE(CloseNextMonth(*book, debtor));
    book.reset();
    EXPECT_EQ(IntegrityCheck(path), QStringLiteral("ok"));
    EXPECT_TRUE(BalanceMismatches(path).isEmpty());
}

} // namespace
