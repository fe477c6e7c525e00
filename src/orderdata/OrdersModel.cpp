#include "OrdersModel.h"

#include "AmountText.h"
#include "DayText.h"
#include "OrderChecks.h"
#include "OrderTexts.h"

#include <algorithm>
#include <exception>

namespace {
// Orders delivered on the same day share a place (OSŘ § 280 (3)).
std::vector<int> PlacesOf(const std::vector<OrderRow>& rows) {
    std::vector<QDate> days;
    days.reserve(rows.size());
    for (const OrderRow& row : rows) {
        days.push_back(row.delivered);
    }
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    std::vector<int> places;
    places.reserve(rows.size());
    for (const OrderRow& row : rows) {
        places.push_back(
            static_cast<int>(std::lower_bound(days.begin(), days.end(), row.delivered) -
                             days.begin()) +
            1);
    }
    return places;
}

// The text of an editable cell read into the order; false where it is no number, date or kind.
bool ReadCell(OrderRow& order, int column, const QString& text) {
    try {
        switch (column) {
        case TOrdersModel::Creditor:
            order.creditor = text;
            return true;
        case TOrdersModel::Kind:
            if (const std::optional<OrderKind> kind = KindOf(text)) {
                order.kind = *kind;
                return true;
            }
            return false;
        case TOrdersModel::Delivered:
            order.delivered = DateOf(text);
            return true;
        case TOrdersModel::Owed:
            order.owed = AmountOf(text);
            return true;
        case TOrdersModel::Current:
            order.currentMaintenance = AmountOf(text);
            return true;
        default:
            break;
        }
    } catch (const std::exception&) {
        return false;
    }
    return false;
}
} // namespace

bool TOrdersModel::IsAmount(int column) {
    return column == Owed || column == Current || column == Deduction || column == StillOwed;
}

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

// OSŘ § 280 (2) pays current maintenance first and arrears after it, both out of one order.
QString TOrdersModel::Description(int column) {
    if (column == Owed) {
        return QStringLiteral("Vše, co exekuce ještě vymáhá. U výživného dlužné výživné i běžné "
                              "výživné tohoto měsíce.");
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
        return AmountText(order.owed);
    case Current:
        // Only maintenance has any.
        return order.kind == OrderKind::Maintenance ? AmountText(order.currentMaintenance)
                                                    : QString();
    case Deduction:
        return AmountText(m_shares[row].deduction);
    case StillOwed:
        return AmountText(m_shares[row].stillOwed);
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
    // An editor starts from the text the cell shows.
    case Qt::EditRole:
        return Text(index.row(), index.column());
    // A screen reader reads each cell with its column's caption, and what to check in it.
    case Qt::AccessibleTextRole: {
        const QString text = Text(index.row(), index.column());
        const QString doubt = DoubtIn(index.row(), index.column());
        return Caption(index.column()) + QStringLiteral(": ") +
               (text.isEmpty() ? QStringLiteral("nic") : text) +
               (doubt.isEmpty() ? QString() : QStringLiteral(", pozor: ") + doubt);
    }
    case Qt::ToolTipRole: {
        const QString doubt = DoubtIn(index.row(), index.column());
        return doubt.isEmpty() ? QVariant(Description(index.column())) : QVariant(doubt);
    }
    case DoubtRole:
        return !DoubtIn(index.row(), index.column()).isEmpty();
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
    if (orientation == Qt::Horizontal &&
        (role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole)) {
        return Description(section);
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

bool TOrdersModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || !checkIndex(index) ||
        !flags(index).testFlag(Qt::ItemIsEditable)) {
        return false;
    }
    OrderRow order = m_rows[index.row()];
    if (!ReadCell(order, index.column(), value.toString())) {
        return false;
    }
    SetRow(index.row(), order);
    return true;
}

void TOrdersModel::SetRow(int row, const OrderRow& order) {
    m_rows[row] = order;
    m_places = PlacesOf(m_rows);
    Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, Columns - 1));
    Q_EMIT ordersChanged();
}

void TOrdersModel::InsertRow(int row, const OrderRow& order) {
    const std::vector<OrderRow> orders{order};
    InsertRange(row, orders.begin(), orders.end());
    UpdatePlaces();
    Q_EMIT ordersChanged();
}

