#pragma once

#include "DRVMain.h"
#include "LawTableTestSupport.h"

#include <QLineEdit>
#include <QString>

#include <memory>

// The clock of a window started on `day`.
TFormMain::Clock On(QDate day);
// A day in 2008, whose law the window was first written for and opens on then.
inline const QDate kDayIn2008{2008, 6, 16};
// A day of the law's table as the window's clock gives it.
QDate DateOf(CalendarDay day);

// A freshly started window, shown and active, with its first focus arrived; by default on a day
// in 2008.
std::unique_ptr<TFormMain> StartWindow(QDate today = kDayIn2008);

// A control of the window by its name, as a person finds it on screen.
QWidget* Control(const TFormMain& window, const char* name);
QString TextOf(const TFormMain& window, const char* name);
// Presses Tab until the named focus stop has the focus (at most once round the six stops).
void TabTo(const TFormMain& window, const char* name);
// Chooses the period that covers `day` as a person does, whatever periods the list holds:
// Alt+O to the list, then Down to an older period or Up to a newer one until it is shown.
// False when the list never shows it.
bool ChoosePeriod(const TFormMain& window, CalendarDay day);
