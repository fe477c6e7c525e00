#pragma once

#include "OrderSplit.h"

#include <QAbstractTableModel>
#include <QDate>

#include <vector>

// One enforcement order as the clerk enters it.
struct OrderRow {
    QString creditor;
    OrderKind kind = OrderKind::Other;
    QDate delivered;
    Amount owed = 0;
    // Maintenance only: this month's current maintenance, part of `owed`.
    Amount currentMaintenance = 0;
};

// The orders, one row each, with each order's place and, once split, what it takes and what it
// still owes. Rows are changed whole; every change is announced by `ordersChanged`.
class TOrdersModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Place, Creditor, Kind, Delivered, Owed, Current, Deduction, StillOwed, Columns };

    using QAbstractTableModel::QAbstractTableModel;

    static QString Caption(int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const OrderRow& Row(int row) const { return m_rows[row]; }
    void SetRow(int row, const OrderRow& order);
    void InsertRow(int row, const OrderRow& order);
    void AppendRows(const std::vector<OrderRow>& orders);
    void RemoveRow(int row);

    // The orders as the split takes them, in the rows' order.
    std::vector<EnforcementOrder> Orders() const;
    // Shows each order's share; one for each row.
    void ShowSplit(const std::vector<OrderDeduction>& shares);
    // The cell's text as the table shows it.
    QString Text(int row, int column) const;

Q_SIGNALS:
    void ordersChanged();

private:
    void UpdatePlaces();

    std::vector<OrderRow> m_rows;
    std::vector<int> m_places;
    std::vector<OrderDeduction> m_shares;
};
