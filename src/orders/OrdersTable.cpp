#include "OrdersTable.h"

#include "ConvertError.h"
#include "DayText.h"
#include "EnterKey.h"
#include "ErrorBox.h"
#include "NumberEdit.h"
#include "OrderEdits.h"
#include "OrderMessages.h"
#include "OrderPaste.h"
#include "OrderTexts.h"
#include "SystemPalette.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <memory>

namespace {
bool IsAmountColumn(int column) {
    return column == TOrdersModel::Owed || column == TOrdersModel::Current;
}

// The keys that leave an editor for the next or the previous cell.
bool MovesOn(const QKeyEvent* key) {
    return IsEnterKey(key) || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
}

const TOrdersModel& OrdersOf(const QModelIndex& index) {
    return *static_cast<const TOrdersModel*>(index.model());
}

// What the editor holds, as the model takes it: the kind by its text.
QString EditorText(const QWidget* editor) {
    if (const auto* list = qobject_cast<const QComboBox*>(editor)) {
        return list->currentText();
    }
    return static_cast<const QLineEdit*>(editor)->text();
}

// The kinds' list as its editor shows them. The list it drops down is as wide as the box, which
// a style's menu items, with room for a check mark, can outgrow.
QComboBox* NewKindList(QWidget* parent) {
    auto* list = new QComboBox(parent);
    for (const OrderKind kind : kOrderKinds) {
        list->addItem(KindText(kind));
    }
    QAbstractItemView* items = list->view();
    items->setMinimumWidth(items->sizeHintForColumn(0) + 2 * items->frameWidth());
    return list;
}

QString EditorName(const QModelIndex& index) {
    return QStringLiteral("%1, řádek %2")
        .arg(TOrdersModel::Caption(index.column()))
        .arg(index.row() + 1);
}
} // namespace

void TDateEdit::ExitStep() {
    try {
        DateOf(text());
    } catch (const EDateError&) {
        throw std::runtime_error(DateMessage(m_line, text()).toStdString());
    }
}

void TOrderAmountEdit::ExitStep() {
    try {
        TNumberEdit::ExitStep();
    } catch (const EConvertError&) {
        throw std::runtime_error(AmountMessage(m_line, m_column, text()).toStdString());
    }
}

QWidget* TOrderDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                      const QModelIndex& index) const {
    QWidget* editor = nullptr;
    const int column = index.column();
    if (IsAmountColumn(column)) {
        auto* field = new TOrderAmountEdit(index.row() + 1, column, parent);
        field->setFrame(false);
        editor = field;
    } else if (column == TOrdersModel::Kind) {
        editor = NewKindList(parent);
    } else if (column == TOrdersModel::Delivered) {
        auto* date = new TDateEdit(index.row() + 1, parent);
        date->setFrame(false);
        editor = date;
    } else {
        auto* text = new QLineEdit(parent);
        text->setFrame(false);
        editor = text;
    }
    editor->setAccessibleName(EditorName(index));
    // Where the caption alone does not say what to type, the editor says it as the column does.
    editor->setAccessibleDescription(TOrdersModel::Description(column));
    editor->setToolTip(TOrdersModel::Description(column));
    return editor;
}

// The number fields hold the amount itself, not the text of its places; the other editors
// start from the cell's text.
void TOrderDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const int column = index.column();
    if (IsAmountColumn(column)) {
        const OrderRow& order = OrdersOf(index).Row(index.row());
        static_cast<TNumberEdit*>(editor)->setValue(
            column == TOrdersModel::Owed ? order.owed : order.currentMaintenance);
    } else if (column == TOrdersModel::Kind) {
        static_cast<QComboBox*>(editor)->setCurrentText(index.data(Qt::EditRole).toString());
    } else {
        static_cast<QLineEdit*>(editor)->setText(index.data(Qt::EditRole).toString());
    }
}

// The model refuses a text that is no number or date and keeps the cell as it was: the focus
// steps report it on leaving.
void TOrderDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                  const QModelIndex& index) const {
    m_taken = model->setData(index, EditorText(editor), Qt::EditRole);
}

QSize TOrderDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (index.column() != TOrdersModel::Kind) {
        return size;
    }
    if (m_kindWidth < 0 || m_kindFont != option.font) {
        const std::unique_ptr<QComboBox> list(NewKindList(nullptr));
        list->setFont(option.font);
        m_kindFont = option.font;
        m_kindWidth = list->sizeHint().width();
    }
    size.setWidth(std::max(size.width(), m_kindWidth));
    return size;
}

