#include "OutputTestSupport.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextTable>
#include <QTimer>

QString CellText(const QTextTableCell& cell) {
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

void WhenPreviewShown(std::function<void(QPrintPreviewDialog&)> act) {
    auto* poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (preview && preview->isVisible()) {
            poll->stop();
            poll->deleteLater();
            act(*preview);
        }
    });
    poll->start();
}

void PrintPreviewIntoPdf(const QString& pdf) {
    WhenPreviewShown([pdf](QPrintPreviewDialog& preview) {
        preview.printer()->setOutputFormat(QPrinter::PdfFormat);
        preview.printer()->setOutputFileName(pdf);
        preview.findChild<QPrintPreviewWidget*>()->print();
        preview.reject();
    });
}

bool IsOneA4Page(const QString& pdfInfo) {
    return pdfInfo.contains(QRegularExpression(QStringLiteral("Pages: +1\n"))) &&
           pdfInfo.contains(QStringLiteral("(A4)"));
}

QString PopplerOutput(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForStarted()) {
        return {};
    }
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}
