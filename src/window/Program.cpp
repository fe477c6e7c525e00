#include "Program.h"

#include "Accessibility.h"
#include "Startup.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

void SetUpApplication(QApplication& application) {
    QApplication::setApplicationName(QStringLiteral("Sekvora"));
    QApplication::setApplicationDisplayName(QStringLiteral("Valmor software - Sekvora"));
    QApplication::setOrganizationName(QStringLiteral("Valmor software"));
    QApplication::setApplicationVersion(QStringLiteral(SEKVORA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(SEKVORA_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/sekvora/sekvora.png")));
    LoadWindowFont();
    InstallPlatformTranslations(application);
    InstallAccessibility();
}

// Arguments it does not know are left alone: a desktop may add its own.
QString BookPathArgument(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption book(QStringLiteral("book"), QString(), QStringLiteral("FILE"));
    parser.addOption(book);
    parser.parse(arguments);
    return parser.value(book);
}
