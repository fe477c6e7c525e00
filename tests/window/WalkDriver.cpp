/*
 * Drives a window through one step at a time, sending each step to the real widgets as keys,
 * clicks or menu choices and applying the same action to a WindowModel, then calling Compare.
 * Perform handles main-window steps, and PerformInOrders handles every kind from OrdersKey on.
 * Both first bring the right window to the keyboard through ToMainWindow, ToOrdersWindow and
 * Activate. Keys travel through the X server with xkeys when OnXServer is true, and otherwise
 * through ui::Press. Error boxes are closed by the m_boxes callback, which rotates the way of
 * closing through m_boxTurn.
 */
#include "Walk.h"

#include "XKeyboard.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>

namespace walk {
namespace {
// Digits map from Key_0 by value, so '7' gives Key_0 + 7 with keysym "7". Letters use the
// upper-case code as the key, so 'a' gives Key_A and 'E' gives Key_E with Shift.
Stroke CharacterStroke(QChar character) {
    if (character.isDigit()) {
        return {Qt::Key(Qt::Key_0 + character.digitValue()), {}, character, character};
    }
    // toLatin1 yields 0 for a character outside Latin-1, so such characters fall to the default
    // branch.
    switch (character.toLatin1()) {
    case ',':
        return {Qt::Key_Comma, {}, ",", "comma"};
    case '.':
        return {Qt::Key_Period, {}, ".", "period"};
    case '-':
        return {Qt::Key_Minus, {}, "-", "minus"};
    case '+':
        return {Qt::Key_Plus, {}, "+", "plus"};
    case ' ':
        return {Qt::Key_Space, {}, " ", "space"};
    default:
        // Capitals with Shift, as the keyboard types them.
        return {Qt::Key(character.toUpper().unicode()),
                character.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, character, character};
    }
}

// Every keypad stroke carries KeypadModifier and a KP_ keysym. For example, "5" becomes Key_0 + 5
// with keysym "KP_5". Text that is not a number reads as 0 through toInt.
Stroke KeypadStroke(const QString& key) {
    if (key == "\r") {
        return {Qt::Key_Enter, Qt::KeypadModifier, "\r", "KP_Enter"};
    }
    if (key == ".") {
        return {Qt::Key_Period, Qt::KeypadModifier, ".", "KP_Decimal"};
    }
    return {Qt::Key(Qt::Key_0 + key.toInt()), Qt::KeypadModifier, key, "KP_" + key};
}

Stroke KeyStroke(int key) {
    // The text is the control character of the letter: Key_C gives 3 and Key_V gives 22, the same
    // value kPasteLines uses.
    const auto control = [](Qt::Key letter, char keysym) {
        return Stroke{letter, Qt::ControlModifier, QChar(letter - Qt::Key_A + 1),
                      QStringLiteral("ctrl+") + QLatin1Char(keysym)};
    };
    switch (key) {
    case kBackspace:
        return {Qt::Key_Backspace, {}, "\b", "BackSpace"};
    case kDelete:
        return {Qt::Key_Delete, {}, {}, "Delete"};
    case kHome:
        return {Qt::Key_Home, {}, {}, "Home"};
    case kEnd:
        return {Qt::Key_End, {}, {}, "End"};
    case kSelectToStart:
        return {Qt::Key_Home, Qt::ShiftModifier, {}, "shift+Home"};
    case kTab:
        return {Qt::Key_Tab, {}, {}, "Tab"};
    case kBacktab:
        return {Qt::Key_Backtab, Qt::ShiftModifier, {}, "shift+Tab"};
    case kEnter:
        return {Qt::Key_Return, {}, "\r", "Return"};
    case kSpace:
        return {Qt::Key_Space, {}, " ", "space"};
    // Copy and cut are sent as Ctrl+Insert and Shift+Delete, not as the Ctrl+letter strokes below.
    case kCopyShortcut:
        return {Qt::Key_Insert, Qt::ControlModifier, {}, "ctrl+Insert"};
    case kCutShortcut:
        return {Qt::Key_Delete, Qt::ShiftModifier, {}, "shift+Delete"};
    case kControlC:
        return control(Qt::Key_C, 'c');
    case kControlV:
        return control(Qt::Key_V, 'v');
    case kControlX:
        return control(Qt::Key_X, 'x');
    case kControlZ:
        return control(Qt::Key_Z, 'z');
    // Any code not listed above is sent as Ctrl+A.
    default:
        return control(Qt::Key_A, 'a');
    }
}

const Stroke kPasteStroke{Qt::Key_Insert, Qt::ShiftModifier, {}, "shift+Insert"};
const Stroke kOrdersShortcut{Qt::Key_V, Qt::AltModifier, {}, "alt+v"};
const Stroke kTableShortcut{Qt::Key_E, Qt::AltModifier, {}, "alt+e"};
const Stroke kPasteLines{Qt::Key_V, Qt::ControlModifier, QChar(22), "ctrl+v"};
const Stroke kEditKey{Qt::Key_F2, {}, {}, "F2"};
const Stroke kBoxStrokes[] = {{Qt::Key_O, Qt::AltModifier, {}, "alt+o"},
                              {Qt::Key_D, Qt::AltModifier, {}, "alt+d"},
                              {Qt::Key_N, Qt::AltModifier, {}, "alt+n"},
                              {Qt::Key_P, Qt::AltModifier, {}, "alt+p"}};
// Indexed by step.number in PerformInOrders, so each entry must sit at the index of the kOrders
// constant that the switch there pairs with it.
const Stroke kOrdersStrokes[] = {
    {Qt::Key_Tab, {}, {}, "Tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, {}, "shift+Tab"},
    {Qt::Key_Return, {}, "\r", "Return"},
    {Qt::Key_Space, {}, " ", "space"},
    {Qt::Key_Insert, {}, {}, "Insert"},
    {Qt::Key_Delete, {}, {}, "Delete"},
    {Qt::Key_Z, Qt::ControlModifier, QChar(26), "ctrl+z"},
    {Qt::Key_Y, Qt::ControlModifier, QChar(25), "ctrl+y"},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QChar(26), "ctrl+shift+z"}};
// Indexed by step.extra, the same value PerformInOrders passes to EndKey for the model.
const Stroke kEndStrokes[] = {{Qt::Key_Tab, {}, {}, "Tab"},
                              {Qt::Key_Backtab, Qt::ShiftModifier, {}, "shift+Tab"},
                              {Qt::Key_Return, {}, "\r", "Return"},
                              {Qt::Key_Escape, {}, {}, "Escape"}};
const Stroke kPeriodShortcut{Qt::Key_O, Qt::AltModifier, {}, "alt+o"};
const Stroke kEscape{Qt::Key_Escape, {}, {}, "Escape"};
// Indexed by step.number and always pressed after kPeriodShortcut.
const Stroke kPeriodStrokes[] = {{Qt::Key_Up, {}, {}, "Up"},
                                 {Qt::Key_Down, {}, {}, "Down"},
                                 {Qt::Key_Home, {}, {}, "Home"},
                                 {Qt::Key_End, {}, {}, "End"}};

// Mirrors KeyStroke on the model. Codes without a case here, such as the Ctrl+letter keys, leave
// the model unchanged.
void ApplyKey(WindowModel& model, int key) {
    switch (key) {
    case kBackspace:
        return model.Backspace();
    case kDelete:
        return model.Delete();
    case kHome:
        return model.Home();
    case kEnd:
        return model.End();
    case kSelectToStart:
        return model.SelectToStart();
    case kTab:
        return model.Tab();
    case kBacktab:
        return model.Backtab();
    case kEnter:
        return model.Enter();
    case kSpace:
        return model.Space();
    case kCopyShortcut:
        return model.Copy();
    case kCutShortcut:
        return model.Cut();
    default:
        return;
    }
}

void ApplyKeypad(WindowModel& model, const QString& key) {
    if (key == "\r") {
        model.Enter();
    } else if (key == ".") {
        model.KeypadDecimal();
    } else {
        // A digit is typed from the first character, so the key text must not be empty.
        model.Type(key.front());
    }
}

void ApplyPeriodKey(WindowModel& model, int key) {
    // Called first because the walk presses Alt+O before the period key. Any code other than up,
    // down and home counts as End.
    model.PeriodShortcut();
    switch (key) {
    case kPeriodUp:
        return model.PeriodUp();
    case kPeriodDown:
        return model.PeriodDown();
    case kPeriodHome:
        return model.Home();
    default:
        return model.PeriodEnd();
    }
}

// The error box is closed in each of the ways a person would, in turn: a click on OK, or
// Enter, Space or Escape to the button that has the focus.
void CloseBoxInTurn(QMessageBox& box, int turn) {
    // Falls back to the box itself when nothing inside it has the focus.
    QWidget* focused = box.focusWidget() ? box.focusWidget() : &box;
    // m_boxTurn grows by one for each box, so successive boxes are closed in different ways. Turn
    // 5, for example, presses Return.
    switch (turn % 4) {
    case 0:
        QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
        break;
    case 1:
        QTest::keyClick(focused, Qt::Key_Return);
        break;
    case 2:
        QTest::keyClick(focused, Qt::Key_Space);
        break;
    default:
        QTest::keyClick(focused, Qt::Key_Escape);
    }
}

// Returns the fixed end of the selection, opposite the cursor. With start 2 and length 3, a cursor
// at 2 gives 5 and a cursor at 5 gives 2. Without a selection it returns the cursor.
int AnchorOf(const QLineEdit& field) {
    if (!field.hasSelectedText()) {
        return field.cursorPosition();
    }
    const int start = field.selectionStart();
    return field.cursorPosition() == start ? start + field.selectionLength() : start;
}
} // namespace

Walk::Walk()
    : m_boxes([this](QMessageBox& box) { CloseBoxInTurn(box, m_boxTurn++); }),
      m_window(StartWindow()), m_model(kDayIn2008) {
    // Empties the clipboard so the real clipboard starts out empty, whatever an earlier walk left
    // in it.
    QGuiApplication::clipboard()->setText(QString());
}

// On X the window manager hands the keyboard over. Until a key sent through the X server
// arrives in the window, a request still on its way (the one after an error box) may take the
// keyboard elsewhere again; where the keys arrive but Qt takes the window for inactive, the
// next request starts afresh.
bool Activate(QWidget* window) {
    // Computed before the first request because RequestActivation is told whether the X keyboard
    // is already there.
    bool keyboardThere = xkeys::OnXServer() && xkeys::KeyboardWindow() == window;
    // Five attempts at most, and false if none succeeds.
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (xkeys::OnXServer()) {
            xkeys::RequestActivation(*window, keyboardThere);
        } else {
            window->activateWindow();
        }
        // Active means Qt's active window is this one and the focused widget lies inside it.
        const bool active = SoonTrue([window] {
            return QApplication::activeWindow() == window && ui::Focused() &&
                   ui::Focused()->window() == window;
        });
        keyboardThere = xkeys::OnXServer() && xkeys::KeyboardWindow() == window;
        // Off X, Qt's activation is enough. On X, the X keyboard window must also be this window.
        if (active && (!xkeys::OnXServer() || keyboardThere)) {
            return true;
        }
    }
    return false;
}

