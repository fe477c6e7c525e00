#include "WindowTestSupport.h"

#include "UiTestSupport.h"

#include <QTest>

TFormMain::Clock On(QDate day) {
    return [day] { return day; };
}

std::unique_ptr<TFormMain> StartWindow(QDate today) {
    auto window = std::make_unique<TFormMain>(On(today));
    if (!ui::ShowAndActivate(window.get())) {
        qFatal("the window did not become active");
    }
    return window;
}

QWidget* Control(const TFormMain& window, const char* name) {
    auto* control = window.findChild<QWidget*>(QString::fromLatin1(name));
    if (!control) {
        qFatal("no control named %s", name);
    }
    return control;
}

void TabTo(const TFormMain& window, const char* name) {
    const QWidget* stop = Control(window, name);
    for (int step = 0; step < 6 && ui::Focused() != stop; ++step) {
        ui::PressTab();
    }
}

QString TextOf(const TFormMain& window, const char* name) {
    QWidget* control = Control(window, name);
    if (auto* field = qobject_cast<QLineEdit*>(control)) {
        return field->text();
    }
    if (auto* box = qobject_cast<QComboBox*>(control)) {
        return box->currentText();
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
        return label->text();
    }
    qFatal("%s shows no text", name);
}
