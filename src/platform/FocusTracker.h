#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <unordered_map>

// A control that has steps to run when the window's current control changes.
class FocusSteps {
public:
    virtual void EnterStep() = 0;
    virtual void ExitStep() = 0;

protected:
    ~FocusSteps() = default;
};

// Keeps, per top-level window, which control is the current one, and runs the exit step
// of the old one and the entry step of the new one when it changes within the window.
// Raw focus events are no guide: a modal box, or leaving the application and coming back,
// moves Qt's focus without the user moving between controls.
class FocusTracker : public QObject {
    Q_OBJECT

public:
    // Starts tracking for the running application; calling it again does nothing.
    static void Install();

private:
    explicit FocusTracker(QObject* parent);
    void OnFocusChanged(QWidget* old, QWidget* now);
    QPointer<QWidget>& CurrentControlOf(QWidget* window);

    std::unordered_map<QWidget*, QPointer<QWidget>> m_current;
};