// Follows the model's idea of which window is in use, not Qt's.
QWidget* Walk::ActiveWindow() const {
    if (m_model.OrdersActive()) {
        return OrdersWindow();
    }
    return m_window.get();
}

QString Walk::ExpectedFocus() {
    OrdersWindowModel* orders = m_model.Orders();
    // The orders focus counts only while that window is active and its model exists.
    return m_model.OrdersActive() && orders ? orders->Focus() : m_model.Focus();
}

bool Walk::ToMainWindow() {
    if (!m_model.OrdersActive()) {
        return true;
    }
    // The model switches first, then the real window is asked to take the keyboard.
    m_model.ActivateMain();
    return Activate(m_window.get());
}

// Alt+V and BOrders click the button after a moment; the window then takes the keyboard.
bool Walk::OpenOrders(const std::function<void()>& open) {
    if (!ToMainWindow()) {
        return false;
    }
    // Read before open() so that the window is placed beside the main one only the first time.
    // Later openings keep wherever it was.
    const bool first = OrdersWindow() == nullptr;
    open();
    m_model.OpenOrders();
    // Waits until the orders window exists, is active and holds the focused widget.
    const bool shown = SoonTrue([this] {
        TFormOrders* orders = OrdersWindow();
        return orders && QApplication::activeWindow() == orders && ui::Focused() &&
               ui::Focused()->window() == orders;
    });
    // A person puts it beside the main window, where the period list, which the walk picks from
    // by moving the pointer, opens clear of it.
    if (shown && first) {
        // The window's top left goes 20 pixels right of the main window frame's top right corner.
        OrdersWindow()->move(m_window->frameGeometry().topRight() + QPoint(20, 0));
    }
    // On X the window also needs the X keyboard, and it is activated again when it lacks it.
    return shown && (!xkeys::OnXServer() || xkeys::KeyboardWindow() == OrdersWindow() ||
                     Activate(OrdersWindow()));
}

