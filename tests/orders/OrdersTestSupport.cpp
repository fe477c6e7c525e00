#include "OrdersTestSupport.h"

#include "UiTestSupport.h"
#include "WindowTestSupport.h"
#include "XKeyboard.h"

#include <QApplication>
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

void Activate(QWidget& window) {
    if (xkeys::OnXServer()) {
        xkeys::RequestActivation(window);
    } else {
        window.activateWindow();
    }
    // A window counts as active while a window it owns is: wait for the window itself.
    if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; })) {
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

void ClickCell(TFormOrders& orders, int row, int column) {
    QTableView* table = orders.TableOrders;
    const QRect cell = table->visualRect(table->model()->index(row, column));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    if (ui::Focused() != table || table->currentIndex() != table->model()->index(row, column)) {
        qFatal("the click did not pick the cell");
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
