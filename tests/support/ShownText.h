#pragma once

#include <QFont>
#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// A text as a control draws it: in which font, and how much room the control gives it by Qt's
// own rules of drawing that kind of control. A text wider than its room is cut off.
struct ShownText {
    QString text;
    QFont font;
    // What the control draws on the same line beside the text.
    int besides = 0;
    int room = 0;

    int WidthIn(const QFont& inFont) const;
    int Width() const { return WidthIn(font); }
    bool FitsIn(const QFont& inFont) const { return WidthIn(inFont) <= room; }
};

ShownText InLabel(const QLabel& label);
ShownText InCheckBox(const QCheckBox& box);
ShownText InGroupTitle(const QGroupBox& box);
ShownText InPushButton(const QPushButton& button);
// The widest item of a list without an editor, which draws its current item in the style's edit
// field, a pixel in from either side; any item can come to be the current one.
ShownText WidestItemInList(const QComboBox& combo);
// `text` as the line edit would show it.
ShownText InLineEdit(const QLineEdit& edit, const QString& text);
