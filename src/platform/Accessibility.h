#pragma once

#include <QAccessibleWidget>
#include <QList>
#include <QPair>

// What a screen reader learns of a widget, where Qt's own interfaces say too little or
// something untrue. Two dynamic properties of the window description feed it:
// - `labelledBy` (string list): the captions of a control besides its buddy label, for a
//   field that shares a caption or sits in a grid under a row and a column heading;
// - `accessibleHidden` (bool): a label that shows nothing worth reading (covered, empty, or
//   decorative like a footnote marker), exposed as not showing.
class TAccessibleWidget : public QAccessibleWidget {
public:
    TAccessibleWidget(QWidget* widget, QAccessible::Role role);

    QAccessible::State state() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;

private:
    QList<QWidget*> CaptionsOf() const;
    QList<QWidget*> CaptionedBy() const;
};

// Installs the interfaces for the window, its panels, labels, line edits, check boxes, combo
// boxes and the error box. Call it once the application object exists.
void InstallAccessibility();