bool Walk::ToOrdersWindow() {
    if (!m_model.Orders()) {
        // The result of Press is not used: OpenOrders judges success by the window appearing.
        return OpenOrders([this] { Press({kOrdersShortcut}); });
    }
    if (m_model.OrdersActive()) {
        return true;
    }
    m_model.ActivateOrders();
    return Activate(OrdersWindow());
}

// One key at a time: a person waits for a box that a key raised and closes it before the next.
bool Walk::Press(const std::vector<Stroke>& strokes) {
    // Stops at the first stroke that fails. The caller has already applied every stroke to the
    // model.
    for (const Stroke& stroke : strokes) {
        if (!PressOne(stroke)) {
            return false;
        }
    }
    return true;
}

// Off X, it waits until some widget has the focus and sends the stroke with ui::Press. On X, it
// sends one stroke through PressTogether.
bool Walk::PressOne(const Stroke& stroke) {
    if (!xkeys::OnXServer()) {
        // A closed box gives the focus back.
        if (!QTest::qWaitFor([] { return ui::Focused(); })) {
            return false;
        }
        ui::Press(stroke.key, stroke.modifiers, stroke.text);
        return true;
    }
    return PressTogether({stroke});
}

bool Walk::PressTogether(const std::vector<Stroke>& strokes) {
    if (!xkeys::OnXServer()) {
        // Off X, the strokes go one at a time instead.
        return Press(strokes);
    }
    if (strokes.empty()) {
        return true;
    }
    // Keys go to the window that has the X keyboard: after an error box, the window again.
    if (!SoonTrue([this] { return QApplication::activeWindow() == ActiveWindow(); })) {
        return false;
    }
    QStringList keysyms;
    for (const Stroke& stroke : strokes) {
        keysyms << stroke.keysym;
    }
    // The count of boxes seen is kept so the predicate turns true as soon as m_boxes records a box
    // raised by these keys.
    const std::size_t boxesBefore = m_boxes.Seen().size();
    return xkeys::Press(keysyms, [&] { return m_boxes.Seen().size() != boxesBefore; });
}