void TOrdersModel::AppendRows(const std::vector<OrderRow>& orders) {
    if (orders.empty()) {
        return;
    }
    InsertRange(rowCount(), orders.begin(), orders.end());
    UpdatePlaces();
    Q_EMIT ordersChanged();
}

void TOrdersModel::RemoveRow(int row) {
    RemoveRange(row, 1);
    UpdatePlaces();
    Q_EMIT ordersChanged();
}

void TOrdersModel::SetRows(const std::vector<OrderRow>& rows) {
    const int shorter = static_cast<int>(std::min(m_rows.size(), rows.size()));
    const int first = static_cast<int>(
        std::mismatch(m_rows.begin(), m_rows.end(), rows.begin(), rows.end()).first -
        m_rows.begin());
    // The rows alike at the end, but none of those already alike at the start.
    const int sameAtEnd = std::min(
        static_cast<int>(
            std::mismatch(m_rows.rbegin(), m_rows.rend(), rows.rbegin(), rows.rend()).first -
            m_rows.rbegin()),
        shorter - first);
    const int oldLast = rowCount() - sameAtEnd;
    const int newLast = static_cast<int>(rows.size()) - sameAtEnd;
    if (first == oldLast && first == newLast) {
        return;
    }
    const int changed = std::min(oldLast, newLast) - first;
    std::copy(rows.begin() + first, rows.begin() + first + changed, m_rows.begin() + first);
    if (newLast > oldLast) {
        InsertRange(oldLast, rows.begin() + oldLast, rows.begin() + newLast);
    } else if (oldLast > newLast) {
        RemoveRange(newLast, oldLast - newLast);
    }
    if (changed > 0) {
        Q_EMIT dataChanged(index(first, 0), index(first + changed - 1, Columns - 1));
    }
    UpdatePlaces();
    Q_EMIT ordersChanged();
}

// The new rows owe all until split; their places are those the list gives them, the others'
// are updated after.
void TOrdersModel::InsertRange(int at, std::vector<OrderRow>::const_iterator first,
                               std::vector<OrderRow>::const_iterator last) {
    const int count = static_cast<int>(last - first);
    beginInsertRows({}, at, at + count - 1);
    m_rows.insert(m_rows.begin() + at, first, last);
    std::vector<OrderDeduction> shares;
    for (auto order = first; order != last; ++order) {
        shares.push_back({0, order->owed});
    }
    m_shares.insert(m_shares.begin() + at, shares.begin(), shares.end());
    const std::vector<int> places = PlacesOf(m_rows);
    m_places.insert(m_places.begin() + at, places.begin() + at, places.begin() + at + count);
    endInsertRows();
}

void TOrdersModel::RemoveRange(int first, int count) {
    beginRemoveRows({}, first, first + count - 1);
    m_rows.erase(m_rows.begin() + first, m_rows.begin() + first + count);
    m_shares.erase(m_shares.begin() + first, m_shares.begin() + first + count);
    m_places.erase(m_places.begin() + first, m_places.begin() + first + count);
    endRemoveRows();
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

void TOrdersModel::SetToday(const QDate& today) {
    if (today == m_today) {
        return;
    }
    m_today = today;
    if (!m_rows.empty()) {
        Q_EMIT dataChanged(index(0, Delivered), index(rowCount() - 1, Delivered));
    }
}

QString TOrdersModel::DoubtIn(int row, int column) const {
    QStringList doubts;
    for (const OrderDoubt doubt : DoubtsOf(m_rows[row], m_today)) {
        if (ColumnOf(doubt) == column) {
            doubts << DoubtText(doubt, m_rows[row]);
        }
    }
    return doubts.join(QStringLiteral("; "));
}

// A row inserted or removed moves the places of others: Qt's views learn of the rows first, with
// the others' places as they were, and then of the places that changed.
void TOrdersModel::UpdatePlaces() {
    const std::vector<int> places = PlacesOf(m_rows);
    const auto first = std::mismatch(places.begin(), places.end(), m_places.begin()).first;
    if (first == places.end()) {
        return;
    }
    const auto last = std::mismatch(places.rbegin(), places.rend(), m_places.rbegin()).first;
    const int firstRow = static_cast<int>(first - places.begin());
    const int lastRow = static_cast<int>(places.rend() - last) - 1;
    m_places = places;
    Q_EMIT dataChanged(index(firstRow, Place), index(lastRow, Place));
}
