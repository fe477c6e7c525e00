// The papers' windows as a clerk uses them: opened on the small book of PapersTestBook.h, copied
// with Ctrl+Shift+C, printed with Ctrl+P, the payments saved as CSV through the file dialog.

#include "BookViews.h"
#include "FormPaper.h"
#include "FormSheet.h"
#include "OutputTestSupport.h"
#include "PapersTestBook.h"
#include "Startup.h"
#include "UiTestSupport.h"

#include <QApplication>
#if SEKVORA_CHARTS
#include <QChart>
#include <QXYSeries>
#endif
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#if defined(__linux__)
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace {

const QDate kToday(2026, 12, 17);

// The bytes a bank's import reads: a byte order mark, semicolons, the decimal comma, CRLF.
const QByteArray kJanuaryCsv =
    "\xEF\xBB\xBF"
    "Věřitel;Číslo účtu;Variabilní symbol;Částka;Dlužník;Spisová značka\r\n"
    "Banka;19-2000145399/0800;777;2324,00;Eva Svobodová;120 EX 777/24\r\n"
    "Banka;19-2000145399/0800;501;1648,00;Jan Novák;120 EX 501/24\r\n"
    "Finanční úřad;7720-77628031/0710;8001011234;3000,00;Jan Novák;FÚ 1234/24\r\n";

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

// Once the file dialog shows, types `path` over the name it offers and presses Enter.
void WhenFileDialogShownType(const QString& path) {
    auto* poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible() && ui::Focused() && dialog->isAncestorOf(ui::Focused())) {
            poll->stop();
            poll->deleteLater();
            ui::Press(Qt::Key_A, Qt::ControlModifier);
            ui::Type(path);
            ui::PressEnter();
        }
    });
    poll->start();
}

bool AsRoot() {
#if defined(__linux__)
    return geteuid() == 0;
#else
    return false;
#endif
}

// Where the test may mount, a mount namespace of its own: what it mounts vanishes with it.
void UseOwnMountNamespace() {
#if defined(__linux__)
    if (AsRoot() && unshare(CLONE_NEWNS) == 0) {
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
    }
#endif
}

// A folder no one may write into while it lives: as root, whom permission bits stop from
// nothing, an empty file system mounted read-only; otherwise a folder without the write bit.
// Its path is null where neither can be had.
class UnwritableFolder {
public:
    explicit UnwritableFolder(const QTemporaryDir& folder)
        : m_path(folder.filePath(QStringLiteral("locked"))) {
        QDir().mkdir(m_path);
#if defined(__linux__)
        if (AsRoot()) {
            m_mounted = mount("sekvora", Native(), "tmpfs", MS_RDONLY, nullptr) == 0;
            if (!m_mounted) {
                m_path.clear();
            }
            return;
        }
#endif
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ExeOwner);
        // Wine's folders take the writes of root's whatever their bits.
        QFile probe(QDir(m_path).filePath(QStringLiteral("probe")));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            m_path.clear();
        }
    }
    ~UnwritableFolder() {
#if defined(__linux__)
        if (m_mounted) {
            umount(Native());
        }
#endif
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    const QString& Path() const { return m_path; }

private:
    const char* Native() {
        m_native = m_path.toLocal8Bit();
        return m_native.constData();
    }

    QString m_path;
    QByteArray m_native;
    bool m_mounted = false;
};

QString Spaced(QString text) { return text.replace(QChar::Nbsp, u' '); }

} // namespace

class BookViewsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void historyCopiesEveryMonthAndTheTotals();
    void paymentsSaveTheirCsvThroughTheDialog();
    void paymentsIntoAFolderThatCannotBeWrittenAreToldAndLeaveNothing();
    void paperShowsThePageAndCopiesIt();
    void outlookShowsTheAssumptionAndAChartLineForEachOrder();
    void aMonthNotClosedGetsTheBooksMessage();
    void ctrlPPrintsEachWindowOnOneA4Page_data();
    void ctrlPPrintsEachWindowOnOneA4Page();

private:
    QWidget* Opened(QWidget* window);
    void Screenshot(QWidget& window, const QString& name);

    QTemporaryDir m_folder;
    PapersTestBook m_book;
    QPointer<QWidget> m_window;
};