std::optional<QString> Walk::Perform(const Step& step) {
    // A person acts on the window as it was last painted: a field scrolls its text there.
    QCoreApplication::processEvents();
    // Relies on the declaration order of Kind: every orders kind lies at or after OrdersKey.
    if (step.kind >= Kind::OrdersKey) {
        return PerformInOrders(step);
    }
    if (!ToMainWindow()) {
        return QStringLiteral("the main window did not take the keyboard");
    }
    std::vector<Stroke> strokes;
    switch (step.kind) {
    // The model takes each character in the same order the strokes are queued. Clearing the
    // strokes afterwards stops the tail Press from sending them a second time.
    case Kind::Type:
        // Typing raises no box: the keys go together.
        for (const QChar character : step.text) {
            strokes.push_back(CharacterStroke(character));
            m_model.Type(character);
        }
        if (!PressTogether(strokes)) {
            return QStringLiteral("the keys did not arrive");
        }
        strokes.clear();
        break;
    case Kind::Keypad:
        strokes.push_back(KeypadStroke(step.text));
        ApplyKeypad(m_model, step.text);
        break;
    case Kind::Key:
        strokes.push_back(KeyStroke(step.number));
        ApplyKey(m_model, step.number);
        break;
    case Kind::Paste:
        // Null text pastes whatever the clipboard already holds. An empty but non-null text sets
        // it to empty.
        if (!step.text.isNull()) {
            QGuiApplication::clipboard()->setText(step.text);
            m_model.SetClipboard(step.text);
        }
        strokes.push_back(kPasteStroke);
        m_model.Paste();
        break;
    case Kind::Menu:
        // A difference returns at once, skipping CloseOpenList and Compare.
        if (auto difference = OpenMenuAndAct(step)) {
            return difference;
        }
        break;
    case Kind::Click: {
        QWidget* control = Control(*m_window, step.target.toLatin1().constData());
        if (step.target == "BOrders") {
            if (!OpenOrders([control] { QTest::mouseClick(control, Qt::LeftButton); })) {
                return QStringLiteral("BOrders opened no orders window");
            }
            break;
        }
        // At the right end of a field, where its right-aligned text ends.
        const QPoint at = qobject_cast<QLineEdit*>(control)
                              ? QPoint(control->width() - 1, control->height() / 2)
                              : control->rect().center();
        QTest::mouseClick(control, Qt::LeftButton, {}, at);
        m_model.Click(step.target);
        auto* field = qobject_cast<QLineEdit*>(control);
        // The cursor is checked only when the field took the focus from the click.
        if (field && field->hasFocus() && !m_model.PressPutCursorAt(field->cursorPosition())) {
            return QStringLiteral("the click put the cursor at %1").arg(field->cursorPosition());
        }
        break;
    }
    case Kind::PeriodByMouse:
        PickPeriodWithMouse(step.number);
        m_model.ChoosePeriod(step.number);
        break;
    case Kind::PeriodByKey:
        // Alt+O first, then the period key chosen by step.number.
        strokes = {kPeriodShortcut, kPeriodStrokes[step.number]};
        ApplyPeriodKey(m_model, step.number);
        break;
    case Kind::Amount: {
        // The click checked first, then the keys together: only Enter, the last, can raise a box.
        if (auto difference = Perform({Kind::Click, {}, 0, step.target})) {
            return QStringLiteral("the click: %1").arg(*difference);
        }
        // Shift+Home selects back to the start, so the new amount replaces the old text.
        strokes.push_back(KeyStroke(kSelectToStart));
        ApplyKey(m_model, kSelectToStart);
        // A number of 0 types the text. Any other number pastes it. Typing "30000" queues
        // Shift+Home, five digits and Enter, seven strokes in all.
        if (step.number == 0) {
            for (const QChar character : step.text) {
                strokes.push_back(CharacterStroke(character));
                m_model.Type(character);
            }
        } else {
            QGuiApplication::clipboard()->setText(step.text);
            m_model.SetClipboard(step.text);
            strokes.push_back(kPasteStroke);
            m_model.Paste();
        }
        strokes.push_back(KeyStroke(kEnter));
        ApplyKey(m_model, kEnter);
        if (!PressTogether(strokes)) {
            return QStringLiteral("the keys did not arrive");
        }
        strokes.clear();
        break;
    }
    case Kind::OpenOrders:
        if (!OpenOrders([this] { Press({kOrdersShortcut}); })) {
            return QStringLiteral("Alt+V opened no orders window");
        }
        break;
    default:
        break;
    }
    // The remaining strokes go one at a time, so a box raised by one is closed before the next.
    if (!strokes.empty() && !Press(strokes)) {
        return QStringLiteral("the keys did not arrive");
    }
    // Space opens the period list; Escape closes it again without a choice.
    CloseOpenList();
    return Compare();
}

