#include "AmountTestValues.h"
#include "NumberEdit.h"
#include "RvCheckBox.h"
#include "RvComboBox.h"
#include "UiTestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {
const QString kCaption = QStringLiteral("Test caption");

// A small window: two amount fields, a count field, a four-digit field, a read-only output
// field that takes the focus by click only, a check box and a combo box, in this tab order.
struct TestWindow {
    QWidget window;
    TNumberEdit* amount = new TNumberEdit(&window);
    TNumberEdit* count = new TNumberEdit(&window);
    TNumberEdit* small = new TNumberEdit(&window);
    TNumberEdit* output = new TNumberEdit(&window);
    TRvCheckBox* check = new TRvCheckBox(&window);
    TRvComboBox* combo = new TRvComboBox(&window);
    TNumberEdit* other = new TNumberEdit(&window);

    TestWindow() {
        int top = 0;
        for (QWidget* control : {static_cast<QWidget*>(amount), static_cast<QWidget*>(count),
                                 static_cast<QWidget*>(small), static_cast<QWidget*>(output),
                                 static_cast<QWidget*>(check), static_cast<QWidget*>(combo),
                                 static_cast<QWidget*>(other)}) {
            control->setGeometry(0, top, 160, 21);
            control->setFocusPolicy(Qt::StrongFocus);
            top += 25;
        }
        count->setDigits(2);
        count->setDecimals(0);
        count->setNumberType(TNumberEdit::ntInteger);
        small->setDigits(4);
        small->setValue(3126);
        output->setReadOnly(true);
        output->setFocusPolicy(Qt::ClickFocus);
        check->setText(QStringLiteral("box"));
        combo->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        QWidget::setTabOrder(amount, count);
        QWidget::setTabOrder(count, small);
        QWidget::setTabOrder(small, output);
        QWidget::setTabOrder(output, check);
        QWidget::setTabOrder(check, combo);
        QWidget::setTabOrder(combo, other);
        amount->setFocus();
    }
};

// Clears the focused field by selecting all and deleting, then types `text`.
void Retype(const QString& text) {
    ui::Press(Qt::Key_End);
    ui::Press(Qt::Key_Home, Qt::ShiftModifier);
    ui::Press(Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    ui::Type(text);
}
// Opens the focused field's context menu from the keyboard and triggers the action whose text
// (Qt's untranslated one) begins with `name`.
bool TriggerMenuAction(const QString& name) {
    QWidget* field = ui::Focused();
    QContextMenuEvent menuRequest(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                  field->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(field, &menuRequest);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) {
        return false;
    }
    const QList<QAction*> actions = menu->actions();
    const auto found = std::find_if(actions.begin(), actions.end(), [&](QAction* action) {
        return action->text().startsWith(name);
    });
    if (found != actions.end()) {
        (*found)->trigger();
    }
    menu->close();
    return found != actions.end();
}
} // namespace

class ControlsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QApplication::setApplicationDisplayName(kCaption); }
    void init() {
        m_window = std::make_unique<TestWindow>();
        QVERIFY(ui::ShowAndActivate(&m_window->window));
        QCOMPARE(ui::Focused(), m_window->amount);
    }
    void cleanup() { m_window.reset(); }

    void keyFilter_data();
    void keyFilter();
    void keysThatTypeNoCharacterReachTheField();
    void enterOnEmptyTextIsDiscarded();
    void enterTakesTheValueAndMovesOn();
    void enterInReadOnlyFieldStillMovesOn();
    void lengthLimitBindsTyping();
    void lengthLimitBindsPasting();
    void menuActionsEdit_data();
    void menuActionsEdit();
    void valueIsTakenOnlyAtEntryExitAndEnter();
    void failedConversionShowsTheErrorBoxOnce();
    void failedConversionAtEnterKeepsTheFocus();
    void integerFieldRoundsItsValue_data();
    void integerFieldRoundsItsValue();
    void formattedTextIsNotRewritten();
    void longestTextIsTheWidestTypedNumber_data();
    void longestTextIsTheWidestTypedNumber();
    void settingTheHeldValueKeepsTypedText();
    void clickEntersBeforeItClicks();
    void checkBoxEnterMovesOnAndKeepsState();
    void comboBoxEnterMovesOnEvenWithListOpen();
    void comboBoxArrowsPickTheItems();
    void editableComboBoxIsQtsEditableBox();
    void controlsOnNoWindowSwallowEnter();

