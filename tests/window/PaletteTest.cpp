#include "Startup.h"
#include "TextFit.h"
#include "UiTestSupport.h"
#include "WindowTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "FormDebtors.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

// Every text the window shows, read back from its rendered pixels: its colour against what is
// behind it must reach WCAG 2.1 AA (4.5:1, and 3:1 for disabled texts) in any system palette.
namespace {
constexpr double kEnabledContrast = 4.5;
constexpr double kDisabledContrast = 3.0;
// The fewest pixels at a text's contrast: the smallest glyph here, the footnote's asterisk, has
// two.
constexpr int kStrokePixels = 2;

double Channel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(QRgb rgb) {
    return 0.2126 * Channel(qRed(rgb)) + 0.7152 * Channel(qGreen(rgb)) +
           0.0722 * Channel(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b) {
    const double first = Luminance(a);
    const double second = Luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// What is behind a text is the colour most of its area has; the text is the colour that stands
// out most from it (the inside of a stroke, where no antialiasing blends the two), counting only
// colours that a few pixels reach, so that one stray pixel cannot stand for a whole text.
struct Measured {
    QRgb background = 0;
    QRgb text = 0;
    double contrast = 1;
};

Measured Measure(const QImage& image, const QRect& area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[image.pixel(x, y) & RGB_MASK];
        }
    }
    Measured measured;
    measured.background =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    std::vector<std::pair<double, QRgb>> byContrast;
    for (const auto& [colour, count] : counts) {
        byContrast.emplace_back(Contrast(colour, measured.background), colour);
    }
    std::sort(byContrast.rbegin(), byContrast.rend());
    int pixels = 0;
    for (const auto& [contrast, colour] : byContrast) {
        pixels += counts[colour];
        if (pixels >= kStrokePixels) {
            measured.contrast = contrast;
            measured.text = colour;
            break;
        }
    }
    return measured;
}

// Where a control draws its text, in its own coordinates; empty for a control with none.
QRect TextArea(QWidget& control) {
    if (auto* field = qobject_cast<QLineEdit*>(&control)) {
        return field->text().isEmpty() ? QRect() : LineEditTextArea(*field, field->rect());
    }
    if (auto* label = qobject_cast<QLabel*>(&control)) {
        return label->text().isEmpty() ? QRect() : label->contentsRect();
    }
    if (auto* box = qobject_cast<QCheckBox*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        return box->text().isEmpty()
                   ? QRect()
                   : box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    }
    if (auto* button = qobject_cast<QPushButton*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    if (auto* group = qobject_cast<QGroupBox*>(&control)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        return group->title().isEmpty()
                   ? QRect()
                   : group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                    QStyle::SC_GroupBoxLabel, group);
    }
    if (auto* box = qobject_cast<QComboBox*>(&control); box && !box->isEditable()) {
        QStyleOptionComboBox option;
        option.initFrom(box);
        return box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                            QStyle::SC_ComboBoxEditField, box);
    }
    return QRect();
}

// A control that a later sibling hides shows nothing of its own.
bool IsCovered(QWidget& window, QWidget& control) {
    QWidget* shown = window.childAt(control.mapTo(&window, control.rect().center()));
    return shown != &control && !control.isAncestorOf(shown);
}

QString Hex(QRgb rgb) { return QColor(rgb).name(); }

// Where a table draws the text of each cell, in its viewport's coordinates.
QList<QRect> CellAreas(const QTableView& table) {
    QList<QRect> areas;
    const QAbstractItemModel* model = table.model();
    for (int row = 0; model && row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            if (!index.data().toString().isEmpty()) {
                areas << table.visualRect(index).adjusted(2, 2, -2, -2);
            }
        }
    }
    return areas;
}