std::optional<QString> Walk::PerformInOrders(const Step& step) {
    if (!ToOrdersWindow()) {
        return QStringLiteral("the orders window did not take the keyboard");
    }
    // After ToOrdersWindow succeeds, Orders() is not null: the window either already existed or
    // was just opened.
    OrdersWindowModel& model = *m_model.Orders();
    TFormOrders& window = *OrdersWindow();
    std::vector<Stroke> strokes;
    switch (step.kind) {
    case Kind::OrdersKey:
        // Space on the table would start editing its cell: a person presses it on a box only.
        if (step.number == kOrdersSpace && model.Focus() == "TableOrders") {
            break;
        }
        strokes.push_back(kOrdersStrokes[step.number]);
        switch (step.number) {
        case kOrdersTab:
            model.Tab();
            break;
        case kOrdersBacktab:
            model.Backtab();
            break;
        case kOrdersEnter:
            model.Enter();
            break;
        case kOrdersSpace:
            model.Space();
            break;
        case kOrdersInsert:
            model.Insert();
            break;
        case kOrdersUndo:
            model.Undo();
            break;
        case kOrdersRedo:
        case kOrdersRedoWithShift:
            model.Redo();
            break;
        default:
            // Any index without a case is applied to the model as Delete.
            model.Delete();
        }
        break;
    case Kind::OrdersCell: {
        // An empty table is skipped, which also keeps the modulo below from dividing by zero.
        if (model.RowCount() == 0) {
            break;
        }
        // With 3 rows, a step number of 7 picks row 1.
        const int row = step.number % model.RowCount();
        const int column = IndexOf(kColumnCaptions, step.target);
        TOrdersTable& table = *window.TableOrders;
        const QModelIndex cell = table.model()->index(row, column);
        // Scrolling first keeps visualRect inside the viewport where the click lands.
        table.scrollTo(cell);
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(cell).center());
        model.ClickCell(row, column);
        // What is typed into a cell that cannot be edited would look for a row instead.
        if (!model.Editable(row, column)) {
            // Cells that cannot be edited get only the click, without any typing.
            break;
        }
        std::vector<Stroke> typed;
        if (step.text.isEmpty()) {
            // Empty text presses F2 to edit the cell and Backspace to clear it before the end key.
            typed = {kEditKey, KeyStroke(kBackspace)};
        }
        for (const QChar character : step.text) {
            typed.push_back(CharacterStroke(character));
        }
        // Only the last key can raise a box: the keys go together.
        typed.push_back(kEndStrokes[step.extra]);
        if (!PressTogether(typed)) {
            return QStringLiteral("the keys did not arrive");
        }
        // Applied to the model only after the keys arrived. The second argument marks the cell as
        // cleared.
        model.EditCurrentCell(step.text, step.text.isEmpty(),
                              OrdersWindowModel::EndKey(step.extra));
        break;
    }
    case Kind::OrdersPaste:
        QGuiApplication::clipboard()->setText(step.text);
        m_model.SetClipboard(step.text);
        // Alt+E moves to the table, then Ctrl+V pastes the lines.
        strokes = {kTableShortcut, kPasteLines};
        model.FocusTable();
        model.Paste(step.text);
        break;
    case Kind::OrdersTick: {
        const auto box = OrdersWindowModel::Box(step.number);
        // A non-zero extra uses the box's Alt mnemonic. Zero clicks the box found by its name.
        if (step.extra != 0) {
            strokes.push_back(kBoxStrokes[box]);
            model.BoxMnemonic(box);
        } else {
            QTest::mouseClick(window.findChild<QWidget*>(OrdersWindowModel::BoxName(box)),
                              Qt::LeftButton);
            model.ClickBox(box);
        }
        break;
    }
    default:
        break;
    }
    // There is no CloseOpenList here, only the tail keys and Compare.
    if (!strokes.empty() && !Press(strokes)) {
        return QStringLiteral("the keys did not arrive");
    }
    return Compare();
}