private:
    std::unique_ptr<TestWindow> m_window;
};

void ControlsTest::keyFilter_data() {
    QTest::addColumn<bool>("integer");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("character");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("expected");
    const int none = Qt::Key_unknown;
    const int plain = Qt::NoModifier;
    const int control = Qt::ControlModifier;
    const int keypad = Qt::KeypadModifier;

    QTest::newRow("digit") << false << "12"
                           << "3" << none << plain << "123";
    QTest::newRow("comma after digits") << false << "12"
                                        << "," << none << plain << "12,";
    QTest::newRow("comma into empty") << false << ""
                                      << "," << none << plain << "";
    QTest::newRow("second comma") << false << "1,5"
                                  << "," << none << plain << "1,5";
    QTest::newRow("comma in integer") << true << "1"
                                      << "," << none << plain << "1";
    QTest::newRow("minus") << false << "12"
                           << "-" << none << plain << "12";
    QTest::newRow("point") << false << "12"
                           << "." << int(Qt::Key_Period) << plain << "12";
    QTest::newRow("blank") << false << "12"
                           << " " << none << plain << "12";
    QTest::newRow("letter") << false << "12"
                            << "e" << none << plain << "12";
    QTest::newRow("non-ASCII digit")
        << false << "12" << QString(QChar(0x0663)) << none << plain << "12";
    QTest::newRow("backspace") << false << "12"
                               << "\b" << int(Qt::Key_Backspace) << plain << "1";
    // The keypad as a real one sends it: its decimal key types "." (or "," on some layouts)
    // and counts as a comma, under the comma's rules.
    QTest::newRow("keypad digit") << false << "12"
                                  << "3" << int(Qt::Key_3) << keypad << "123";
    QTest::newRow("keypad digit in integer") << true << "1"
                                             << "7" << int(Qt::Key_7) << keypad << "17";
    QTest::newRow("keypad point") << false << "12"
                                  << "." << int(Qt::Key_Period) << keypad << "12,";
    QTest::newRow("keypad comma") << false << "12"
                                  << "," << int(Qt::Key_Comma) << keypad << "12,";
    QTest::newRow("keypad point into empty") << false << ""
                                             << "." << int(Qt::Key_Period) << keypad << "";
    QTest::newRow("keypad point after comma") << false << "1,5"
                                              << "." << int(Qt::Key_Period) << keypad << "1,5";
    QTest::newRow("keypad point in integer") << true << "1"
                                             << "." << int(Qt::Key_Period) << keypad << "1";
    QTest::newRow("keypad minus") << false << "12"
                                  << "-" << int(Qt::Key_Minus) << keypad << "12";
    // What a real keyboard sends with the shortcuts: the control character, which is discarded,
    // so the edit control never sees the shortcut.
    QTest::newRow("Ctrl+V") << false << "12"
                            << "\x16" << int(Qt::Key_V) << control << "12";
    QTest::newRow("Ctrl+X") << false << "12"
                            << "\x18" << int(Qt::Key_X) << control << "12";
    QTest::newRow("Ctrl+Z") << false << "12"
                            << "\x1a" << int(Qt::Key_Z) << control << "12";
    QTest::newRow("escape") << false << "12"
                            << "\x1b" << int(Qt::Key_Escape) << plain << "12";
}

void ControlsTest::keyFilter() {
    QFETCH(bool, integer);
    QFETCH(QString, typed);
    QFETCH(QString, character);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, expected);
    QGuiApplication::clipboard()->setText(QStringLiteral("99"));
    if (integer) {
        ui::PressTab();
    }
    auto* field = qobject_cast<TNumberEdit*>(ui::Focused());
    QVERIFY(field);
    Retype(typed);
    ui::Press(Qt::Key(key), Qt::KeyboardModifiers(modifiers), character);
    QCOMPARE(field->text(), expected);
}

