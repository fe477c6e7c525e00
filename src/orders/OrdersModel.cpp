#include "OrdersModel.h"

#include "NumberEdit.h"
#include "OrderTexts.h"

#include <algorithm>

namespace {
bool IsAmount(int column) {
    return column == TOrdersModel::Owed || column == TOrdersModel::Current ||
           column == TOrdersModel::Deduction || column == TOrdersModel::StillOwed;
}
} // namespace

QString TOrdersModel::Caption(int column) {
    switch (column) {
    case Place:
        return QStringLiteral("Pořadí");
    case Creditor:
        return QStringLiteral("Věřitel");
    case Kind:
        return QStringLiteral("Druh");
    case Delivered:
        return QStringLiteral("Doručeno");
    case Owed:
        return QStringLiteral("Dluží");
    case Current:
        return QStringLiteral("Běžné výživné");
    case Deduction:
        return QStringLiteral("Srazit");
    case StillOwed:
        return QStringLiteral("Zbývá");
    default:
        break;
    }
    return {};
}

int TOrdersModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int TOrdersModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Columns;
}

QString TOrdersModel::Text(int row, int column) const {
    const OrderRow& order = m_rows[row];
    switch (column) {
    case Place:
        return QString::number(m_places[row]);
    case Creditor:
        return order.creditor;
    case Kind:
        return KindText(order.kind);
    case Delivered:
        return DateText(order.delivered);
    case Owed:
        return TNumberEdit::AmountText(order.owed);
    case Current:
        // Only maintenance has any.
        return order.kind == OrderKind::Maintenance
                   ? TNumberEdit::AmountText(order.currentMaintenance)
                   : QString();
    case Deduction:
        return TNumberEdit::AmountText(m_shares[row].deduction);
    case StillOwed:
        return TNumberEdit::AmountText(m_shares[row].stillOwed);
    default:
        break;
    }
    return {};
}

QVariant TOrdersModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return Text(index.row(), index.column());
    // A screen reader reads each cell with its column's caption.
    case Qt::AccessibleTextRole: {
        const QString text = Text(index.row(), index.column());
        return Caption(index.column()) + QStringLiteral(": ") +
               (text.isEmpty() ? QStringLiteral("nic") : text);
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(IsAmount(index.column()) || index.column() == Place
                                       ? Qt::AlignRight | Qt::AlignVCenter
                                       : Qt::AlignLeft | Qt::AlignVCenter);
    default:
        break;
    }
    return {};
}

QVariant TOrdersModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        return Caption(section);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

// The place and the results are computed; current maintenance belongs to maintenance alone.
Qt::ItemFlags TOrdersModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    const int column = index.column();
    const bool editable = (column >= Creditor && column <= Owed) ||
                          (column == Current && m_rows[index.row()].kind == OrderKind::Maintenance);
    return editable ? flags | Qt::ItemIsEditable : flags;
}

void TOrdersModel::SetRow(int row, const OrderRow& order) {
    m_rows[row] = order;
    UpdatePlaces();
    Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, Columns - 1));
    Q_EMIT ordersChanged();
}

void TOrdersModel::InsertRow(int row, const OrderRow& order) {
    beginInsertRows({}, row, row);
    m_rows.insert(m_rows.begin() + row, order);
    m_shares.insert(m_shares.begin() + row, OrderDeduction{0, order.owed});
    UpdatePlaces();
    endInsertRows();
    Q_EMIT ordersChanged();
}

void TOrdersModel::AppendRows(const std::vector<OrderRow>& orders) {
    if (orders.empty()) {
        return;
    }
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(orders.size()) - 1);
    for (const OrderRow& order : orders) {
        m_rows.push_back(order);
        m_shares.push_back({0, order.owed});
    }
    UpdatePlaces();
    endInsertRows();
    Q_EMIT ordersChanged();
}

void TOrdersModel::RemoveRow(int row) {
    beginRemoveRows({}, row, row);
    m_rows.erase(m_rows.begin() + row);
    m_shares.erase(m_shares.begin() + row);
    UpdatePlaces();
    endRemoveRows();
    Q_EMIT ordersChanged();
}

std::vector<EnforcementOrder> TOrdersModel::Orders() const {
    std::vector<EnforcementOrder> orders;
    orders.reserve(m_rows.size());
    for (const OrderRow& row : m_rows) {
        orders.push_back({row.creditor.toStdString(), row.kind, CalendarDayOf(row.delivered),
                          row.owed, row.currentMaintenance});
    }
    return orders;
}

void TOrdersModel::ShowSplit(const std::vector<OrderDeduction>& shares) {
    m_shares = shares;
    if (!m_rows.empty()) {
        Q_EMIT dataChanged(index(0, Deduction), index(rowCount() - 1, StillOwed));
    }
}

// Orders delivered on the same day share a place (OSŘ § 280 (3)).
void TOrdersModel::UpdatePlaces() {
    std::vector<QDate> days;
    days.reserve(m_rows.size());
    for (const OrderRow& row : m_rows) {
        days.push_back(row.delivered);
    }
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    m_places.clear();
    for (const OrderRow& row : m_rows) {
        m_places.push_back(
            static_cast<int>(std::lower_bound(days.begin(), days.end(), row.delivered) -
                             days.begin()) +
            1);
    }
}