// Every shown text whose contrast falls short, one line each; a table's cells each on their own.
QStringList ShortContrasts(QWidget& window) {
    const QImage image = window.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    QStringList faults;
    QList<std::pair<QWidget*, QRect>> texts;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window)) {
            continue;
        }
        if (auto* table = qobject_cast<QTableView*>(control)) {
            for (const QRect& cell : CellAreas(*table)) {
                texts.append({table->viewport(), cell});
            }
        } else if (!IsCovered(window, *control)) {
            texts.append({control, TextArea(*control)});
        }
    }
    for (const auto& [control, area] : texts) {
        if (area.isEmpty()) {
            continue;
        }
        const QRect inWindow(control->mapTo(&window, area.topLeft()), area.size());
        const QRect pixels =
            QRect(inWindow.topLeft() * ratio, inWindow.size() * ratio).intersected(image.rect());
        const Measured measured = Measure(image, pixels);
        const double required = control->isEnabled() ? kEnabledContrast : kDisabledContrast;
        if (measured.contrast < required) {
            faults << QStringLiteral("%1 (%2): %3 on %4 is %5:1, needs %6:1")
                          .arg(control->objectName(), control->metaObject()->className(),
                               Hex(measured.text), Hex(measured.background))
                          .arg(measured.contrast, 0, 'f', 2)
                          .arg(required);
        }
    }
    return faults;
}

// The focus frame's strongest contrast with what surrounds the control: the pixels around and
// in it that change when the focus, now on it, moves on by Tab. A field's text area is left
// out, where the selection and the cursor go with the focus too.
double FocusFrameContrast(QWidget& window, QWidget& control) {
    constexpr int kMargin = 3;
    const QRect around = QRect(control.mapTo(&window, QPoint(0, 0)), control.size())
                             .adjusted(-kMargin, -kMargin, kMargin, kMargin);
    auto* field = qobject_cast<QLineEdit*>(&control);
    const QRect textArea =
        field ? LineEditTextArea(*field, field->rect()).translated(kMargin, kMargin) : QRect();
    const QImage focused = window.grab(around).toImage();
    ui::PressTab();
    const QImage unfocused = window.grab(around).toImage();
    const QRgb background = Measure(unfocused, unfocused.rect()).background;
    const qreal ratio = focused.devicePixelRatio();
    double strongest = 1;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (textArea.contains(QPoint(x, y) / ratio)) {
                continue;
            }
            if (focused.pixel(x, y) != unfocused.pixel(x, y)) {
                strongest = std::max(strongest, Contrast(focused.pixel(x, y), background));
            }
        }
    }
    return strongest;
}

// The colour most of the window's area has.
QRgb WindowBackground(QWidget& window) {
    const QImage image = window.grab().toImage();
    return Measure(image, image.rect()).background;
}

void SetAll(QPalette& palette, QPalette::ColorRole role, const QColor& enabled,
            const QColor& disabled) {
    palette.setColor(QPalette::Active, role, enabled);
    palette.setColor(QPalette::Inactive, role, enabled);
    palette.setColor(QPalette::Disabled, role, disabled);
}

// A dark desktop palette of another theme than the X leg's Adwaita-dark: bluish greys.
QPalette DarkPalette() {
    QPalette palette;
    SetAll(palette, QPalette::Window, QColor(0x23, 0x26, 0x2e), QColor(0x23, 0x26, 0x2e));
    SetAll(palette, QPalette::WindowText, QColor(0xe0, 0xe2, 0xe8), QColor(0x6a, 0x6e, 0x78));
    SetAll(palette, QPalette::Base, QColor(0x16, 0x18, 0x1d), QColor(0x23, 0x26, 0x2e));
    SetAll(palette, QPalette::AlternateBase, QColor(0x2b, 0x2e, 0x37), QColor(0x2b, 0x2e, 0x37));
    SetAll(palette, QPalette::Text, QColor(0xe0, 0xe2, 0xe8), QColor(0x6a, 0x6e, 0x78));
    SetAll(palette, QPalette::Button, QColor(0x30, 0x34, 0x3e), QColor(0x2a, 0x2d, 0x35));
    SetAll(palette, QPalette::ButtonText, QColor(0xe0, 0xe2, 0xe8), QColor(0x6a, 0x6e, 0x78));
    SetAll(palette, QPalette::Highlight, QColor(0x3d, 0x7e, 0xd6), QColor(0x4a, 0x4e, 0x58));
    SetAll(palette, QPalette::HighlightedText, Qt::white, QColor(0x9a, 0x9e, 0xa8));
    SetAll(palette, QPalette::Light, QColor(0x40, 0x44, 0x50), QColor(0x40, 0x44, 0x50));
    SetAll(palette, QPalette::Midlight, QColor(0x38, 0x3c, 0x46), QColor(0x38, 0x3c, 0x46));
    SetAll(palette, QPalette::Mid, QColor(0x1c, 0x1e, 0x24), QColor(0x1c, 0x1e, 0x24));
    SetAll(palette, QPalette::Dark, QColor(0x12, 0x13, 0x17), QColor(0x12, 0x13, 0x17));
    SetAll(palette, QPalette::Shadow, Qt::black, Qt::black);
    SetAll(palette, QPalette::ToolTipBase, QColor(0x30, 0x34, 0x3e), QColor(0x30, 0x34, 0x3e));
    SetAll(palette, QPalette::ToolTipText, QColor(0xe0, 0xe2, 0xe8), QColor(0x6a, 0x6e, 0x78));
    SetAll(palette, QPalette::PlaceholderText, QColor(0x8a, 0x8e, 0x98), QColor(0x6a, 0x6e, 0x78));
    return palette;
}