void Walk::CloseOpenList() {
    // The list of CBPeriod can stay open after a key such as Space. Escape closes it without
    // choosing, then activation is restored.
    auto* box = qobject_cast<QComboBox*>(Control(*m_window, "CBPeriod"));
    if (box->view()->isVisible()) {
        if (xkeys::OnXServer()) {
            xkeys::Press({kEscape.keysym});
        } else {
            QTest::keyClick(box->view(), Qt::Key_Escape);
        }
        WaitUntil([&] { return !box->view()->isVisible(); });
        ActivateAfterPopup();
    }
}

std::optional<QString> Walk::OpenMenuAndAct(const Step& step) {
    if (!step.text.isNull()) {
        QGuiApplication::clipboard()->setText(step.text);
        m_model.SetClipboard(step.text);
    }
    // The right click lands at the field's right edge, mapped into window coordinates and sent to
    // the window handle.
    QWidget* field = Control(*m_window, step.target.toLatin1().constData());
    QTest::mouseClick(
        m_window->windowHandle(), Qt::RightButton, {},
        field->mapTo(m_window.get(), QPoint(field->width() - 1, field->height() / 2)));
    m_model.RightClick(step.target);
    if (!QTest::qWaitFor([] { return QApplication::activePopupWidget(); })) {
        return QStringLiteral("no menu opened");
    }
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QAction* chosen = nullptr;
    // Compares only the text before a tab, which drops the shortcut part. The last matching action
    // wins.
    for (QAction* action : menu->actions()) {
        if (action->text().section('\t', 0, 0) == QLineEdit::tr(kActions[step.number])) {
            chosen = action;
        }
    }
    const QString name = QLatin1String(kModelActions[step.number]);
    // For the first two actions the enabled state is not compared. Their result is checked through
    // UndoGaveText instead.
    const bool undo = step.number < 2;
    // A menu whose enabled state differs from the model is closed and reported.
    if (chosen && !undo && chosen->isEnabled() != m_model.ActionEnabled(name)) {
        menu->close();
        return QStringLiteral("the menu's %1 is %2").arg(name, chosen->isEnabled() ? "on" : "off");
    }
    // A missing or disabled action is dismissed with Escape, and the model is told nothing more.
    if (!chosen || !chosen->isEnabled()) {
        QTest::keyClick(menu, Qt::Key_Escape);
        WaitUntil([] { return !QApplication::activePopupWidget(); });
        ActivateAfterPopup();
        return std::nullopt;
    }
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
    WaitUntil([] { return !QApplication::activePopupWidget(); });
    ActivateAfterPopup();
    auto* edit = qobject_cast<QLineEdit*>(field);
    if (undo) {
        // The model checks that the field's text, cursor and anchor match a state it once showed.
        if (!m_model.UndoGaveText(edit->text(), edit->cursorPosition(), AnchorOf(*edit))) {
            return QStringLiteral("%1 gave \"%2\", a text the field never showed")
                .arg(name, edit->text());
        }
    } else if (name == "Cut") {
        m_model.Cut();
    } else if (name == "Copy") {
        m_model.Copy();
    } else if (name == "Paste") {
        m_model.Paste();
    } else if (name == "Delete") {
        m_model.DeleteSelection();
    } else {
        m_model.SelectAll();
    }
    return std::nullopt;
}

