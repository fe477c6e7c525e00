#include "Startup.h"

#include "Desktop.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWidget>

void LoadWindowFont() {
    if (const char* file = TahomaFontFile()) {
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    }
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(kWindowFontPixels);
    QApplication::setFont(font);
}

void UseWindowFontSize(QWidget& window) {
    QFont font = window.font();
    font.setPixelSize(kWindowFontPixels);
    window.setFont(font);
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
