#pragma once

class QApplication;

// What start-up sets on the application before the window is created: its names and
// version, its icon, the window font, Qt's translations and what screen readers are told.
void SetUpApplication(QApplication& application);