// White on black, as an inverse high-contrast theme gives it.
QPalette InversePalette() {
    QPalette palette;
    for (const QPalette::ColorRole role :
         {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button,
          QPalette::ToolTipBase, QPalette::Mid, QPalette::Dark, QPalette::Shadow}) {
        SetAll(palette, role, Qt::black, Qt::black);
    }
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText,
          QPalette::Light, QPalette::Midlight, QPalette::PlaceholderText}) {
        SetAll(palette, role, Qt::white, QColor(0x80, 0x80, 0x80));
    }
    SetAll(palette, QPalette::Highlight, QColor(0xff, 0xff, 0x00), QColor(0x80, 0x80, 0x80));
    SetAll(palette, QPalette::HighlightedText, Qt::black, Qt::black);
    return palette;
}
// The 2026 law, a spouse and two children, a net wage of 32 000 and both kinds of claims: typed
// as a person would, from the first focus.
void TypeWorkedExample(const TFormMain& window) {
    QVERIFY(ChoosePeriod(window, {2026, 6, 1}));
    ui::PressEnter();
    ui::Press(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    for (const char* typed : {"", "2", "", "32000", "8000", "60000"}) {
        ui::Type(QString::fromLatin1(typed));
        ui::PressEnter();
    }
}

// A desktop theme to test under, named by the run; its palette is expected to be dark.
QByteArray DesktopTheme() { return qgetenv("SEKVORA_DESKTOP_THEME"); }

void SaveScreenshot(QWidget& window, const QString& name) {
    const QString path =
        QCoreApplication::applicationDirPath() + QStringLiteral("/window-%1.png").arg(name);
    QVERIFY2(window.grab().save(path), qPrintable(path));
}

void ExpectReadable(QWidget& window) {
    const QStringList faults = ShortContrasts(window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

OrderDetails BookOrder(const QString& creditor, OrderKind kind, Amount owed) {
    OrderDetails order;
    order.creditor = creditor;
    order.kind = kind;
    order.delivered = QDate(2025, 3, 1);
    order.owed = owed;
    return order;
}

// A debtor with a household, a note and an order of each kind, one with what its creditor
// needs to be paid, and the employer.
void FillBook(TBook& book) {
    DebtorDetails jana;
    jana.name = QStringLiteral("Jana Malá");
    jana.personalNumber = QStringLiteral("755101/1234");
    jana.household = {true, 2, 0, {2, 1, 0}};
    jana.note = QStringLiteral("srážky od 1/2026, exekutorský úřad Praha 5");
    const RecordId debtor = *book.AddDebtor(jana);
    OrderDetails bank = BookOrder(QStringLiteral("Banka a.s."), OrderKind::Other, 100000);
    bank.caseReference = QStringLiteral("120 EX 1234/24");
    bank.account = QStringLiteral("19-2000145399/0800");
    bank.variableSymbol = QStringLiteral("1234");
    QVERIFY(book.AddOrder(debtor, bank).ok());
    QVERIFY(book.AddOrder(debtor,
                          BookOrder(QStringLiteral("Finanční úřad"), OrderKind::Priority, 50000))
                .ok());
    OrderDetails child = BookOrder(QStringLiteral("Dítě"), OrderKind::Maintenance, 20000);
    child.currentMaintenance = 3000;
    QVERIFY(book.AddOrder(debtor, child).ok());
    QVERIFY(
        book.SaveEmployer({QStringLiteral("Strojírny Kladno s.r.o."), QStringLiteral("12345678"),
                           QStringLiteral("Průmyslová 12, 272 01 Kladno")})
            .ok());
}

// The debtors' window of a filled book, opened by Alt+D, the debtor found by the search and
// opened from the list, a month closed for them.
TFormDebtors* OpenFilledBook(TFormMain& window, const QString& path) {
    window.OpenBookAfterShow(path);
    TFormDebtors* debtors = nullptr;
    if (!QTest::qWaitFor([&] { return (debtors = window.DebtorsWindow()) && debtors->Book(); })) {
        return nullptr;
    }
    FillBook(*debtors->Book());
    debtors->OpenBook(path);
    ui::Press(Qt::Key_D, Qt::AltModifier);
    if (!QTest::qWaitFor([debtors] { return QApplication::activeWindow() == debtors; })) {
        return nullptr;
    }
    ui::Press(Qt::Key_H, Qt::AltModifier);
    ui::Type(QStringLiteral("malá"));
    ui::PressTab();
    ui::Press(Qt::Key_Down);
    return ui::PressButton(debtors->BCloseMonth, Qt::Key_U) ? debtors : nullptr;
}

// The paper a button of the debtors' window opens, once it is active.
QWidget* OpenPaper(QWidget& debtors, QAbstractButton* button, Qt::Key mnemonic) {
    // The offscreen platform hands the keyboard back to no window when one closes.
    debtors.activateWindow();
    if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &debtors; }) ||
        !ui::PressButton(button, mnemonic)) {
        return nullptr;
    }
    QWidget* paper = nullptr;
    const bool opened = QTest::qWaitFor([&] {
        paper = QApplication::activeWindow();
        return paper != nullptr && paper != &debtors;
    });
    return opened ? paper : nullptr;
}
} // namespace

class PaletteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { QApplication::setPalette(m_system); }

    void everyTextIsReadable_data();
    void everyTextIsReadable();
    void windowFollowsThePaletteWhenItChanges();
    void ordersWindowIsReadable_data() { everyTextIsReadable_data(); }
    void ordersWindowIsReadable();
    void debtorsWindowIsReadable_data() { everyTextIsReadable_data(); }
    void debtorsWindowIsReadable();

private:
    QPalette m_system;
};

// A desktop's own theme loads on a real display only: GTK needs one.
void PaletteTest::initTestCase() {
    if (!DesktopTheme().isEmpty() && QGuiApplication::platformName() != QLatin1String("xcb")) {
        QSKIP("the desktop's theme is read on an X display only");
    }
    m_system = QApplication::palette();
}

// The desktop's palette, and a dark and an inverse one set as the application's palette before
// the window is made.
void PaletteTest::everyTextIsReadable_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("dark");
    if (DesktopTheme().isEmpty()) {
        QTest::newRow("light") << m_system << false;
    } else {
        QTest::newRow(DesktopTheme().constData()) << m_system << true;
    }
    QTest::newRow("dark") << DarkPalette() << true;
    QTest::newRow("inverse") << InversePalette() << true;
}

void PaletteTest::everyTextIsReadable() {
    QFETCH(QPalette, palette);
    QFETCH(bool, dark);
    QApplication::setPalette(palette);
    const auto window = StartWindow();
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    SaveScreenshot(*window, tag);
    ExpectReadable(*window);
    QCOMPARE(Luminance(WindowBackground(*window)) < 0.2, dark);
    // Where the keys go stays visible (WCAG's 3:1 for what is not text): the first focus, on
    // the check box, and an input field reached by Tab.
    QVERIFY(FocusFrameContrast(*window, *Control(*window, "CHBWife")) >= kDisabledContrast);
    TabTo(*window, "ENetEarnings");
    QVERIFY(FocusFrameContrast(*window, *Control(*window, "ENetEarnings")) >= kDisabledContrast);

    // Long figures, the spouse's note and a ticked box read as well.
    TabTo(*window, "CHBWife");
    TypeWorkedExample(*window);
    QCOMPARE(TextOf(*window, "CBPeriod"), QStringLiteral("výplata v roce 2026"));
    QCOMPARE(TextOf(*window, "ENetEarnings"), QStringLiteral("32000,00"));
    SaveScreenshot(*window, QStringLiteral("example-") + tag);
    ExpectReadable(*window);

    // The note that the law's table ends before today.
    const auto pastNewestRow = StartWindow(DateOf(DayPastTheTable()));
    QVERIFY(Control(*pastNewestRow, "LabelLawNote")->isVisible());
    SaveScreenshot(*pastNewestRow, QStringLiteral("note-") + tag);
    ExpectReadable(*pastNewestRow);
}

