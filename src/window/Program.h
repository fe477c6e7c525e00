#pragma once

#include <QString>
#include <QStringList>

class QApplication;

// What start-up sets on the application before the window is created: its names and
// version, its icon, the window font, Qt's translations and what screen readers are told.
void SetUpApplication(QApplication& application);

// The book named by `--book FILE` among the program's arguments; empty without it.
QString BookPathArgument(const QStringList& arguments);