void ControlsTest::keysThatTypeNoCharacterReachTheField() {
    Retype(QStringLiteral("123"));
    ui::Press(Qt::Key_Home);
    ui::Press(Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    ui::Press(Qt::Key_Right);
    ui::Press(Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    QCOMPARE(m_window->amount->text(), QStringLiteral("3"));
}

void ControlsTest::enterOnEmptyTextIsDiscarded() {
    ui::ModalBoxWatcher boxes;
    m_window->amount->setValue(7);
    Retype(QString());
    ui::PressEnter();
    QCOMPARE(ui::Focused(), m_window->amount);
    QCOMPARE(m_window->amount->value(), Amount(7));
    QVERIFY(boxes.Seen().empty());
}

void ControlsTest::enterTakesTheValueAndMovesOn() {
    QSignalSpy entered(m_window->count, &TNumberEdit::entered);
    Retype(QStringLiteral("12,5"));
    ui::PressEnter();
    QCOMPARE(m_window->amount->value(), Amount(12.5));
    QCOMPARE(m_window->amount->text(), QStringLiteral("12,50"));
    QCOMPARE(ui::Focused(), m_window->count);
    QCOMPARE(entered.count(), 1);
    // Entry selects the whole text, so typing replaces it.
    ui::Type(QStringLiteral("4"));
    QCOMPARE(m_window->count->text(), QStringLiteral("4"));
}

void ControlsTest::enterInReadOnlyFieldStillMovesOn() {
    ui::Click(m_window->output);
    QCOMPARE(ui::Focused(), m_window->output);
    ui::Type(QStringLiteral("5"));
    QCOMPARE(m_window->output->text(), QStringLiteral("0,00"));
    ui::PressEnter();
    QCOMPARE(ui::Focused(), m_window->check);
}

void ControlsTest::lengthLimitBindsTyping() {
    ui::PressTab();
    ui::PressTab();
    QCOMPARE(ui::Focused(), m_window->small);
    QCOMPARE(m_window->small->text(), QStringLiteral("3126,00"));
    ui::Press(Qt::Key_End);
    ui::Type(QStringLiteral("5"));
    QCOMPARE(m_window->small->text(), QStringLiteral("3126,00"));
    ui::Press(Qt::Key_Left, Qt::ShiftModifier);
    ui::Type(QStringLiteral("5"));
    QCOMPARE(m_window->small->text(), QStringLiteral("3126,00"));
    ui::Press(Qt::Key_Home, Qt::ShiftModifier);
    ui::Type(QStringLiteral("98765"));
    QCOMPARE(m_window->small->text(), QStringLiteral("9876"));
    ui::Press(Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    QCOMPARE(m_window->small->text(), QStringLiteral("987"));

    ui::PressBacktab();
    QCOMPARE(ui::Focused(), m_window->count);
    ui::Type(QStringLiteral("123"));
    QCOMPARE(m_window->count->text(), QStringLiteral("12"));
}

void ControlsTest::lengthLimitBindsPasting() {
    ui::PressTab();
    ui::PressTab();
    QGuiApplication::clipboard()->setText(QStringLiteral("ab123456"));
    ui::Press(Qt::Key_Insert, Qt::ShiftModifier);
    // Pasted text is not filtered, only cut to the room left.
    QCOMPARE(m_window->small->text(), QStringLiteral("ab12"));

    ui::Press(Qt::Key_End);
    QVERIFY(TriggerMenuAction(QStringLiteral("&Paste")));
    QCOMPARE(m_window->small->text(), QStringLiteral("ab12"));
}

// The menu's actions edit as Qt's own do, whatever shortcut the menu shows beside them.
void ControlsTest::menuActionsEdit_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clipboard");
    QTest::newRow("cut") << "Cu&t"
                         << "1"
                         << "23";
    QTest::newRow("copy") << "&Copy"
                          << "123"
                          << "23";
    QTest::newRow("paste") << "&Paste"
                           << "19"
                           << "9";
    QTest::newRow("delete") << "Delete"
                            << "1"
                            << "9";
}

void ControlsTest::menuActionsEdit() {
    QFETCH(QString, action);
    QFETCH(QString, text);
    QFETCH(QString, clipboard);
    Retype(QStringLiteral("123"));
    ui::Press(Qt::Key_Left, Qt::ShiftModifier);
    ui::Press(Qt::Key_Left, Qt::ShiftModifier);
    QGuiApplication::clipboard()->setText(QStringLiteral("9"));
    QVERIFY(TriggerMenuAction(action));
    QCOMPARE(m_window->amount->text(), text);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
}

void ControlsTest::valueIsTakenOnlyAtEntryExitAndEnter() {
    Retype(QStringLiteral("1,234"));
    QCOMPARE(m_window->amount->value(), Amount(0));
    ui::PressTab();
    QCOMPARE(m_window->amount->value(), Decimal(1234, 3));
    QCOMPARE(m_window->amount->text(), QStringLiteral("1,23"));
    // Coming back takes the shown, rounded number.
    ui::PressBacktab();
    QCOMPARE(m_window->amount->value(), Decimal(123, 2));
}

void ControlsTest::failedConversionShowsTheErrorBoxOnce() {
    ui::ModalBoxWatcher boxes;
    m_window->amount->setValue(5);
    Retype(QString());
    ui::PressTab();
    QCOMPARE(boxes.Seen().size(), 1u);
    const ui::SeenBox& box = boxes.Seen().front();
    QCOMPARE(box.caption, kCaption);
    QCOMPARE(box.text, QStringLiteral("'' is not a valid floating point value."));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttonCount, 1);
    QCOMPARE(m_window->amount->text(), QString());
    QCOMPARE(m_window->amount->value(), Amount(5));
    QTRY_COMPARE(ui::Focused(), m_window->count);

    QSignalSpy entered(m_window->amount, &TNumberEdit::entered);
    ui::PressBacktab();
    QCOMPARE(boxes.Seen().size(), 2u);
    QCOMPARE(entered.count(), 0);
    QTRY_COMPARE(ui::Focused(), m_window->amount);
    // Closing the box and getting the focus back raise no further box: the watcher would
    // record one that came while the events settle.
    QVERIFY(!QTest::qWaitFor([&] { return boxes.Seen().size() > 2; }, 300));
    QCOMPARE(boxes.Seen().size(), 2u);
}

void ControlsTest::failedConversionAtEnterKeepsTheFocus() {
    ui::ModalBoxWatcher boxes;
    QGuiApplication::clipboard()->setText(QStringLiteral("1x"));
    Retype(QString());
    ui::Press(Qt::Key_Insert, Qt::ShiftModifier);
    ui::PressEnter();
    QCOMPARE(boxes.Seen().size(), 1u);
    QCOMPARE(boxes.Seen().front().text,
             QStringLiteral("'1x' is not a valid floating point value."));
    QTRY_COMPARE(ui::Focused(), m_window->amount);
    QCOMPARE(m_window->amount->text(), QStringLiteral("1x"));
}

void ControlsTest::integerFieldRoundsItsValue_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("realText");
    QTest::newRow("2.5 to even 2") << 2.5 << "2"
                                   << "2,00";
    QTest::newRow("3.5 to even 4") << 3.5 << "4"
                                   << "4,00";
    QTest::newRow("-2.5 to even -2") << -2.5 << "-2"
                                     << "-2,00";
    QTest::newRow("2.6 up") << 2.6 << "3"
                            << "3,00";
    // Sixteen digits of precision show the clamped values in scientific notation.
    QTest::newRow("beyond 64 bits clamps") << 1e30 << "9223372036854775807"
                                           << "9,223372036854776E18";
    QTest::newRow("below 64 bits clamps") << -1e30 << "-9223372036854775808"
                                          << "-9,223372036854776E18";
}

