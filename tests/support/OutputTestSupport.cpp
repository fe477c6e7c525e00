#include "OutputTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTextCursor>
#include <QTextTable>
#include <QTimer>

QString CellText(const QTextTableCell& cell) {
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

void UseThisBuildsPrintingModule() {
    QCoreApplication::addLibraryPath(QStringLiteral(SEKVORA_PRINTING_MODULE_DIR));
}

namespace {
// Once it is in front, as a person would find it: the window system activates it a moment after
// it shows, and until then keys go to the window under it.
template <typename Dialog> void WhenModalShown(std::function<void(Dialog&)> act) {
    auto* poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible() && dialog->isActiveWindow()) {
            poll->stop();
            poll->deleteLater();
            act(*dialog);
        }
    });
    poll->start();
}
} // namespace

void WhenPreviewShown(std::function<void(QPrintPreviewDialog&)> act) {
    WhenModalShown(std::move(act));
}

void WhenPrintDialogShown(std::function<void(QPrintDialog&)> act) {
    WhenModalShown(std::move(act));
}

void WhenPageSetupShown(std::function<void(QPageSetupDialog&)> act) {
    WhenModalShown(std::move(act));
}

namespace {
// Once the print preview shows, prints it into the PDF file `pdf` through its own printer, and
// closes it.
void PrintPreviewIntoPdf(const QString& pdf) {
    WhenPreviewShown([pdf](QPrintPreviewDialog& preview) {
        preview.printer()->setOutputFormat(QPrinter::PdfFormat);
        preview.printer()->setOutputFileName(pdf);
        preview.findChild<QPrintPreviewWidget*>()->print();
        preview.reject();
    });
}

// What one of poppler's tools (pdfinfo, pdftotext) writes; null where it cannot be started.
QString PopplerOutput(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForStarted()) {
        return {};
    }
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}
} // namespace

namespace {
QStringList* warningsSeen = nullptr;
QtMessageHandler previousHandler = nullptr;

// What a platform plugin says it cannot do (offscreen: "This plugin does not support
// propagateSizeHints()") is the platform's, not the printing's.
bool IsPlatformsOwn(const QString& message) {
    return message.startsWith(QStringLiteral("This plugin does not support"));
}

void KeepWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg && warningsSeen != nullptr &&
        !IsPlatformsOwn(message)) {
        warningsSeen->append(message);
    }
    previousHandler(type, context, message);
}

// Keeps what Qt warns of while it lives.
class WarningsKept {
public:
    explicit WarningsKept(QStringList& warnings) {
        warningsSeen = &warnings;
        previousHandler = qInstallMessageHandler(KeepWarnings);
    }
    ~WarningsKept() {
        qInstallMessageHandler(previousHandler);
        warningsSeen = nullptr;
    }
    WarningsKept(const WarningsKept&) = delete;
    WarningsKept& operator=(const WarningsKept&) = delete;
};
} // namespace

QStringList WarningsWhile(const std::function<void()>& act) {
    QStringList warnings;
    const WarningsKept kept(warnings);
    act();
    return warnings;
}

PrintedPage PrintThroughPreview(const QString& name, const std::function<void()>& ask) {
    PrintedPage page;
    const WarningsKept kept(page.warnings);
    page.pdf = QDir::current().absoluteFilePath(name + QStringLiteral(".pdf"));
    QFile::remove(page.pdf);
    PrintPreviewIntoPdf(page.pdf);
    ask();
    page.printed = QTest::qWaitFor(
        [&] { return QFile::exists(page.pdf) && !QApplication::activeModalWidget(); });
    if (page.printed) {
        page.info = PopplerOutput(QStringLiteral("pdfinfo"), {page.pdf});
        if (!page.info.isNull()) {
            page.text = PopplerOutput(QStringLiteral("pdftotext"), {"-layout", page.pdf, "-"});
        }
    }
    return page;
}

double WordHeight(const QString& pdf, const QString& word) {
    const QString boxes = PopplerOutput(QStringLiteral("pdftotext"), {"-bbox", pdf, "-"});
    const QRegularExpression box(QStringLiteral("yMin=\"([0-9.]+)\" [^>]*yMax=\"([0-9.]+)\">") +
                                 QRegularExpression::escape(word.toHtmlEscaped()) +
                                 QStringLiteral("</word>"));
    const auto match = box.match(boxes);
    return match.hasMatch() ? match.captured(2).toDouble() - match.captured(1).toDouble() : 0;
}

bool IsOneA4Page(const QString& pdfInfo) {
    return pdfInfo.contains(QRegularExpression(QStringLiteral("Pages: +1\n"))) &&
           pdfInfo.contains(QStringLiteral("(A4)"));
}
