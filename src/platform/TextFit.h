#pragma once

class QLineEdit;
class QString;
class QWidget;

// The window is laid out for the Tahoma-compatible font; in a wider fallback font a text that
// would be cut off is drawn in a condensed stretch of the control's font instead, only as much
// narrower as it needs. A text that fits keeps its control's font untouched.

// Labels, check-box captions and the text that editable combo boxes show, within `window`.
void FitCaptions(QWidget& window);

// So that `longest`, the widest text that the line edit can come to hold, fits beside the cursor.
void FitLineEdit(QLineEdit& edit, const QString& longest);