void BookViewsTest::initTestCase() {
    QApplication::setApplicationName(QStringLiteral("Sekvora"));
    QApplication::setApplicationDisplayName(QStringLiteral("Valmor software - Sekvora"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0.0"));
    LoadWindowFont();
    InstallPlatformTranslations(*qApp);
    UseThisBuildsPrintingModule();
    QVERIFY(m_folder.isValid());
}

void BookViewsTest::init() {
    const QString path = m_folder.filePath(
        QStringLiteral("%1.sqlite").arg(QString::fromLatin1(QTest::currentTestFunction())));
    QFile::remove(path);
    BookResult<PapersTestBook> made = MakePapersTestBook(path);
    QVERIFY2(made.ok(), qPrintable(made.error()));
    m_book = std::move(*made);
}

void BookViewsTest::cleanup() {
    delete m_window;
    m_book = {};
}

QWidget* BookViewsTest::Opened(QWidget* window) {
    m_window = window;
    if (window != nullptr && !ui::ShowAndActivate(window)) {
        return nullptr;
    }
    return window;
}

// Looked at by eye: each window as it opens.
void BookViewsTest::Screenshot(QWidget& window, const QString& name) {
    const QString path =
        QStringLiteral("%1/%2.png").arg(QCoreApplication::applicationDirPath(), name);
    QVERIFY2(window.grab().save(path), qPrintable(path));
}

void BookViewsTest::historyCopiesEveryMonthAndTheTotals() {
    auto* history =
        qobject_cast<TFormSheet*>(Opened(OpenHistory(*m_book.book, m_book.novak, kToday, nullptr)));
    QVERIFY(history);
    QCOMPARE(history->windowTitle(), QStringLiteral("Historie srážek ze mzdy"));
    QCOMPARE(history->TableRows->rowCount(), 3);
    QCOMPARE(history->TableRows->item(1, 5)->text(), QStringLiteral("1\u00A0648,00\u00A0Kč"));
    Screenshot(*history, QStringLiteral("history"));
    QApplication::clipboard()->clear();
    ui::Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data && data->hasText() && data->hasHtml());
    const QStringList lines = data->text().split(u'\n');
    QCOMPARE(lines.mid(0, 3),
             QStringList({"Dlužník\tJan Novák", "Rodné číslo\t800101/1234",
                          "Mzda za\tVýplata\tVěřitel\tSpisová značka\tDlužilo před srážkou\t"
                          "Sraženo\tZbývá"}));
    QCOMPARE(
        lines.value(5),
        QStringLiteral("2/2025\t10. 3. 2025\tBanka\t120 EX 501/24\t8352,00\t2324,00\t6028,00"));
    QVERIFY(lines.contains(QStringLiteral("Sraženo celkem pro věřitele Banka\t3972,00")));
    QVERIFY(lines.contains(QStringLiteral("Sraženo celkem\t6972,00")));
    QVERIFY(Spaced(data->html()).contains(QStringLiteral("6 972,00 Kč")));
}

void BookViewsTest::paymentsSaveTheirCsvThroughTheDialog() {
    auto* payments = qobject_cast<TFormSheet*>(
        Opened(OpenPayments(*m_book.book, kJanuary2025, kToday, nullptr)));
    QVERIFY(payments);
    QVERIFY(payments->BSaveCsv->isVisible());
    QCOMPARE(payments->LabelSummary->text(),
             QStringLiteral("Celkem k úhradě: 6\u00A0972,00\u00A0Kč"));
    Screenshot(*payments, QStringLiteral("payments"));
    const QString path = m_folder.filePath(QStringLiteral("platby-leden.csv"));
    const ui::ModalBoxWatcher boxes;
    WhenFileDialogShownType(path);
    ui::Press(Qt::Key_U, Qt::AltModifier);
    QTRY_VERIFY(QFile::exists(path));
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(Bytes(path), kJanuaryCsv);
    QVERIFY(boxes.Seen().empty());
}

void BookViewsTest::paymentsIntoAFolderThatCannotBeWrittenAreToldAndLeaveNothing() {
    QVERIFY(Opened(OpenPayments(*m_book.book, kJanuary2025, kToday, nullptr)));
    const UnwritableFolder unwritable(m_folder);
    const QString& locked = unwritable.Path();
    if (locked.isEmpty()) {
        QSKIP("no folder can be made unwritable here (no read-only mount, or wine as root)");
    }
    const QString path = QDir(locked).filePath(QStringLiteral("platby-sekvora.csv"));
    const ui::ModalBoxWatcher boxes;
    WhenFileDialogShownType(path);
    ui::Press(Qt::Key_U, Qt::AltModifier);
    QTRY_COMPARE(boxes.Seen().size(), size_t{1});
    QCOMPARE(boxes.Seen()[0].text,
             QStringLiteral("Soubor „%1“ nelze uložit: do složky „%2“ nelze zapisovat, nebo "
                            "neexistuje. Nic se nezapsalo.")
                 .arg(path, locked));
    QCOMPARE(boxes.Seen()[0].icon, QMessageBox::Critical);
    QVERIFY(!QFile::exists(path));
    QVERIFY(
        QDir(locked).entryList({QStringLiteral("platby-sekvora*")}, QDir::AllEntries).isEmpty());
}

void BookViewsTest::paperShowsThePageAndCopiesIt() {
    auto* paper = qobject_cast<TFormPaper*>(
        Opened(OpenMonthPaper(*m_book.book, m_book.novak, kJanuary2025, kToday, nullptr)));
    QVERIFY(paper);
    QCOMPARE(paper->windowTitle(), QStringLiteral("Srážky ze mzdy za 1/2025"));
    const QString shown = Spaced(paper->TextPaper->toPlainText());
    for (const QString& text :
         {QStringLiteral("Strojírny Hradec s.r.o."), QStringLiteral("Dlužníkovi zůstává"),
          QStringLiteral("15 352,00 Kč"), QStringLiteral("Vypracoval(a):"),
          QStringLiteral("Podpis:")}) {
        QVERIFY2(shown.contains(text), qPrintable(text));
    }
    Screenshot(*paper, QStringLiteral("paper"));
    ui::Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QStringList lines = QApplication::clipboard()->text().split(u'\n');
    QCOMPARE(lines.value(0), QStringLiteral("Plátce mzdy\tStrojírny Hradec s.r.o."));
    QVERIFY(lines.contains(
        QStringLiteral("Finanční úřad\tFÚ 1234/24\t7720-77628031/0710\t8001011234\t3000,00")));
    QVERIFY(lines.contains(QStringLiteral("Dlužníkovi zůstává\t15352,00")));
}

void BookViewsTest::outlookShowsTheAssumptionAndAChartLineForEachOrder() {
    auto* outlook =
        qobject_cast<TFormSheet*>(Opened(OpenOutlook(*m_book.book, m_book.novak, kToday, nullptr)));
    QVERIFY(outlook);
    QVERIFY(!outlook->BSaveCsv->isVisible());
    QVERIFY(outlook->LabelHeading->text().contains(QStringLiteral("zákon zůstanou")));
    QCOMPARE(outlook->TableRows->rowCount(), 3);
#if SEKVORA_CHARTS
    QVERIFY(outlook->ChartBalances->isVisible());
    const QList<QAbstractSeries*> series = outlook->ChartBalances->chart()->series();
    QCOMPARE(series.size(), 1);
    QCOMPARE(series[0]->name(), QStringLiteral("Banka (120 EX 501/24)"));
    const auto* line = qobject_cast<QXYSeries*>(series[0]);
    QVERIFY(line);
    // From what it owes after February to nothing in May.
    QCOMPARE(line->points().size(), 4);
    QCOMPARE(line->points().front().y(), 6028.0);
    QCOMPARE(line->points().back().y(), 0.0);
#else
    // Without Qt Charts the table stands alone.
    QVERIFY(!outlook->ChartBalances->isVisible());
    QVERIFY(outlook->ChartBalances->chart() == nullptr);
#endif
    Screenshot(*outlook, QStringLiteral("outlook"));
    ui::Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(QApplication::clipboard()->text().contains(
        QStringLiteral("\nSplaceno: Banka (120 EX 501/24)\t5/2025\nMěsíců celkem\t3\n")));
}

void BookViewsTest::aMonthNotClosedGetsTheBooksMessage() {
    const ui::ModalBoxWatcher boxes;
    QVERIFY(!OpenMonthPaper(*m_book.book, m_book.svobodova, kFebruary2025, kToday, nullptr));
    QCOMPARE(boxes.Seen().size(), size_t{1});
    QCOMPARE(boxes.Seen()[0].text,
             QStringLiteral("Dlužník Eva Svobodová nemá uzavřený měsíc 2/2025."));
}

void BookViewsTest::ctrlPPrintsEachWindowOnOneA4Page_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("history") << "history"
                             << QStringList{"Historie srážek ze mzdy", "6 972,00 Kč",
                                            "Sekvora 1.0.0.0"};
    QTest::newRow("payments") << "payments"
                              << QStringList{"Platby věřitelům za mzdy za 1/2025",
                                             "7720-77628031/0710", "Celkem k úhradě"};
    QTest::newRow("paper") << "paper"
                           << QStringList{"Srážky ze mzdy za 1/2025", "IČO",  "15 352,00 Kč",
                                          "Vypracoval(a):",           "Dne:", "Podpis:"};
    QTest::newRow("outlook") << "outlook"
                             << QStringList{"Výhled splácení exekucí", "Výhled předpokládá",
                                            "5/2025"};
}

