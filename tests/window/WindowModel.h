#pragma once

// The main window as it is meant to behave, written apart from the window's code:
// what each field shows and holds, when it takes its number from its text, which keys it admits,
// where the focus goes, when a pass runs and which error boxes come. The results of a pass come
// from the independent model of the calculation (PassModel.h).

#include "Amount.h"
#include "LawPeriods.h"
#include "OrdersWindowModel.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class WindowModel {
public:
    enum class Role { AmountInput, CountInput, Output, Subsistence };

    struct Field {
        const char* name;
        Role role;
        // The pass result the field shows; none for the inputs.
        int result;
        ushort digits;
        ushort decimals;
        bool whole;
        QString text = {};
        Amount value = 0;
        // The edit control's cursor and the other end of its selection.
        int cursor = 0;
        int anchor = 0;
        // Every text the field has shown since the program last set it: what the edit control's
        // undo and redo may go back to.
        QStringList undoable = {};

        bool ReadOnly() const { return role == Role::Output; }
        bool HasSelection() const { return cursor != anchor; }
        QString Selected() const;
    };

    // The window as it opens on a day in 2008: the first pass from creation, the focus in the
    // spouse box. New orders are delivered `today`.
    explicit WindowModel(QDate today);

    // Keys, all to the control that has the focus.
    void Type(QChar character);
    void KeypadDecimal() { Type(QLatin1Char(',')); }
    void Backspace();
    void Delete();
    void Home();
    void End();
    void SelectToStart();
    void Enter();
    void Tab() { MoveFocus(NextStop(m_focus, +1)); }
    void Backtab() { MoveFocus(NextStop(m_focus, -1)); }
    void Space();
    void PeriodShortcut() { MoveFocus(QStringLiteral("CBPeriod")); }
    void PeriodUp() { StepPeriod(-1); }
    void PeriodDown() { StepPeriod(+1); }
    void PeriodEnd();

    // The edit control's actions, from its context menu or their shortcuts.
    void Copy();
    void Cut();
    void Paste();
    void DeleteSelection();
    void SelectAll();
    // What undo or redo made of the focused field's text is the edit control's own affair; it
    // must be a text the field showed since it was last set. False when it is not.
    bool UndoGaveText(const QString& text, int cursor, int anchor);
    // Which actions of the focused field's menu are enabled, by their names in Qt's menu.
    bool ActionEnabled(const QString& action) const;

    // Copied from another program.
    void SetClipboard(const QString& text) { m_clipboard = text; }

    // The mouse: a left click at the right end of a control, a right click that opens a
    // field's menu, and an item picked from the period list.
    void Click(const QString& control);
    // Where the press put the cursor is the edit control's affair: the text may have changed
    // under the mouse during the press. False when it lies outside the focused field's text.
    bool PressPutCursorAt(int cursor);
    void RightClick(const QString& field);
    void ChoosePeriod(int index);

    QString Focus() const { return m_focus; }
    const std::vector<Field>& Fields() const { return m_fields; }
    const Field* FieldNamed(const QString& name) const;
    bool SpouseTicked() const { return m_spouse; }
    int PeriodIndex() const { return m_periodIndex; }
    QString PeriodText() const;
    HousingCaseTexts CaseTexts() const;
    QString Clipboard() const { return m_clipboard; }

    // The orders window: opened by Alt+V or BOrders (made on the first, with a pass that it
    // follows, as every pass after it), and which of the two windows has the keyboard.
    void OpenOrders();
    void ActivateMain() { m_ordersActive = false; }
    void ActivateOrders() { m_ordersActive = m_orders.has_value(); }
    bool OrdersActive() const { return m_ordersActive; }
    OrdersWindowModel* Orders() { return m_orders ? &*m_orders : nullptr; }
    // The texts of the error boxes since the last call.
    QStringList TakeBoxes();

    // The period list, newest first.
    static const LawPeriod& PeriodAt(int index);
    static int PeriodCount();
    // The controls a person can click: the fields shown, the two boxes and the three lists.
    static QStringList Clickable();

private:
    Field* Focused();
    Field* Named(const QString& name);
    QString NextStop(const QString& from, int direction) const;
    void MoveFocus(const QString& to);
    void EntryStep(Field& field);
    void ExitStep(Field& field);
    bool TakeValue(Field& field);
    void FormatText(Field& field);
    void SetValue(Field& field, Amount value);
    void SetText(Field& field, const QString& text);
    void Edit(Field& field, const QString& text, int cursor);
    void Insert(Field& field, const QString& inserted);
    int Room(const Field& field) const;
    void Changed(const Field& field);
    void Pass();
    void StepPeriod(int direction);
    void SetPeriod(int index);
    static std::vector<Field> InitialFields();

    std::vector<Field> m_fields;
    QString m_focus;
    bool m_spouse = false;
    int m_periodIndex;
    QString m_clipboard;
    QStringList m_boxes;
    QDate m_today;
    std::optional<OrdersWindowModel> m_orders;
    bool m_ordersActive = false;
};
