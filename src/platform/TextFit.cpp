#include "TextFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

namespace {
// Narrower than this the letters crowd each other; a text that needs more stays at it.
constexpr int kNarrowestStretch = QFont::Condensed;
// QLineEdit keeps its text this far inside its contents on either side...
constexpr int kLineEditTextMargin = 2;
// ...and scrolls it once the text and its cursor need more room.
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

int TextRoom(const QLineEdit& edit) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.hasFrame()
                           ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit)
                           : 0;
    const QRect contents =
        edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    return contents.marginsRemoved(edit.textMargins()).width() - 2 * kLineEditTextMargin;
}
} // namespace

void FitCaptions(QWidget& window) {
    for (QLabel* label : window.findChildren<QLabel*>()) {
        FitFont(*label, label->text(), label->contentsRect().width());
    }
    for (QCheckBox* box : window.findChildren<QCheckBox*>()) {
        FitFont(*box, box->text(), CaptionRoom(*box));
    }
    for (QComboBox* combo : window.findChildren<QComboBox*>()) {
        if (QLineEdit* edit = combo->lineEdit()) {
            FitLineEdit(*edit, combo->currentText());
        }
    }
}

void FitLineEdit(QLineEdit& edit, const QString& longest) {
    FitFont(edit, longest, TextRoom(edit), kCursorWidth);
}
