#pragma once

class QApplication;

// The window is laid out for text 11 pixels high.
constexpr int kWindowFontPixels = 11;

// Registers the Tahoma-compatible font where the system has no Tahoma of its own (Debian's
// fonts-wine, when installed) and makes Tahoma at 11 pixels the application font; without
// it Qt falls back to the system sans.
void LoadWindowFont();

// Qt's own texts (context menus, message box buttons) in the system language.
void InstallPlatformTranslations(QApplication& application);
