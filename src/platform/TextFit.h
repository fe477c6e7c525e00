#pragma once

class QLineEdit;
class QRect;
class QString;
class QWidget;

// The window is laid out for the Tahoma-compatible font; in a wider fallback font a text that
// would be cut off is drawn in a condensed stretch of the control's font instead, only as much
// narrower as it needs. A text that fits keeps its control's font untouched.

// Labels, check-box captions and the text that editable combo boxes show, within `window`.
void FitCaptions(QWidget& window);

// So that `longest`, the widest text that the line edit can come to hold, fits beside the cursor.
void FitLineEdit(QLineEdit& edit, const QString& longest);

// Where the line edit draws its text when it lies at `rect` (where it is or is going to be):
// its contents by the style, less its text margins and the 2 px it keeps on either side.
QRect LineEditTextArea(const QLineEdit& edit, const QRect& rect);

// So that the lines of the window's wrapped labels never share a row of pixels.
void KeepLinesApart(QWidget& window);
