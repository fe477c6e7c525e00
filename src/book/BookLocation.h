#pragma once

// Where the book is kept: the default one in the program's data folder, and the one opened last.

#include <QString>

// kniha.sqlite in QStandardPaths::AppDataLocation (under ~/.local/share on Linux, %APPDATA% on
// Windows); the folder is made when missing.
QString DefaultBookPath();

// The book opened last, or the default one.
QString LastBookPath();
void RememberBookPath(const QString& path);
