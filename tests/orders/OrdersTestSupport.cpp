#include "OrdersTestSupport.h"

#include "UiTestSupport.h"
#include "WindowTestSupport.h"

#include <QApplication>
#include <QProcess>
#include <QTest>

TFormOrders* OpenOrders(TFormMain& main) {
    ui::Press(Qt::Key_V, Qt::AltModifier);
    TFormOrders* orders = nullptr;
    if (!QTest::qWaitFor([&] { return (orders = main.findChild<TFormOrders*>()) != nullptr; }) ||
        !QTest::qWaitForWindowActive(orders) ||
        !QTest::qWaitFor([orders] { return orders->focusWidget() == ui::Focused(); })) {
        qFatal("the orders window did not open");
    }
    return orders;
}

namespace {
// A window counts as active while a window it owns is: wait for the window itself.
bool BecomesActive(QWidget& window, int timeout) {
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, timeout);
}

// A window manager may turn down a program's own request to raise one of its windows over
// another (openbox does, by the time of the last input it saw): on X, as a person would, the
// window is brought forward from outside, as a task bar does it.
void ActivateFromOutside(QWidget& window) {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("windowactivate"), QString::number(window.winId())});
    }
}
} // namespace

void Activate(QWidget& window) {
    window.activateWindow();
    constexpr int kAsked = 1000;
    if (BecomesActive(window, kAsked)) {
        return;
    }
    ActivateFromOutside(window);
    if (!BecomesActive(window, 5000)) {
        qFatal("%s did not become active", qPrintable(window.objectName()));
    }
}

void TypeNetWage(TFormMain& main, const QString& wage) {
    Activate(main);
    TabTo(main, "ENetEarnings");
    ui::Type(wage);
    ui::PressEnter();
}

void FocusTable(TFormOrders& orders) {
    ui::Press(Qt::Key_E, Qt::AltModifier);
    if (ui::Focused() != orders.TableOrders) {
        qFatal("Alt+E did not reach the table");
    }
}

void TypeOrder(TFormOrders& orders, const TypedOrder& order) {
    FocusTable(orders);
    ui::Press(Qt::Key_Insert);
    ui::Type(order.creditor);
    ui::PressTab();
    ui::Type(order.kind);
    ui::PressTab();
    ui::Type(order.delivered);
    ui::PressTab();
    ui::Type(order.owed);
    if (!order.current.isEmpty()) {
        ui::PressTab();
        ui::Type(order.current);
    }
    ui::PressEnter();
}

QStringList Column(const TFormOrders& orders, int column) {
    QStringList texts;
    const QAbstractItemModel* model = orders.TableOrders->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        texts << model->index(row, column).data().toString();
    }
    return texts;
}
