#pragma once

#include "FocusTracker.h"
#include "NumberEdit.h"
#include "OrderMerge.h"
#include "OrdersModel.h"

#include <QUndoStack>

#include <QDate>
#include <QFont>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableView>

#include <functional>

// The delivery date's editor: its text is read back on leaving it, as a number field's is, so
// that a text that is no date is reported the same way, naming its row.
class TDateEdit : public QLineEdit, public FocusSteps {
    Q_OBJECT

public:
    TDateEdit(int line, QWidget* parent) : QLineEdit(parent), m_line(line) {}

    void EnterStep() override { selectAll(); }
    void ExitStep() override;

private:
    int m_line;
};

// An amount's editor: the number field, whose refusal names the row and column.
class TOrderAmountEdit : public TNumberEdit {
    Q_OBJECT

public:
    TOrderAmountEdit(int line, int column, QWidget* parent)
        : TNumberEdit(parent), m_line(line), m_column(column) {}

    void ExitStep() override;

private:
    int m_line;
    int m_column;
};

// The editors of the cells: amounts in number fields with their key filter and conversions, the
// kind from its list, the date as "d. M. yyyy". A text that is no number or date leaves the cell
// as it was; leaving the editor reports it, through the focus steps.
class TOrderDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    // The kind's cell as wide as its list, which shows each kind whole beside its arrow.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Whether the last editor's text was taken.
    bool Taken() const { return m_taken; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    mutable bool m_taken = true;
    // The list's width in the font it was last measured in.
    mutable QFont m_kindFont;
    mutable int m_kindWidth = -1;
};

// The table of orders, kept by keyboard alone: Tab and Enter move on through the cells that can
// be edited (typing starts editing, F2 edits the text there), Insert adds a row below the
// current one, Delete removes the selected rows (or the current one), and Ctrl+V adds a row for
// each line pasted. Every change is a step that Undo takes back and Redo makes again.
class TOrdersTable : public QTableView {
    Q_OBJECT

public:
    using Clock = std::function<QDate()>;

    explicit TOrdersTable(QWidget* parent = nullptr);

    void SetOrders(TOrdersModel* orders);
    TOrdersModel* Orders() const { return m_orders; }
    // The day a new row is delivered on, until the clerk types its own.
    void SetClock(Clock today) { m_today = std::move(today); }
    // Takes what an open editor holds; false (and reported) where it is no number or date.
    bool CommitEditor();
    // How wide the table must be to show every column whole, without scrolling sideways.
    int WholeWidth() const;
    // The creditor's column takes the width the others leave, and never less than its names.
    void FitCreditorColumn();
    // Adds a row for each readable row of a spreadsheet's text, or updates the order listed
    // already; says how many, and names the rows it could not read, in one box.
    void Paste(const QString& text);
    // The paste's one change to the orders.
    void ApplyPaste(const MergedOrders& merged);

Q_SIGNALS:
    // What the last paste did, to show beside the table.
    void pasted(const QString& report);

public Q_SLOTS:
    void Undo();
    void Redo();

protected:
    // An edited cell's text, taken as one step to undo.
    void commitData(QWidget* editor) override;
    QItemSelectionModel::SelectionFlags
    selectionCommand(const QModelIndex& index, const QEvent* event = nullptr) const override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int CreditorNamesWidth() const;
    bool MoveOn(bool forward);
    void InsertRow();
    void RemoveRows();
    std::vector<int> SelectedRows() const;
    void Record(const std::function<void()>& change);
    void TakeStep(void (QUndoStack::*step)());
    void GoTo(int row, int column);

    TOrdersModel* m_orders = nullptr;
    TOrderDelegate* m_delegate = nullptr;
    Clock m_today = &QDate::currentDate;
    QUndoStack m_edits;
};