// Tab and Enter take the editor's text and, where it was taken, move on as in the table; the
// editor never moves on by itself. Escape gives the edit up: the editor shows the cell's value
// again before it goes, so that leaving it reports nothing about a text that was dropped.
bool TOrderDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const auto others = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        auto* view = qobject_cast<QAbstractItemView*>(parent());
        if (key->key() == Qt::Key_Escape && others == Qt::NoModifier && view &&
            view->indexWidget(view->currentIndex()) == editor) {
            setEditorData(editor, view->currentIndex());
            // The number field keeps its value and shows it again.
            if (auto* field = qobject_cast<TNumberEdit*>(editor)) {
                field->FormatText();
            }
        }
        if (MovesOn(key) && others == Qt::NoModifier) {
            auto* table = qobject_cast<QWidget*>(parent());
            Q_EMIT commitData(editor);
            const bool taken = m_taken;
            Q_EMIT closeEditor(editor, NoHint);
            if (taken && table) {
                QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
                QCoreApplication::sendEvent(table, &again);
            }
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

// A style's highlight is made for a selected line of a list, not always for reading on it: the
// current cell's text is black or white, whichever reads better on it.
void TOrderDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        option->palette.setColor(group, QPalette::HighlightedText,
                                 ReadableOn(option->palette.color(group, QPalette::Highlight)));
    }
    // A doubt is marked by the style's own warning sign, which reads on every palette.
    if (index.data(TOrdersModel::DoubtRole).toBool()) {
        const QStyle* style = option->widget ? option->widget->style() : QApplication::style();
        option->icon = style->standardIcon(QStyle::SP_MessageBoxWarning, option, option->widget);
        option->features |= QStyleOptionViewItem::HasDecoration;
        const int side = option->fontMetrics.height();
        option->decorationSize = QSize(side, side);
    }
}

TOrdersTable::TOrdersTable(QWidget* parent) : QTableView(parent) {
    m_delegate = new TOrderDelegate(this);
    setItemDelegate(m_delegate);
    setTabKeyNavigation(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::DoubleClicked);
    verticalHeader()->hide();
    setWordWrap(false);
}

void TOrdersTable::SetOrders(TOrdersModel* orders) {
    m_orders = orders;
    m_edits.clear();
    setModel(orders);
    QHeaderView* header = horizontalHeader();
    // Every column as wide as its caption and its widest cell: nothing is cut off. Qt's
    // stretching would squeeze the creditor's column below its names where room is short.
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(TOrdersModel::Creditor, QHeaderView::Fixed);
    header->setStretchLastSection(false);
    connect(header, &QHeaderView::sectionResized, this, [this](int column) {
        if (column != TOrdersModel::Creditor) {
            FitCreditorColumn();
        }
    });
    connect(orders, &TOrdersModel::ordersChanged, this, &TOrdersTable::FitCreditorColumn);
    FitCreditorColumn();
}

int TOrdersTable::WholeWidth() const {
    const QHeaderView* header = horizontalHeader();
    const int creditor = TOrdersModel::Creditor;
    const int columns = header->length() - header->sectionSize(creditor) + CreditorNamesWidth();
    const QScrollBar* bar = verticalScrollBar();
    return columns + 2 * frameWidth() + (bar->isVisibleTo(this) ? bar->sizeHint().width() : 0);
}

int TOrdersTable::CreditorNamesWidth() const {
    const int creditor = TOrdersModel::Creditor;
    return std::max(horizontalHeader()->sectionSizeHint(creditor), sizeHintForColumn(creditor));
}

void TOrdersTable::FitCreditorColumn() {
    QHeaderView* header = horizontalHeader();
    const int column = TOrdersModel::Creditor;
    const int spare = viewport()->width() - (header->length() - header->sectionSize(column));
    header->resizeSection(column, std::max(CreditorNamesWidth(), spare));
}

void TOrdersTable::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    if (m_orders != nullptr) {
        FitCreditorColumn();
    }
}

bool TOrdersTable::CommitEditor() {
    QWidget* editor = indexWidget(currentIndex());
    if (state() != EditingState || editor == nullptr) {
        return true;
    }
    commitData(editor);
    const bool taken = m_delegate->Taken();
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return taken;
}

void TOrdersTable::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        Paste(QApplication::clipboard()->text());
        return;
    }
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        switch (event->key()) {
        case Qt::Key_Insert:
            InsertRow();
            return;
        case Qt::Key_Delete:
            RemoveRows();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!MoveOn(true)) {
                QWidget::focusNextPrevChild(true);
            }
            return;
        default:
            break;
        }
    }
    QTableView::keyPressEvent(event);
}

// Past the last cell, or before the first, the focus leaves the table.
bool TOrdersTable::focusNextPrevChild(bool next) {
    return MoveOn(next) || QWidget::focusNextPrevChild(next);
}