// A desktop switched to a dark style and back while the program runs.
void PaletteTest::windowFollowsThePaletteWhenItChanges() {
    const auto window = StartWindow();
    const QImage before = window->grab().toImage();
    QApplication::setPalette(DarkPalette());
    QTRY_VERIFY(Luminance(WindowBackground(*window)) < 0.2);
    ExpectReadable(*window);
    QApplication::setPalette(m_system);
    QTRY_COMPARE(window->grab().toImage(), before);
}

// The orders window follows the palette as the main window does: its table, its notes and its
// figures, with orders of each kind pasted in.
void PaletteTest::ordersWindowIsReadable() {
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    const auto window = StartWindow(QDate(2026, 12, 17));
    TabTo(*window, "ENetEarnings");
    ui::Type(QStringLiteral("32000"));
    ui::PressEnter();
    ui::Press(Qt::Key_V, Qt::AltModifier);
    QWidget* orders = nullptr;
    QTRY_VERIFY((orders = window->findChild<QWidget*>(QStringLiteral("FormOrders"))) &&
                QApplication::activeWindow() == orders);
    QApplication::clipboard()->setText(
        QStringLiteral("Banka\tnepřednostní\t10. 1. 2025\t100000\n"
                       "Finanční úřad\tpřednostní\t1. 3. 2025\t50000\n"
                       "Dítě\tvýživné\t1. 6. 2025\t20000\t3000\n"));
    ui::Press(Qt::Key_E, Qt::AltModifier);
    QTest::keySequence(ui::Focused(), QKeySequence::Paste);
    SaveScreenshot(*orders,
                   QStringLiteral("orders-") + QString::fromLatin1(QTest::currentDataTag()));
    ExpectReadable(*orders);
}

// The debtors' window with a debtor open, their orders listed and the book named under the list,
// and the papers it opens: the debtor's history, the month's payments and the month's paper.
void PaletteTest::debtorsWindowIsReadable() {
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    QTemporaryDir folder;
    const auto window = StartWindow(QDate(2026, 12, 17));
    TabTo(*window, "ENetEarnings");
    ui::Type(QStringLiteral("32000"));
    ui::PressEnter();
    TFormDebtors* debtors =
        OpenFilledBook(*window, folder.filePath(QStringLiteral("kniha.sqlite")));
    QVERIFY(debtors);
    QCOMPARE(debtors->TableOrders->model()->rowCount(), 3);
    QVERIFY(debtors->LabelBook->isVisible());
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    SaveScreenshot(*debtors, QStringLiteral("debtors-") + tag);
    ExpectReadable(*debtors);
    // The papers of the month just closed, not of the next one the window now suggests.
    ui::Press(Qt::Key_C, Qt::AltModifier);
    ui::Press(Qt::Key_A, Qt::ControlModifier);
    ui::Type(QStringLiteral("11/2026"));
    const std::pair<QAbstractButton*, Qt::Key> papers[] = {{debtors->BHistory, Qt::Key_I},
                                                           {debtors->BPayments, Qt::Key_Y},
                                                           {debtors->BPaper, Qt::Key_P}};
    for (const auto& [button, mnemonic] : papers) {
        QWidget* paper = OpenPaper(*debtors, button, mnemonic);
        QVERIFY2(paper, qPrintable(button->objectName()));
        SaveScreenshot(*paper, QStringLiteral("%1-%2").arg(button->objectName(), tag));
        ExpectReadable(*paper);
        paper->close();
    }
}

// Measured in the font the window is laid out for.
int main(int argc, char* argv[]) {
    if (!DesktopTheme().isEmpty() && qgetenv("QT_QPA_PLATFORM") == "xcb") {
        qputenv("QT_QPA_PLATFORMTHEME", DesktopTheme());
    }
    QApplication application(argc, argv);
    LoadWindowFont();
    PaletteTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PaletteTest.moc"