void ControlsTest::integerFieldRoundsItsValue() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QFETCH(QString, realText);
    TNumberEdit* field = m_window->count;
    field->setValue(Amount(value));
    QCOMPARE(field->text(), text);
    QCOMPARE(field->value(), static_cast<Amount>(text.toLongLong()));

    // Switching a real field to whole numbers rounds it too; switching back keeps the rounding.
    TNumberEdit* real = m_window->other;
    real->setValue(Amount(value));
    real->setNumberType(TNumberEdit::ntInteger);
    QCOMPARE(real->text(), text);
    real->setNumberType(TNumberEdit::ntReal);
    QCOMPARE(real->text(), realText);
}

void ControlsTest::formattedTextIsNotRewritten() {
    Retype(QStringLiteral("8,00"));
    QSignalSpy changes(m_window->amount, &QLineEdit::textChanged);
    ui::PressTab();
    QCOMPARE(changes.count(), 0);
    QCOMPARE(m_window->amount->value(), Amount(8));

    ui::PressBacktab();
    Retype(QStringLiteral("8"));
    changes.clear();
    ui::PressTab();
    QCOMPARE(changes.count(), 1);
    QCOMPARE(m_window->amount->text(), QStringLiteral("8,00"));
}

void ControlsTest::longestTextIsTheWidestTypedNumber_data() {
    QTest::addColumn<int>("tabs");
    QTest::addColumn<QString>("longest");
    QTest::newRow("amount: 16 digits, 2 decimals") << 0 << "9999999999999999,00";
    QTest::newRow("count: 2 digits") << 1 << "99";
    QTest::newRow("4 digits, 2 decimals") << 2 << "9999,00";
}

