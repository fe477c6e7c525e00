#pragma once

#include "Book.h"

#include <QAbstractListModel>

#include <vector>

// The book's debtors as a list, "name (personal number)" a line, narrowed by a search.
class TDebtorsModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    // The book listed; none clears the list.
    void SetBook(const TBook* book);
    // Lists the debtors whose name or personal number holds `text`, or all for an empty one;
    // the book's message where it cannot.
    BookStatus Search(const QString& text);
    // The same search again, after a change of the book.
    BookStatus Refresh() { return Search(m_search); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    RecordId IdAt(int row) const { return m_debtors[static_cast<size_t>(row)].id; }
    // -1 where the debtor is not listed.
    int RowOf(RecordId id) const;

private:
    const TBook* m_book = nullptr;
    QString m_search;
    std::vector<DebtorEntry> m_debtors;
};
