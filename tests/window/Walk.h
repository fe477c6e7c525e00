#pragma once

// One walk through a freshly started window and the orders window it opens: each step performed
// as a person's keys and clicks, offscreen through Qt Test or on X through the X keyboard, and
// the same step applied to the model of both, then the window compared with the model.

#include "UiTestSupport.h"
#include "WalkSteps.h"
#include "WindowModel.h"
#include "WindowTestSupport.h"

#include "FormOrders.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace walk {
// One key as Qt Test sends it and as the X keyboard names it.
struct Stroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    QString keysym;
};

// Waits for a condition that the events already posted may bring about at once, without the
// pause of a wait that finds it false.
template <typename Condition> bool SoonTrue(Condition condition) {
    if (condition()) {
        return true;
    }
    QCoreApplication::processEvents();
    return condition() || QTest::qWaitFor(condition);
}

// Waits for what a step's events bring about; the comparison after the step tells if they
// never came.
template <typename Condition> void WaitUntil(Condition condition) {
    constexpr int kTimeoutMs = 5000;
    if (!QTest::qWaitFor(condition, kTimeoutMs)) {
        qWarning("waited %d ms in vain", kTimeoutMs);
    }
}

// Brings the window to the front with the keyboard; false when it never took it.
bool Activate(QWidget* window);

// One run from a freshly started window.
class Walk {
public:
    Walk();

    // The first difference from the model after the step, if any.
    std::optional<QString> Perform(const Step& step);
    std::optional<QString> Compare();

private:
    std::optional<QString> PerformInOrders(const Step& step);
    void CompareOrders(QStringList& differences);
    // A person types in one window at a time: the keyboard goes to the main window first, or to
    // the orders window, which the first step in it opens.
    bool ToMainWindow();
    bool ToOrdersWindow();
    bool OpenOrders(const std::function<void()>& open);
    QWidget* ActiveWindow() const;
    TFormOrders* OrdersWindow() const { return m_window->findChild<TFormOrders*>(); }
    QString ExpectedFocus();
    bool Press(const std::vector<Stroke>& strokes);
    bool PressOne(const Stroke& stroke);
    // Keys that raise no box, as one run of the X keyboard.
    bool PressTogether(const std::vector<Stroke>& strokes);
    std::optional<QString> OpenMenuAndAct(const Step& step);
    void PickPeriodWithMouse(int index);
    void CloseOpenList();
    void ActivateAfterPopup();
    TNumberEdit* FieldWidget(const char* name) const {
        return qobject_cast<TNumberEdit*>(Control(*m_window, name));
    }
    bool Settled();

    int m_boxTurn = 0;
    bool m_popupClosed = false;
    ui::ModalBoxWatcher m_boxes;
    std::unique_ptr<TFormMain> m_window;
    WindowModel m_model;
    std::size_t m_boxesCompared = 0;
};
} // namespace walk
