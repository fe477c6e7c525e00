#pragma once

#include "OrdersModel.h"

#include <QUndoCommand>
#include <QUndoStack>

#include <functional>
#include <vector>

// One change of the orders, a step to undo and redo: the rows before it and after, whatever
// made it, so that a cell, a row inserted, rows removed and a paste that adds and updates are
// each one step. It is pushed once the change is made.
class TOrdersEdit : public QUndoCommand {
public:
    TOrdersEdit(TOrdersModel& orders, std::vector<OrderRow> before);

    void undo() override;
    void redo() override;

private:
    TOrdersModel& m_orders;
    std::vector<OrderRow> m_before;
    std::vector<OrderRow> m_after;
    bool m_made = true;
};

// Makes the change and keeps it on the stack as one step; a change that changes no row is none.
void RecordEdit(TOrdersModel& orders, QUndoStack& edits, const std::function<void()>& change);

// The first row where the two lists differ; the shorter one's length where one begins the other.
int FirstDifference(const std::vector<OrderRow>& rows, const std::vector<OrderRow>& others);