// The list ignores a release that comes soon after its opening, unless the mouse has moved on.
void Walk::PickPeriodWithMouse(int index) {
    auto* box = qobject_cast<QComboBox*>(Control(*m_window, "CBPeriod"));
    QTest::mouseClick(box, Qt::LeftButton);
    // If the list never opens, the step leaves the window as it was.
    if (!QTest::qWaitFor([&] { return box->view()->isVisible(); })) {
        return;
    }
    QAbstractItemView* view = box->view();
    const QModelIndex item = view->model()->index(index, 0);
    view->scrollTo(item);
    const QPoint at = view->visualRect(item).center();
    // The pointer first goes one viewport height below the item and then onto it. For an item
    // centred at (50, 30) in a 200-pixel viewport, the moves go to (50, 230) and then (50, 30).
    QTest::mouseMove(view->viewport(), at + QPoint(0, view->viewport()->height()));
    QTest::mouseMove(view->viewport(), at);
    // On X the moves warp the pointer, and their events come back through the server: the list
    // follows the pointer once they have.
    WaitUntil([&] { return view->currentIndex() == item; });
    // The release falls on the item only after the list's current index has followed the pointer.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    WaitUntil([&] { return !view->isVisible(); });
    ActivateAfterPopup();
}

// The offscreen platform hands the activation to no window when a popup (a menu, the list)
// closes; a window system gives it back to the window below.
void Walk::ActivateAfterPopup() {
    // Marks that a popup has closed, then processes events so any pending activation change
    // arrives first.
    m_popupClosed = true;
    QCoreApplication::processEvents();
    QWidget* window = ActiveWindow();
    // Activates again only when Qt's active window differs from the expected one or nothing has
    // the focus.
    if (QApplication::activeWindow() != window || !ui::Focused()) {
        Activate(window);
    }
}
} // namespace walk
