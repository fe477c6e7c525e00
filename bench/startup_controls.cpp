// A plain Qt window of the program's size holding the same kinds and numbers of controls,
// started the same way: what any Qt program with such a window costs, the yardstick for
// Sekvora's own start-up.
#include "FirstPaint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace {
// The program's controls: labels, panels, group boxes, numeric fields, lists (three of them
// editable), check boxes and push buttons.
constexpr int kLabels = 35;
constexpr int kPanels = 2;
constexpr int kGroups = 4;
constexpr int kFields = 25;
constexpr int kLists = 4;
constexpr int kEditableLists = 3;
constexpr int kChecks = 2;
constexpr int kButtons = 3;

constexpr int kRowHeight = 27;
constexpr int kColumnWidth = 180;

QRect Cell(int index) {
    return {10 + (index % 4) * kColumnWidth, 24 + (index / 4 % 5) * kRowHeight, 155, 21};
}

// Spreads the controls over the group boxes, in rows of four.
template <typename Control, typename Fill>
void Place(const std::vector<QGroupBox*>& groups, int count, int& placed, Fill fill) {
    for (int i = 0; i < count; ++i, ++placed) {
        auto* control = new Control(groups[placed % groups.size()]);
        control->setGeometry(Cell(placed / int(groups.size())));
        fill(*control, i);
    }
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(742, 601);
    auto* outer = new QFrame(&window);
    outer->setGeometry(window.rect());
    outer->setFrameShape(QFrame::Panel);
    auto* inner = new QFrame(outer);
    inner->setGeometry(1, 1, 740, 598);
    static_assert(kPanels == 2);
    std::vector<QGroupBox*> groups;
    for (int g = 0; g < kGroups; ++g) {
        groups.push_back(new QGroupBox(QStringLiteral("Skupina %1").arg(g + 1), inner));
        groups.back()->setGeometry(14, 13 + g * 146, 710, 140);
    }
    int placed = 0;
    Place<QLabel>(groups, kLabels, placed, [](QLabel& label, int i) {
        label.setText(QStringLiteral("Popisek %1:").arg(i));
    });
    Place<QLineEdit>(groups, kFields, placed, [](QLineEdit& field, int) {
        field.setAlignment(Qt::AlignRight);
        field.setText(QStringLiteral("0,00"));
    });
    Place<QComboBox>(groups, kLists, placed, [](QComboBox& list, int i) {
        list.addItems({QStringLiteral("první"), QStringLiteral("druhá"), QStringLiteral("třetí")});
        list.setEditable(i < kEditableLists);
    });
    Place<QCheckBox>(groups, kChecks, placed, [](QCheckBox& box, int i) {
        box.setText(QStringLiteral("Volba %1:").arg(i));
    });
    Place<QPushButton>(groups, kButtons, placed, [](QPushButton& button, int i) {
        button.setText(QStringLiteral("Tlačítko %1").arg(i));
    });
    QuitAfterFirstPaint probe(&window);
    window.show();
    return QApplication::exec();
}
