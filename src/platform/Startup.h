#pragma once

class QApplication;
class QWidget;

// The window is laid out for text 11 pixels high.
constexpr int kWindowFontPixels = 11;

// The description of a window can store a font size in points only: the window keeps its font
// and takes the size it is laid out for.
void UseWindowFontSize(QWidget& window);

// Registers the Tahoma-compatible font where the system has no Tahoma of its own (Debian's
// fonts-wine, when installed) and makes Tahoma at 11 pixels the application font; without
// it Qt falls back to the system sans.
void LoadWindowFont();

// Qt's own texts (context menus, message box buttons) in the system language.
void InstallPlatformTranslations(QApplication& application);
