#include "NumberEdit.h"

#include "AmountText.h"
#include "Conversions.h"
#include "ErrorBox.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QSignalBlocker>

#include <algorithm>

namespace {
constexpr QChar kBackspace(8);
constexpr QChar kEnter(13);
// The key filter admits the comma alone, the one the amounts are written and read with.
constexpr QChar kComma(conversions::kDecimalComma);

// Keys that type no character reach the edit control unfiltered, whatever text they carry.
bool TypesCharacter(const QKeyEvent* event) {
    return !event->text().isEmpty() && event->key() != Qt::Key_Delete;
}

// The keypad's decimal key types "." on most layouts; on the keyboards this field is made for
// it types the decimal comma, so it counts as a typed comma.
bool IsKeypadDecimalKey(const QKeyEvent* event) {
    return event->modifiers().testFlag(Qt::KeypadModifier) &&
           (event->text() == QLatin1String(".") || event->text() == QLatin1String(","));
}

// Qt names no action of its standard menu: each is known only by the text Qt gives it,
// before the tab that may precede its shortcut.
QString ActionName(const QAction* action) {
    return action->text().section(QLatin1Char('\t'), 0, 0);
}

// The keys the field honours for the actions of its menu. The usual Ctrl+letter shortcuts type
// control characters, which the key filter discards, so the menu shows none of those.
QKeySequence HonouredShortcut(const QString& actionName) {
    if (actionName == QLineEdit::tr("Cu&t")) {
        return QKeySequence(Qt::SHIFT | Qt::Key_Delete);
    }
    if (actionName == QLineEdit::tr("&Copy")) {
        return QKeySequence(Qt::CTRL | Qt::Key_Insert);
    }
    if (actionName == QLineEdit::tr("&Paste")) {
        return QKeySequence(Qt::SHIFT | Qt::Key_Insert);
    }
    return {};
}

void ShowHonouredShortcut(QAction* action) {
    const QString name = ActionName(action);
    const QKeySequence shortcut = HonouredShortcut(name);
    action->setText(shortcut.isEmpty()
                        ? name
                        : name + QLatin1Char('\t') + shortcut.toString(QKeySequence::NativeText));
}
} // namespace

TNumberEdit::TNumberEdit(QWidget* parent) : TEnterMovesOn(parent) {
    FocusTracker::Install();
    QLineEdit::setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Drops would bypass the length limit; the field takes text only by typing and pasting.
    setAcceptDrops(false);
    resize(80, 21);
    FormatText();
}

// A setting equal to the stored one changes nothing, not even a half-typed text.
template <typename Setting> void TNumberEdit::ChangeSetting(Setting& stored, Setting setting) {
    if (setting == stored) {
        return;
    }
    stored = setting;
    FormatText();
}

void TNumberEdit::setValue(Amount value) { ChangeSetting(m_value, value); }

void TNumberEdit::setDigits(ushort digits) { ChangeSetting(m_digits, digits); }

void TNumberEdit::setDecimals(ushort decimals) { ChangeSetting(m_decimals, decimals); }

void TNumberEdit::setNumberType(TNumberType numberType) { ChangeSetting(m_numberType, numberType); }

void TNumberEdit::setAlignment(Qt::Alignment alignment) {
    if (alignment == QLineEdit::alignment()) {
        return;
    }
    QLineEdit::setAlignment(alignment);
    FormatText();
}

QString TNumberEdit::Formatted(Amount value) const {
    if (m_numberType == ntInteger) {
        return QString::fromStdString(conversions::FormatWhole(Round(value)));
    }
    return AmountText(value, m_digits, m_decimals);
}

void TNumberEdit::FormatText() {
    if (m_numberType == ntInteger) {
        m_value = static_cast<Amount>(Round(m_value));
    }
    const QString newText = Formatted(m_value);
    // Setting an equal text would still reset the cursor and the selection.
    if (newText != text()) {
        setText(newText);
    }
}

QString TNumberEdit::LongestText() const {
    Amount nines = 0;
    for (ushort digit = 0; digit < m_digits; ++digit) {
        nines = nines * 10 + 9;
    }
    return Formatted(nines);
}

void TNumberEdit::TakeValueFromText() { m_value = AmountOf(text()); }

void TNumberEdit::EnterStep() {
    TakeValueFromText();
    FormatText();
    selectAll();
    Q_EMIT entered();
}

