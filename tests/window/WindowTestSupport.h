#pragma once

#include "DRVMain.h"

#include <QLineEdit>
#include <QString>

#include <memory>

// A freshly started window, shown and active, with its first focus arrived.
std::unique_ptr<TFormMain> StartWindow();

// A control of the window by its name, as a person finds it on screen.
QWidget* Control(const TFormMain& window, const char* name);
QString TextOf(const TFormMain& window, const char* name);
// Presses Tab until the named focus stop has the focus (at most once round the six stops).
void TabTo(const TFormMain& window, const char* name);
