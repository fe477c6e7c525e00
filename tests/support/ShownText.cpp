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

namespace {
template <typename Control>
void AddCut(const QWidget& window, ShownText (*shown)(const Control&), QStringList& faults) {
    for (const Control* control : window.findChildren<Control*>()) {
        ShownText text = shown(*control);
        // A mnemonic's ampersand is drawn as an underline.
        text.text.remove(u'&');
        if (control->isVisibleTo(&window) && !text.text.isEmpty() && !text.FitsIn(text.font)) {
            faults << control->objectName() + QStringLiteral(": ") + text.Shortfall();
        }
    }
}

ShownText InUnwrappedLabel(const QLabel& label) {
    return label.wordWrap() ? ShownText{} : InLabel(label);
}
} // namespace

int ShownText::WidthIn(const QFont& inFont) const {
    return QFontMetrics(inFont).horizontalAdvance(text) + besides;
}

QString ShownText::Shortfall() const {
    return QStringLiteral("\"%1\" needs %2 px, has %3 px").arg(text).arg(Width()).arg(room);
}

QStringList CutCaptions(const QWidget& window) {
    QStringList faults;
    AddCut<QLabel>(window, InUnwrappedLabel, faults);
    AddCut<QCheckBox>(window, InCheckBox, faults);
    AddCut<QPushButton>(window, InPushButton, faults);
    AddCut<QGroupBox>(window, InGroupTitle, faults);
    return faults;
}

QStringList CutWrappedTexts(const QWidget& window) {
    QStringList faults;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->wordWrap() && label->isVisibleTo(&window) &&
            (label->text().isEmpty() || label->heightForWidth(label->width()) > label->height())) {
            faults << QStringLiteral("%1: %2 px high, needs %3 px")
                          .arg(label->objectName())
                          .arg(label->height())
                          .arg(label->heightForWidth(label->width()));
        }
    }
    return faults;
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