void TNumberEdit::ExitStep() {
    TakeValueFromText();
    FormatText();
}

TNumberEdit::TKeyKind TNumberEdit::KeyKind(QChar key) const {
    if (key >= QLatin1Char('0') && key <= QLatin1Char('9')) {
        return TKeyKind::Digit;
    }
    if (key == kBackspace) {
        return TKeyKind::Backspace;
    }
    if (key == kEnter) {
        return TKeyKind::Enter;
    }
    if (key == kComma && m_numberType == ntReal) {
        return TKeyKind::Comma;
    }
    return TKeyKind::Other;
}

bool TNumberEdit::AcceptKey(QChar key, const QString& current) const {
    switch (KeyKind(key)) {
    case TKeyKind::Digit:
    case TKeyKind::Backspace:
        return true;
    case TKeyKind::Enter:
        return !current.isEmpty();
    case TKeyKind::Comma:
        return !current.isEmpty() && !current.contains(kComma);
    case TKeyKind::Other:
        break;
    }
    return false;
}

void TNumberEdit::keyPressEvent(QKeyEvent* event) {
    if (!TypesCharacter(event)) {
        if (event->matches(QKeySequence::Paste)) {
            PasteWithinLimit();
            return;
        }
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    if (IsKeypadDecimalKey(event)) {
        QKeyEvent comma(event->type(), Qt::Key_Comma, event->modifiers(), QString(kComma),
                        event->isAutoRepeat(), event->count());
        RunReportingErrors(this, [&] { KeyPress(&comma, kComma); });
        return;
    }
    RunReportingErrors(this, [&] { KeyPress(event, event->text().front()); });
}

void TNumberEdit::KeyPress(QKeyEvent* event, QChar key) {
    if (!AcceptKey(key, text())) {
        return;
    }
    if (key == kEnter) {
        TakeValueFromText();
        MoveFocusOn();
        return;
    }
    if (key != kBackspace && RoomForInsertion() < 1) {
        return;
    }
    QLineEdit::keyPressEvent(event);
}

int TNumberEdit::RoomForInsertion() const {
    const qsizetype kept = text().size() - selectedText().size();
    return static_cast<int>(std::max<qsizetype>(0, m_digits - kept));
}

// Qt reports a change even for an insertion that leaves the text as it was, such as a paste with
// no room left; the field's change, and the pass behind it, is for a text that changed.
void TNumberEdit::InsertWithinLimit(const QString& inserted) {
    if (isReadOnly()) {
        return;
    }
    const QString before = text();
    {
        const QSignalBlocker blocker(this);
        insert(inserted.left(RoomForInsertion()));
    }
    if (text() != before) {
        Q_EMIT textChanged(text());
    }
}

void TNumberEdit::PasteWithinLimit() { InsertWithinLimit(QGuiApplication::clipboard()->text()); }

// Qt selects the whole text when the keyboard brings the focus. The entry step selects it
// itself, and not after a text that is no number, so the cursor stays where it was.
void TNumberEdit::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
        reason != Qt::ShortcutFocusReason) {
        QLineEdit::focusInEvent(event);
        return;
    }
    QFocusEvent withoutSelection(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&withoutSelection);
}

// Characters an input method commits are typed characters: the key filter and the length
// limit apply to them.
void TNumberEdit::inputMethodEvent(QInputMethodEvent* event) {
    QString accepted;
    for (const QChar character : event->commitString()) {
        if (character != kBackspace && character != kEnter &&
            AcceptKey(character, text() + accepted)) {
            accepted += character;
        }
    }
    if (accepted == event->commitString() && accepted.size() <= RoomForInsertion()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent limited(event->preeditString(), event->attributes());
    limited.setCommitString(accepted.left(RoomForInsertion()), event->replacementStart(),
                            event->replacementLength());
    QLineEdit::inputMethodEvent(&limited);
}

void TNumberEdit::mouseReleaseEvent(QMouseEvent* event) {
    const bool selectionPaste =
        event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection();
    if (selectionPaste) {
        InsertWithinLimit(QGuiApplication::clipboard()->text(QClipboard::Selection));
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Q_EMIT clicked();
    }
}

void TNumberEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        ShowHonouredShortcut(action);
        if (ActionName(action) == QLineEdit::tr("&Paste")) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, &TNumberEdit::PasteWithinLimit);
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
