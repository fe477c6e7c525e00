#include "DebtorEdits.h"

#include <memory>

TBookEdit::TBookEdit(const QString& text, Change make, Change takeBack, EditReport report)
    : QUndoCommand(text), m_make(std::move(make)), m_takeBack(std::move(takeBack)),
      m_report(std::move(report)) {}

void TBookEdit::undo() { m_report(m_takeBack()); }

void TBookEdit::redo() { m_report(m_make()); }

void RecordDetailsEdit(QUndoStack& edits, TBook& book, RecordId debtorId,
                       const DebtorDetails& before, const DebtorDetails& after,
                       const EditReport& report) {
    edits.push(new TBookEdit(
        QStringLiteral("Údaje dlužníka"),
        [&book, debtorId, after] { return book.UpdateDebtor(debtorId, after); },
        [&book, debtorId, before] { return book.UpdateDebtor(debtorId, before); }, report));
}

void RecordOrderEdit(QUndoStack& edits, TBook& book, RecordId orderId, const OrderDetails& before,
                     const OrderDetails& after, const EditReport& report) {
    edits.push(new TBookEdit(
        QStringLiteral("Platební údaje"),
        [&book, orderId, after] { return book.UpdateOrder(orderId, after); },
        [&book, orderId, before] { return book.UpdateOrder(orderId, before); }, report));
}

void RecordDebtorAdded(QUndoStack& edits, TBook& book, const DebtorDetails& details,
                       const DebtorPresence& presence, const EditReport& report) {
    // Added again by a redo, the debtor has a new id.
    auto id = std::make_shared<RecordId>(0);
    edits.push(new TBookEdit(
        QStringLiteral("Nový dlužník"),
        [&book, details, id, presence]() -> BookStatus {
            BookResult<RecordId> made = book.AddDebtor(details);
            if (!made) {
                return BookStatus::Failure(made.error());
            }
            *id = *made;
            presence.added(*id);
            return Done{};
        },
        [&book, id, presence] {
            BookStatus removed = book.RemoveDebtor(*id);
            if (removed) {
                presence.removed(*id);
            }
            return removed;
        },
        report));
}