// The widest number is the one that fills the field's length limit with nines.
void ControlsTest::longestTextIsTheWidestTypedNumber() {
    QFETCH(int, tabs);
    QFETCH(QString, longest);
    for (int tab = 0; tab < tabs; ++tab) {
        ui::PressTab();
    }
    auto* field = qobject_cast<TNumberEdit*>(ui::Focused());
    QVERIFY(field);
    Retype(QString(20, QLatin1Char('9')));
    ui::PressTab();
    QCOMPARE(field->text(), longest);
    QCOMPARE(field->LongestText(), longest);
}

void ControlsTest::settingTheHeldValueKeepsTypedText() {
    m_window->amount->setValue(4);
    Retype(QStringLiteral("9"));
    m_window->amount->setValue(4);
    QCOMPARE(m_window->amount->text(), QStringLiteral("9"));
    m_window->amount->setValue(5);
    QCOMPARE(m_window->amount->text(), QStringLiteral("5,00"));
}

void ControlsTest::clickEntersBeforeItClicks() {
    QStringList events;
    connect(m_window->other, &TNumberEdit::entered, [&] { events << "entered"; });
    connect(m_window->other, &TNumberEdit::clicked, [&] { events << "clicked"; });
    ui::Click(m_window->other);
    QCOMPARE(events, QStringList({"entered", "clicked"}));
    ui::Click(m_window->other);
    QCOMPARE(events, QStringList({"entered", "clicked", "clicked"}));
}

