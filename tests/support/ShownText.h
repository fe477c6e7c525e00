#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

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
    // What it needs against what it has, for a failure's message.
    QString Shortfall() const;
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

// Every caption shown in `window` that its control cuts off: labels that do not wrap, check
// boxes, push buttons and group titles, one line each.
QStringList CutCaptions(const QWidget& window);
// Every shown label that wraps and has fewer lines than its width needs, or nothing to show.
QStringList CutWrappedTexts(const QWidget& window);
