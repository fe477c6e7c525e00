#pragma once

#include "DebtorSession.h"

#include <QAbstractTableModel>

#include <vector>

// The open debtor's orders with what each creditor needs to be paid: the case reference, the
// account and the variable symbol are typed here, the rest is the orders window's. Paid-off
// orders stay listed, after the open ones. An edit is not made here: a text that is no account
// or variable symbol is refused with its reason, another is asked for through `changeAsked`.
class TDebtorOrdersModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Creditor, Owed, CaseReference, Account, VariableSymbol, Columns };

    using QAbstractTableModel::QAbstractTableModel;

    static QString Caption(int column);

    // The session's orders; none empties the table.
    void Show(const TDebtorSession* session);
    const OrderRecord& Order(int row) const { return m_orders[static_cast<size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

Q_SIGNALS:
    void changeAsked(RecordId orderId, const OrderDetails& before, const OrderDetails& after);
    void refused(const QString& message);

private:
    QString Text(const OrderRecord& order, int column) const;

    std::vector<OrderRecord> m_orders;
};
