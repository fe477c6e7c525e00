#include "Accessibility.h"

#include "TextFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>

namespace {
using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

QStringList CaptionNames(const QWidget* widget) {
    return widget->property("labelledBy").toStringList();
}

// A control's own caption; Qt would fall back to the title of the group box around it.
QString NameOr(const QWidget* widget, const QString& caption) {
    return widget->accessibleName().isEmpty() ? caption : widget->accessibleName();
}

// A caption as it reads: the '&' before its mnemonic letter is no part of it, "&&" is one '&'.
QString WithoutMnemonicMark(const QString& caption) {
    QString text;
    for (qsizetype at = 0; at < caption.size(); ++at) {
        if (caption[at] == u'&') {
            ++at;
        }
        if (at < caption.size()) {
            text += caption[at];
        }
    }
    return text;
}

void AddRelations(Relations& relations, const QList<QWidget*>& widgets,
                  QAccessible::Relation relation) {
    for (QWidget* widget : widgets) {
        if (QAccessibleInterface* target = QAccessible::queryAccessibleInterface(widget)) {
            relations.append({target, relation});
        }
    }
}

class TAccessibleLabel : public TAccessibleWidget {
public:
    explicit TAccessibleLabel(QLabel* label) : TAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? NameOr(widget(), Caption())
                                         : TAccessibleWidget::text(kind);
    }

private:
    const QLabel* Label() const { return static_cast<const QLabel*>(object()); }
    // A label marks a mnemonic only where it has a buddy to take the focus.
    QString Caption() const {
        return Label()->buddy() ? WithoutMnemonicMark(Label()->text()) : Label()->text();
    }
};

// A line edit as a text a screen reader can read, select and move in; only a field that
// is not read-only is editable and offers editing.
class TAccessibleLineEdit : public TAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    explicit TAccessibleLineEdit(QLineEdit* edit)
        : TAccessibleWidget(edit, QAccessible::EditableText) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Value ? Edit()->text() : TAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = TAccessibleWidget::state();
        state.readOnly = Edit()->isReadOnly();
        state.editable = !Edit()->isReadOnly() && Edit()->isEnabled();
        state.selectableText = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (type == QAccessible::EditableTextInterface && !Edit()->isReadOnly()) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return TAccessibleWidget::interface_cast(type);
    }

    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (index == 0 && Edit()->hasSelectedText()) {
            *startOffset = Edit()->selectionStart();
            *endOffset = Edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int /*index*/) override { Edit()->deselect(); }
    void setSelection(int /*index*/, int startOffset, int endOffset) override {
        Edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        return Edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Edit()->text().size()); }
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override {
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
    }
    // The fields are as wide as their longest text: there is nothing to scroll to.
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return QString();
    }

    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        Edit()->setSelection(startOffset, endOffset - startOffset);
        Edit()->insert(text);
    }

private:
    QLineEdit* Edit() const { return static_cast<QLineEdit*>(object()); }
};

// Where the line edit draws the character: within its text area, placed by the alignment
// with one pixel kept for the cursor (and one more at the right edge).
QRect TAccessibleLineEdit::characterRect(int offset) const {
    const QString text = Edit()->text();
    if (offset < 0 || offset >= text.size()) {
        return QRect();
    }
    const QFontMetrics metrics(Edit()->font());
    const QRect area = LineEditTextArea(*Edit(), Edit()->rect());
    const int widthUsed = metrics.horizontalAdvance(text) + 1;
    int left = area.left();
    if (Edit()->alignment() & Qt::AlignRight) {
        left = area.left() + area.width() - widthUsed - 1;
    } else if (Edit()->alignment() & Qt::AlignHCenter) {
        left = area.left() + (area.width() - widthUsed) / 2;
    }
    const QRect character(left + metrics.horizontalAdvance(text.left(offset)),
                          area.top() + (area.height() - metrics.height()) / 2,
                          metrics.horizontalAdvance(text.at(offset)), metrics.height());
    return QRect(Edit()->mapToGlobal(character.topLeft()), character.size());
}