// To the next (or previous) cell that can be edited, row by row.
bool TOrdersTable::MoveOn(bool forward) {
    if (m_orders == nullptr || m_orders->rowCount() == 0) {
        return false;
    }
    const int columns = TOrdersModel::Columns;
    const int last = m_orders->rowCount() * columns;
    const QModelIndex current = currentIndex();
    int cell =
        current.isValid() ? current.row() * columns + current.column() : (forward ? -1 : last);
    for (cell += forward ? 1 : -1; cell >= 0 && cell < last; cell += forward ? 1 : -1) {
        const QModelIndex index = m_orders->index(cell / columns, cell % columns);
        if (index.flags().testFlag(Qt::ItemIsEditable)) {
            setCurrentIndex(index);
            return true;
        }
    }
    return false;
}

void TOrdersTable::InsertRow() {
    // Insert typed while a cell is edited adds the row after taking the cell.
    if (!CommitEditor()) {
        return;
    }
    const int row = currentIndex().isValid() ? currentIndex().row() + 1 : m_orders->rowCount();
    Record([&] {
        m_orders->InsertRow(row, OrderRow{QString(), OrderKind::Other, m_today(), 0, 0});
    });
    setCurrentIndex(m_orders->index(row, TOrdersModel::Creditor));
}

// The rows removed at once, one step to undo; the current cell stays in its column, on the row
// that took the first removed one's place.
void TOrdersTable::RemoveRows() {
    const std::vector<int> removed = SelectedRows();
    if (removed.empty()) {
        return;
    }
    std::vector<OrderRow> rows = m_orders->Rows();
    for (auto row = removed.rbegin(); row != removed.rend(); ++row) {
        rows.erase(rows.begin() + *row);
    }
    const int column = currentIndex().column();
    Record([&] { m_orders->SetRows(rows); });
    GoTo(removed.front(), column);
}

// The rows of the selected cells, top to bottom; the current row where none is selected.
std::vector<int> TOrdersTable::SelectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        rows.push_back(index.row());
    }
    if (rows.empty() && currentIndex().isValid()) {
        rows.push_back(currentIndex().row());
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void TOrdersTable::Record(const std::function<void()>& change) {
    RecordEdit(*m_orders, m_edits, change);
}

// The table's own moves select the new current cell alone: Qt would take the modifiers still
// held from the shortcut that moved it (Ctrl of Ctrl+V or Ctrl+Z, Shift of Shift+Tab) as the
// clerk adding to the selection.
QItemSelectionModel::SelectionFlags TOrdersTable::selectionCommand(const QModelIndex& index,
                                                                   const QEvent* event) const {
    return event == nullptr ? QItemSelectionModel::ClearAndSelect
                            : QTableView::selectionCommand(index, event);
}

void TOrdersTable::commitData(QWidget* editor) {
    Record([&] { QTableView::commitData(editor); });
}

void TOrdersTable::Undo() { TakeStep(&QUndoStack::undo); }

void TOrdersTable::Redo() { TakeStep(&QUndoStack::redo); }

// A cell being typed is taken first, as on leaving it; then the step is taken, and the current
// cell goes to the first row it changed, in the same column.
void TOrdersTable::TakeStep(void (QUndoStack::*step)()) {
    if (!CommitEditor()) {
        return;
    }
    const std::vector<OrderRow> before = m_orders->Rows();
    (m_edits.*step)();
    if (m_orders->Rows() != before) {
        GoTo(FirstDifference(before, m_orders->Rows()), currentIndex().column());
    }
}

// The row, or the last one where the list is shorter; nothing where it is empty.
void TOrdersTable::GoTo(int row, int column) {
    const int last = m_orders->rowCount() - 1;
    if (last >= 0) {
        setCurrentIndex(
            m_orders->index(std::min(row, last), column >= 0 ? column : TOrdersModel::Creditor));
    }
}

void TOrdersTable::Paste(const QString& text) {
    if (!CommitEditor()) {
        return;
    }
    const PastedOrders pasted = ReadPastedOrders(text);
    const MergedOrders merged = MergeOrders(m_orders->Rows(), pasted.rows);
    Record([&] { ApplyPaste(merged); });
    const QString report = PasteReport(static_cast<int>(merged.added.size()),
                                       static_cast<int>(merged.updated.size()), pasted.refused);
    Q_EMIT this->pasted(report.section(u'\n', 0, 0));
    if (!pasted.refused.isEmpty()) {
        ShowMessageBox(this, report);
    }
}

void TOrdersTable::ApplyPaste(const MergedOrders& merged) {
    for (const auto& [row, order] : merged.updated) {
        m_orders->SetRow(row, order);
    }
    m_orders->AppendRows(merged.added);
    if (!merged.added.empty()) {
        setCurrentIndex(m_orders->index(m_orders->rowCount() - 1, TOrdersModel::Creditor));
    }
}
