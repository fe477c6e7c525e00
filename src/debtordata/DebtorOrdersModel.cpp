#include "DebtorOrdersModel.h"

#include "AmountText.h"
#include "BankAccount.h"

namespace {
QString* PaymentField(OrderDetails& details, int column) {
    switch (column) {
    case TDebtorOrdersModel::CaseReference:
        return &details.caseReference;
    case TDebtorOrdersModel::Account:
        return &details.account;
    case TDebtorOrdersModel::VariableSymbol:
        return &details.variableSymbol;
    default:
        return nullptr;
    }
}

QString ProblemOf(int column, const QString& text) {
    if (column == TDebtorOrdersModel::Account && !text.isEmpty()) {
        return BankAccountProblem(text);
    }
    return column == TDebtorOrdersModel::VariableSymbol ? VariableSymbolProblem(text) : QString();
}
} // namespace

QString TDebtorOrdersModel::Caption(int column) {
    switch (column) {
    case Creditor:
        return QStringLiteral("Věřitel");
    case Owed:
        return QStringLiteral("Dluží (Kč)");
    case CaseReference:
        return QStringLiteral("Spisová značka / č. j.");
    case Account:
        return QStringLiteral("Číslo účtu");
    default:
        return QStringLiteral("Variabilní symbol");
    }
}

void TDebtorOrdersModel::Show(const TDebtorSession* session) {
    beginResetModel();
    m_orders.clear();
    if (session != nullptr) {
        const int open = static_cast<int>(session->OpenRows().size());
        for (int row = 0; row < open; ++row) {
            m_orders.push_back(session->OpenOrder(row));
        }
        for (const OrderRecord& order : session->Record().orders) {
            if (order.paidOffIn.isValid()) {
                m_orders.push_back(order);
            }
        }
    }
    endResetModel();
}

int TDebtorOrdersModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_orders.size());
}

int TDebtorOrdersModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Columns;
}

QString TDebtorOrdersModel::Text(const OrderRecord& order, int column) const {
    if (column == Creditor) {
        return order.details.creditor;
    }
    if (column == Owed) {
        return order.paidOffIn.isValid()
                   ? QStringLiteral("splaceno %1").arg(order.paidOffIn.toString(u"M/yyyy"))
                   : AmountText(order.details.owed);
    }
    OrderDetails details = order.details;
    return *PaymentField(details, column);
}

QVariant TDebtorOrdersModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const OrderRecord& order = Order(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return Text(order, index.column());
    // A screen reader reads each cell with its column's caption, and an empty one as the
    // orders window reads it.
    case Qt::AccessibleTextRole: {
        const QString text = Text(order, index.column());
        return Caption(index.column()) + QStringLiteral(": ") +
               (text.isEmpty() ? QStringLiteral("nic") : text);
    }
    case Qt::TextAlignmentRole:
        return index.column() == Owed ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    default:
        return {};
    }
}

QVariant TDebtorOrdersModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    return orientation == Qt::Horizontal ? QVariant(Caption(section)) : QVariant(section + 1);
}

Qt::ItemFlags TDebtorOrdersModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags shown = QAbstractTableModel::flags(index);
    return index.column() >= CaseReference ? shown | Qt::ItemIsEditable : shown;
}

bool TDebtorOrdersModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || index.column() < CaseReference) {
        return false;
    }
    const OrderRecord& order = Order(index.row());
    const QString text = value.toString().trimmed();
    if (const QString problem = ProblemOf(index.column(), text); !problem.isEmpty()) {
        Q_EMIT refused(problem);
        return false;
    }
    OrderDetails after = order.details;
    *PaymentField(after, index.column()) = text;
    if (after != order.details) {
        Q_EMIT changeAsked(order.id, order.details, after);
    }
    return false;
}
