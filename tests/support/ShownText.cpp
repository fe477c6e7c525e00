#include "ShownText.h"

#include "TextFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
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

// A push button draws its text centred in its contents, within the style's button margins.
ShownText InPushButton(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect contents =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const int margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, &option, &button);
    // Without the mnemonic's ampersand, which is drawn as an underline.
    QString shown = button.text();
    shown.remove(QLatin1Char('&'));
    return {shown, button.font(), 0, contents.width() - margin};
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

// A line edit scrolls its text (cutting off one end) once the text and the 1 px cursor need
// more than its text area.
ShownText InLineEdit(const QLineEdit& edit, const QString& text) {
    const int cursorWidth = 1;
    return {text, edit.font(), cursorWidth, LineEditTextArea(edit, edit.rect()).width()};
}

ShownText WidestItemInList(const QComboBox& combo) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.frame = combo.hasFrame();
    ShownText widest{QString(), combo.font()};
    widest.room =
        combo.style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo)
            .width() -
        2;
    for (int item = 0; item < combo.count(); ++item) {
        const ShownText candidate{combo.itemText(item), combo.font()};
        if (candidate.Width() > widest.Width()) {
            widest.text = candidate.text;
        }
    }
    return widest;
}
