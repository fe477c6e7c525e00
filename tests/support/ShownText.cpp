#include "ShownText.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>

int ShownText::WidthIn(const QFont& inFont) const {
    return QFontMetrics(inFont).horizontalAdvance(text) + besides;
}

// A label draws its text clipped to its contents.
ShownText InLabel(const QLabel& label) {
    return {label.text(), label.font(), 0, label.contentsRect().width()};
}

ShownText InCheckBox(const QCheckBox& box) {
    QStyleOptionButton option;
    option.initFrom(&box);
    option.text = box.text();
    const QRect caption = box.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &box);
    return {box.text(), box.font(), 0, caption.width()};
}

// The title is drawn unclipped in the style's label rectangle, so that rectangle has to lie
// within the box.
ShownText InGroupTitle(const QGroupBox& box) {
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.textAlignment = box.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title =
        box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    return {box.title(), box.font(), 0, title.intersected(box.rect()).width()};
}

// A line edit draws its text inside its frame and 2 px from either side, and scrolls it
// (cutting off one end) once the text and the 1 px cursor need more than that.
ShownText InLineEdit(const QLineEdit& edit, const QString& text) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.hasFrame()
                           ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit)
                           : 0;
    const QRect contents =
        edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    const int cursorWidth = 1;
    return {text, edit.font(), cursorWidth,
            contents.marginsRemoved(edit.textMargins()).width() - 2 * 2};
}