class TAccessibleCheckBox : public TAccessibleWidget {
public:
    explicit TAccessibleCheckBox(QCheckBox* box) : TAccessibleWidget(box, QAccessible::CheckBox) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? NameOr(widget(), WithoutMnemonicMark(Box()->text()))
                                         : TAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = TAccessibleWidget::state();
        state.checkable = true;
        state.checked = Box()->isChecked();
        return state;
    }

    QStringList actionNames() const override {
        QStringList names = TAccessibleWidget::actionNames();
        if (Box()->isEnabled()) {
            names.prepend(toggleAction());
        }
        return names;
    }

    // The mnemonic ticks the box, as the toggle does; a screen reader names it with the box.
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == toggleAction() && !Box()->shortcut().isEmpty()) {
            return {Box()->shortcut().toString()};
        }
        return TAccessibleWidget::keyBindingsForAction(action);
    }

    void doAction(const QString& action) override {
        if (action == toggleAction() && Box()->isEnabled()) {
            Box()->click();
            return;
        }
        TAccessibleWidget::doAction(action);
    }

private:
    QCheckBox* Box() const { return static_cast<QCheckBox*>(object()); }
};

// Named after its caption, not after the selected item, which is its value. The list pops
// up as a window of its own; the box's child is its edit line.
class TAccessibleComboBox : public TAccessibleWidget {
public:
    explicit TAccessibleComboBox(QComboBox* box) : TAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            return static_cast<const QComboBox*>(object())->currentText();
        }
        return TAccessibleWidget::text(kind);
    }
};

// Qt exposes a bare frame as a window frame, which a screen reader takes for the window
// itself, and an unknown top-level widget as a filler.
bool IsBareFrame(const QObject* object) {
    return object->metaObject() == &QFrame::staticMetaObject;
}

QAccessibleInterface* CreateInterface(const QString& className, QObject* object) {
    QWidget* widget = qobject_cast<QWidget*>(object);
    if (!widget) {
        return nullptr;
    }
    if (className == QLatin1String("QLabel")) {
        return new TAccessibleLabel(static_cast<QLabel*>(widget));
    }
    if (className == QLatin1String("QLineEdit")) {
        return new TAccessibleLineEdit(static_cast<QLineEdit*>(widget));
    }
    if (className == QLatin1String("QCheckBox")) {
        return new TAccessibleCheckBox(static_cast<QCheckBox*>(widget));
    }
    if (className == QLatin1String("QComboBox")) {
        return new TAccessibleComboBox(static_cast<QComboBox*>(widget));
    }
    // Modal, unlike with Qt's own interface; its message is read from the label inside.
    if (className == QLatin1String("QMessageBox")) {
        return new TAccessibleWidget(widget, QAccessible::AlertMessage);
    }
    if (className == QLatin1String("QFrame") && IsBareFrame(widget)) {
        return new TAccessibleWidget(widget, QAccessible::Pane);
    }
    if (className == QLatin1String("QWidget") && widget->isWindow()) {
        return new TAccessibleWidget(widget, QAccessible::Window);
    }
    return nullptr;
}
} // namespace

TAccessibleWidget::TAccessibleWidget(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role) {}

QAccessible::State TAccessibleWidget::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // A disabled control cannot take the focus, whatever its focus policy.
    state.focusable = state.focusable && widget()->isEnabled();
    if (widget()->property("accessibleHidden").toBool()) {
        state.invisible = true;
    }
    if (widget()->isWindow() && widget()->isModal()) {
        state.modal = true;
    }
    return state;
}

// The captions named in the window description, found among the window's widgets.
QList<QWidget*> TAccessibleWidget::CaptionsOf() const {
    QList<QWidget*> captions;
    for (const QString& name : CaptionNames(widget())) {
        if (QWidget* caption = widget()->window()->findChild<QWidget*>(name)) {
            captions.append(caption);
        }
    }
    return captions;
}

// The controls that this widget is a caption of: those naming it, and a label's buddy.
QList<QWidget*> TAccessibleWidget::CaptionedBy() const {
    QList<QWidget*> controls;
    if (const auto* label = qobject_cast<const QLabel*>(widget()); label && label->buddy()) {
        controls.append(label->buddy());
    }
    for (QWidget* control : widget()->window()->findChildren<QWidget*>()) {
        if (CaptionNames(control).contains(widget()->objectName())) {
            controls.append(control);
        }
    }
    return controls;
}

Relations TAccessibleWidget::relations(QAccessible::Relation match) const {
    Relations relations = QAccessibleWidget::relations(match);
    if (match & QAccessible::Label) {
        AddRelations(relations, CaptionsOf(), QAccessible::Label);
    }
    if (match & QAccessible::Labelled) {
        AddRelations(relations, CaptionedBy(), QAccessible::Labelled);
    }
    return relations;
}

void InstallAccessibility() { QAccessible::installFactory(CreateInterface); }
