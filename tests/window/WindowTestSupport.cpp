#include "WindowTestSupport.h"

#include "UiTestSupport.h"

#include <QTest>

QDate DateOf(CalendarDay day) { return {day.year, day.month, day.day}; }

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

namespace {
const LawPeriod* PeriodLabelled(const QString& label) {
    for (const LawPeriod& period : LawPeriods()) {
        if (label == QString::fromUtf8(period.label)) {
            return &period;
        }
    }
    return nullptr;
}
} // namespace

bool ChoosePeriod(const TFormMain& window, CalendarDay day) {
    const LawPeriod* wanted = LawPeriodOn(day);
    ui::Press(Qt::Key_O, Qt::AltModifier);
    if (wanted == nullptr || ui::Focused() != Control(window, "CBPeriod")) {
        return false;
    }
    // The list is newest first. Each key moves one period; a key that moves none is an end.
    for (std::size_t step = 0; step < LawPeriods().size(); ++step) {
        const QString shown = TextOf(window, "CBPeriod");
        const LawPeriod* current = PeriodLabelled(shown);
        if (current == wanted) {
            return true;
        }
        if (current == nullptr) {
            return false;
        }
        ui::Press(wanted->last < current->first ? Qt::Key_Down : Qt::Key_Up);
        if (TextOf(window, "CBPeriod") == shown) {
            return false;
        }
    }
    return false;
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
