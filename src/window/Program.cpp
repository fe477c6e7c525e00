#include "Program.h"

#include "Accessibility.h"
#include "Startup.h"

#include <QApplication>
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
