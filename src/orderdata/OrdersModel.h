#pragma once

#include "OrderRow.h"

#include <QAbstractTableModel>

#include <vector>

// The orders, one row each, with each order's place and, once split, what it takes and what it
// still owes. A cell takes the text an editor holds through `setData` (Qt::EditRole) and refuses
// one that is no number, date or kind; every change is announced by `ordersChanged`.
class TOrdersModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Place, Creditor, Kind, Delivered, Owed, Current, Deduction, StillOwed, Columns };
    // True in a cell that holds a doubt of OrderChecks; its tooltip says what to check.
    static constexpr int DoubtRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    static QString Caption(int column);
    // What the column holds, where its caption alone does not say it.
    static QString Description(int column);
    // Whether the column holds amounts in Kč.
    static bool IsAmount(int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    const OrderRow& Row(int row) const { return m_rows[row]; }
    const std::vector<OrderRow>& Rows() const { return m_rows; }
    void SetRow(int row, const OrderRow& order);
    // The row's place in the split, 1 for the first.
    int PlaceOf(int row) const { return m_places[row]; }
    void InsertRow(int row, const OrderRow& order);
    void AppendRows(const std::vector<OrderRow>& orders);
    void RemoveRow(int row);
    // Makes the list these rows: where the lists differ, rows change in place and the rest are
    // inserted or removed there, so that a view keeps its current cell where rows stay.
    void SetRows(const std::vector<OrderRow>& rows);

    // The orders as the split takes them, in the rows' order.
    std::vector<EnforcementOrder> Orders() const;
    // Shows each order's share; one for each row.
    void ShowSplit(const std::vector<OrderDeduction>& shares);
    // The cell's text as the table shows it.
    QString Text(int row, int column) const;
    // The day a delivery after which is in the future.
    void SetToday(const QDate& today);

Q_SIGNALS:
    void ordersChanged();

private:
    void InsertRange(int at, std::vector<OrderRow>::const_iterator first,
                     std::vector<OrderRow>::const_iterator last);
    void RemoveRange(int first, int count);
    void UpdatePlaces();
    // What to check in the cell, or nothing.
    QString DoubtIn(int row, int column) const;

    std::vector<OrderRow> m_rows;
    std::vector<int> m_places;
    std::vector<OrderDeduction> m_shares;
    QDate m_today = QDate::currentDate();
};