void BookViewsTest::ctrlPPrintsEachWindowOnOneA4Page() {
    QFETCH(QString, window);
    QFETCH(QStringList, texts);
    const TBook& book = *m_book.book;
    QWidget* opened = window == u"history"
                          ? static_cast<QWidget*>(OpenHistory(book, m_book.novak, kToday, nullptr))
                      : window == u"payments" ? OpenPayments(book, kJanuary2025, kToday, nullptr)
                      : window == u"paper"    ? static_cast<QWidget*>(OpenMonthPaper(
                                                    book, m_book.novak, kJanuary2025, kToday, nullptr))
                                              : OpenOutlook(book, m_book.novak, kToday, nullptr);
    QVERIFY(Opened(opened));
    const QString name = window + QStringLiteral("-page");
    const PrintedPage printed =
        PrintThroughPreview(name, [] { ui::Press(Qt::Key_P, Qt::ControlModifier); });
    VERIFY_PRINTED_ON_ONE_A4_PAGE(printed);
    const QString page = Spaced(printed.text);
    for (const QString& text : texts) {
        QVERIFY2(page.contains(text), qPrintable(text + u'\n' + page));
    }
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {"-png", "-r", "80", "-singlefile", printed.pdf, name});
}

int main(int argc, char* argv[]) {
    UseOwnMountNamespace();
    QApplication application(argc, argv);
    BookViewsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "BookViewsTest.moc"
