#pragma once

class QApplication;

// What start-up sets on the application before the window is created: its names and
// version, its icon, the window font and Qt's translations.
void SetUpApplication(QApplication& application);
