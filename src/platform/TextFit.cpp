#include "TextFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

namespace {
// Narrower than this the letters crowd each other; a text that needs more stays at it.
constexpr int kNarrowestStretch = QFont::Condensed;
// QLineEdit scrolls its text once the text and its cursor need more room than it has.
constexpr int kCursorWidth = 1;

int TextWidth(const QFont& font, const QString& text) {
    return QFontMetrics(font).horizontalAdvance(text);
}

// `extra` is what the control draws beside the text on the same line.
void FitFont(QWidget& widget, const QString& text, int room, int extra = 0) {
    QFont font = widget.font();
    if (TextWidth(font, text) + extra <= room) {
        return;
    }
    int stretch = QFont::Unstretched;
    do {
        font.setStretch(--stretch);
    } while (stretch > kNarrowestStretch && TextWidth(font, text) + extra > room);
    widget.setFont(font);
}

int CaptionRoom(const QCheckBox& box) {
    QStyleOptionButton option;
    option.initFrom(&box);
    option.text = box.text();
    return box.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &box).width();
}

// A combo box places its editor only once it has received its size, which a window not yet
// shown has not sent: take the editor's place from the style.
int EditorRoom(const QComboBox& combo, const QLineEdit& editor) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = true;
    option.frame = combo.hasFrame();
    const QRect place = combo.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, &combo);
    return LineEditTextArea(editor, place).width();
}
} // namespace

QRect LineEditTextArea(const QLineEdit& edit, const QRect& rect) {
    // QLineEdit keeps its text this far inside its contents on either side.
    constexpr int kTextMargin = 2;
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = rect;
    option.lineWidth = edit.hasFrame()
                           ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit)
                           : 0;
    const QRect contents =
        edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    return contents.marginsRemoved(edit.textMargins()).adjusted(kTextMargin, 0, -kTextMargin, 0);
}

// A window it owns (the orders window) is laid out by its own layouts, not fitted here.
template <typename Control> QList<Control*> ControlsOf(QWidget& window) {
    QList<Control*> controls = window.findChildren<Control*>();
    controls.removeIf([&](const Control* control) { return control->window() != &window; });
    return controls;
}

void FitCaptions(QWidget& window) {
    for (QLabel* label : ControlsOf<QLabel>(window)) {
        FitFont(*label, label->text(), label->contentsRect().width());
    }
    for (QCheckBox* box : ControlsOf<QCheckBox>(window)) {
        FitFont(*box, box->text(), CaptionRoom(*box));
    }
    for (QComboBox* combo : ControlsOf<QComboBox>(window)) {
        if (QLineEdit* editor = combo->lineEdit()) {
            FitFont(*editor, combo->currentText(), EditorRoom(*combo, *editor), kCursorWidth);
        }
    }
}

// A label draws plain text a line spacing apart, and the Tahoma-compatible font's line spacing
// is less than its height at some sizes (10 px at 11 px: the spacing adds up its rounded
// typographic metrics, the height its hinted ascent and descent), so one line's descenders and
// the next line's accents share a row. Text that the mouse can select is laid out as a
// document instead, a whole line's height a line.
void KeepLinesApart(QWidget& window) {
    for (QLabel* label : ControlsOf<QLabel>(window)) {
        if (label->wordWrap()) {
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);
            // Selecting by mouse would take the focus on a click, away from the table.
            label->setFocusPolicy(Qt::NoFocus);
        }
    }
}

void FitLineEdit(QLineEdit& edit, const QString& longest) {
    FitFont(edit, longest, LineEditTextArea(edit, edit.rect()).width(), kCursorWidth);
}
