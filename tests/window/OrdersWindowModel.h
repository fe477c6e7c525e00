#pragma once

// The orders window as it is meant to behave, written apart from its code: the rows typed and
// pasted, the table's current cell, the focus, the three boxes, the error boxes, and what the
// window shows of the split of the main window's deduction among the orders. The split's figures
// themselves are `SplitDeduction`'s, whose rules its own tests work out by hand.

#include "Amount.h"
#include "LawPeriods.h"
#include "OrderSplit.h"
#include "Pass.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

class OrdersWindowModel {
public:
    enum Column { Place, Creditor, Kind, Delivered, Owed, Current, Deduction, StillOwed, Columns };
    enum Box { Insolvency, PensionException, FourOrders, EmployerFee, BoxCount };
    // How an edit of a cell ends.
    enum EndKey { EndTab, EndBacktab, EndEnter, EndEscape, EndKeyCount };

    struct Row {
        QString creditor;
        OrderKind kind = OrderKind::Other;
        QDate delivered;
        Amount owed = 0;
        Amount current = 0;

        bool operator==(const Row&) const = default;
    };

    // What a month's deduction comes to for each order and in all, in hallers, and whether the
    // four-orders rule applied: what the window shows of the split.
    struct Split {
        std::vector<int64_t> paid;
        std::vector<int64_t> owed;
        int64_t employerFee = 0;
        int64_t toAdministrator = 0;
        int64_t deducted = 0;
        int64_t debtorKeeps = 0;
        bool fourOrdersRule = false;
        bool fourOrdersDeclared = false;
    };

    explicit OrdersWindowModel(QDate today);

    // A pass of the main window: its results, the net wage it took and its period.
    void FollowPass(const PassResults& results, Amount netEarnings, const LawPeriod& period);

    // Keys to the control that has the window's focus. A typed text goes into the current cell
    // (ending with Tab, Shift+Tab, Enter or Escape); `emptied` edits the cell with F2 and
    // Backspace instead.
    void Tab() { MoveFocus(true); }
    void Backtab() { MoveFocus(false); }
    void Enter();
    void Space();
    void Insert();
    void Delete();
    void Paste(const QString& clipboard);
    // Ctrl+Z, and Ctrl+Y or Ctrl+Shift+Z, from any control of the window: every change of the
    // rows is a step; the current cell goes to the first row the step changed.
    void Undo() { TakeStep(-1); }
    void Redo() { TakeStep(1); }
    // Alt+E, the table's caption.
    void FocusTable() { m_focus = QStringLiteral("TableOrders"); }
    // A click on a cell makes it the current one.
    void ClickCell(int row, int column);
    void EditCurrentCell(const QString& typed, bool emptied, EndKey end);
    void ClickBox(Box box);
    void BoxMnemonic(Box box);

    // Whether the cell can be edited: the place and the results cannot, current maintenance
    // only for maintenance.
    bool Editable(int row, int column) const;
    QString Focus() const { return m_focus; }
    int CurrentRow() const { return m_currentRow; }
    int CurrentColumn() const { return m_currentColumn; }
    int RowCount() const { return static_cast<int>(m_rows.size()); }
    QString Text(int row, int column) const;
    QString DeductedText() const { return Halers(m_split.deducted); }
    QString EmployerFeeText() const { return Halers(m_split.employerFee); }
    QString AdministratorText() const { return Halers(m_split.toAdministrator); }
    QString DebtorKeepsText() const { return Halers(m_split.debtorKeeps); }
    QString RulesText() const;
    QString PassText() const;
    bool MaintenanceNoteShown() const;
    bool Checked(Box box) const { return m_checked[box]; }
    bool Enabled(Box box) const;
    QStringList TakeBoxes();
    QString PastedText() const { return m_pasted; }

    static const char* BoxName(Box box);
    // An amount of hallers as the amount fields show it.
    static QString Halers(int64_t halers);

private:
    QStringList Stops() const;
    void MoveFocus(bool forward);
    bool MoveOn(bool forward);
    void SetCurrent(int row, int column);
    void TakeStep(int by);
    void ShowOptions();
    void Recalculate();
    Split SplitShown() const;
    void Toggle(Box box);

    QDate m_today;
    std::vector<Row> m_rows;
    std::vector<int> m_places;
    // The rows after each step, the first before any; the step the rows are at.
    std::vector<std::vector<Row>> m_steps{{}};
    int m_step = 0;
    Split m_split;
    const LawPeriod* m_period = &DescribedPeriod();
    PassResults m_results{};
    Amount m_netEarnings = 0;
    std::array<bool, BoxCount> m_checked{};
    QString m_focus = QStringLiteral("TableOrders");
    int m_currentRow = -1;
    int m_currentColumn = -1;
    QStringList m_boxes;
    // What the last paste did, as the window shows it beside the table.
    QString m_pasted;
};
