#pragma once

#include "Book.h"

#include <QUndoCommand>
#include <QUndoStack>

#include <functional>

// What a step's change made of the book, so that the window shows it: done, or the book's
// message.
using EditReport = std::function<void(const BookStatus&)>;

// One change of the book as a step: made when pushed, taken back by undo, made again by redo.
// Each way is a change of its own in the book; one the book refuses leaves the book as it was
// and is reported.
class TBookEdit : public QUndoCommand {
public:
    using Change = std::function<BookStatus()>;

    TBookEdit(const QString& text, Change make, Change takeBack, EditReport report);

    void undo() override;
    void redo() override;

private:
    Change m_make;
    Change m_takeBack;
    EditReport m_report;
};

// The debtor's name, personal number, household, flags or note, from `before` to `after`.
// The steps name the debtor and the order by id, so that they outlive the debtor's opening.
void RecordDetailsEdit(QUndoStack& edits, TBook& book, RecordId debtorId,
                       const DebtorDetails& before, const DebtorDetails& after,
                       const EditReport& report);
// What the creditor of one order needs to be paid.
void RecordOrderEdit(QUndoStack& edits, TBook& book, RecordId orderId, const OrderDetails& before,
                     const OrderDetails& after, const EditReport& report);
// A debtor added to the book; undo removes them again. `added` is told the new id each time the
// debtor is added, `removed` each time undo removes them.
struct DebtorPresence {
    std::function<void(RecordId)> added;
    std::function<void(RecordId)> removed;
};
void RecordDebtorAdded(QUndoStack& edits, TBook& book, const DebtorDetails& details,
                       const DebtorPresence& presence, const EditReport& report);
