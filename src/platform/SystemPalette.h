#pragma once

#include <QHash>
#include <QObject>
#include <QPalette>
#include <QPointer>

class QWidget;

// Black or white, whichever stands out more from `background` (WCAG 2.1's contrast ratio).
QColor ReadableOn(const QColor& background);

// The colours the layout gives its controls are tints for a light desktop. This keeps them
// there and derives the window's colours from the system palette on any other: the tints of
// the same hue on a dark palette, the system's own colours on a high-contrast one. Every text
// keeps a readable contrast, disabled texts included, and the window follows the system
// palette when it changes.
class SystemPaletteFollower : public QObject {
    Q_OBJECT

public:
    // Remembers the layout's colours of `window` and its controls, and adapts them now.
    static void Install(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit SystemPaletteFollower(QWidget& window);
    void Apply(bool layoutShown);

    QPointer<QWidget> m_window;
    // Only the colours the layout set itself, per control.
    QHash<QWidget*, QPalette> m_layoutColours;
};
