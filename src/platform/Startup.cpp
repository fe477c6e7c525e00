#include "Startup.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
// Debian's fonts-wine ships a Tahoma-compatible font outside fontconfig's search path.
constexpr auto kTahomaFile = "/usr/share/wine/fonts/tahoma.ttf";
} // namespace

void LoadWindowFont() {
    QFontDatabase::addApplicationFont(QString::fromLatin1(kTahomaFile));
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(kWindowFontPixels);
    QApplication::setFont(font);
}

void InstallPlatformTranslations(QApplication& application) {
    auto* translator = new QTranslator(&application);
    if (translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}
