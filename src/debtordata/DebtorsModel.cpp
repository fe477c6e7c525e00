#include "DebtorsModel.h"

void TDebtorsModel::SetBook(const TBook* book) {
    m_book = book;
    m_search.clear();
    beginResetModel();
    m_debtors.clear();
    endResetModel();
}

BookStatus TDebtorsModel::Search(const QString& text) {
    if (m_book == nullptr) {
        return Done{};
    }
    const QString trimmed = text.trimmed();
    BookResult<std::vector<DebtorEntry>> found =
        trimmed.isEmpty() ? m_book->ListDebtors() : m_book->SearchDebtors(trimmed);
    if (!found) {
        return BookStatus::Failure(found.error());
    }
    m_search = trimmed;
    beginResetModel();
    m_debtors = std::move(*found);
    endResetModel();
    return Done{};
}

int TDebtorsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_debtors.size());
}

QVariant TDebtorsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) {
        return {};
    }
    const DebtorEntry& debtor = m_debtors[static_cast<size_t>(index.row())];
    return debtor.personalNumber.isEmpty()
               ? debtor.name
               : QStringLiteral("%1 (%2)").arg(debtor.name, debtor.personalNumber);
}

int TDebtorsModel::RowOf(RecordId id) const {
    for (size_t row = 0; row < m_debtors.size(); ++row) {
        if (m_debtors[row].id == id) {
            return static_cast<int>(row);
        }
    }
    return -1;
}