void ControlsTest::checkBoxEnterMovesOnAndKeepsState() {
    QTest::mouseClick(m_window->check, Qt::LeftButton, {}, QPoint(8, 10));
    QVERIFY(m_window->check->isChecked());
    QCOMPARE(ui::Focused(), m_window->check);
    ui::PressEnter();
    QCOMPARE(ui::Focused(), m_window->combo);
    QVERIFY(m_window->check->isChecked());
    ui::PressBacktab();
    ui::Press(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QVERIFY(!m_window->check->isChecked());
}

void ControlsTest::comboBoxEnterMovesOnEvenWithListOpen() {
    m_window->combo->setFocus();
    ui::PressEnter();
    QCOMPARE(ui::Focused(), m_window->other);

    m_window->combo->setFocus();
    m_window->combo->showPopup();
    QVERIFY(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    // With the list open, the keyboard reaches the list.
    QTest::keyClick(QApplication::activePopupWidget()->focusWidget(), Qt::Key_Return);
    QCOMPARE(ui::Focused(), m_window->other);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

// Only Enter is the combo box's own: the arrows still reach it and pick the items.
void ControlsTest::comboBoxArrowsPickTheItems() {
    m_window->combo->setFocus();
    ui::Press(Qt::Key_Down);
    QCOMPARE(m_window->combo->currentIndex(), 1);
    ui::Press(Qt::Key_Up);
    QCOMPARE(m_window->combo->currentIndex(), 0);
    QCOMPARE(ui::Focused(), m_window->combo);
}

// Made editable, the box is what Qt's own editable combo box is: drawn alike, completing what
// is typed from its items, and opening the same list.
void ControlsTest::editableComboBoxIsQtsEditableBox() {
    QWidget window;
    TRvComboBox ours(&window);
    QComboBox qts(&window);
    const QStringList towns = {QStringLiteral("Praha"), QStringLiteral("Brno"),
                               QStringLiteral("Ostrava")};
    for (QComboBox* box : {static_cast<QComboBox*>(&ours), &qts}) {
        box->addItems(towns);
        box->resize(155, 21);
        // Neither takes the focus when the window opens, so that both are drawn alike.
        box->setFocusPolicy(Qt::ClickFocus);
    }
    ours.setEditable(true);
    qts.setEditable(true);
    // Away from the pointer, which would light up the one it is over.
    ours.move(0, 40);
    qts.move(0, 70);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(ours.grab().toImage(), qts.grab().toImage());

    struct Opened {
        QString completed;
        QString view;
        QString delegate;
        Qt::ScrollBarPolicy scrollBars;
        bool mouseTracking;
        QSize list;
        QImage picture;
    };
    const auto typeAndOpen = [](QComboBox& box) {
        ui::Click(box.lineEdit());
        ui::Press(Qt::Key_A, Qt::ControlModifier);
        ui::Type(QStringLiteral("br"));
        Opened opened{box.currentText(), {}, {}, {}, {}, {}, {}};
        ui::Press(Qt::Key_Down, Qt::AltModifier);
        QWidget* popup = nullptr;
        if (QTest::qWaitFor([&] { return (popup = QApplication::activePopupWidget()); })) {
            QAbstractItemView* view = box.view();
            opened.view = QString::fromLatin1(view->metaObject()->className());
            opened.delegate = QString::fromLatin1(view->itemDelegate()->metaObject()->className());
            opened.scrollBars = view->verticalScrollBarPolicy();
            opened.mouseTracking = view->hasMouseTracking();
            opened.list = popup->size();
            opened.picture = popup->grab().toImage();
            ui::Press(Qt::Key_Escape);
        }
        return opened;
    };
    const Opened mine = typeAndOpen(ours);
    const Opened theirs = typeAndOpen(qts);
    QCOMPARE(mine.completed, QStringLiteral("brno"));
    QCOMPARE(mine.completed, theirs.completed);
    QVERIFY(!mine.view.isEmpty());
    QCOMPARE(mine.view, theirs.view);
    QCOMPARE(mine.delegate, theirs.delegate);
    QCOMPARE(mine.scrollBars, theirs.scrollBars);
    QCOMPARE(mine.mouseTracking, theirs.mouseTracking);
    QCOMPARE(mine.list, theirs.list);
    QCOMPARE(mine.picture, theirs.picture);
}

void ControlsTest::controlsOnNoWindowSwallowEnter() {
    TRvCheckBox lonelyBox;
    TNumberEdit lonelyField;
    for (QWidget* control :
         {static_cast<QWidget*>(&lonelyBox), static_cast<QWidget*>(&lonelyField)}) {
        control->setFocus();
        QVERIFY(ui::ShowAndActivate(control));
        ui::PressEnter();
        QCOMPARE(ui::Focused(), control);
        control->close();
    }
}

QTEST_MAIN(ControlsTest)
#include "ControlsTest.moc"
