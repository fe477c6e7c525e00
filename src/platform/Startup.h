#pragma once

class QApplication;

// Registers the Tahoma-compatible font of Debian's fonts-wine when it is installed and makes
// Tahoma at 11 pixels the application font; without it Qt falls back to the system sans.
void LoadWindowFont();

// Qt's own texts (context menus, message box buttons) in the system language.
void InstallPlatformTranslations(QApplication& application);
