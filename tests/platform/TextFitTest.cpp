#include "TextFit.h"
#include "ShownText.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {
enum class Kind { Label, CheckBox, ComboBox, LineEdit };
enum class Outcome { Untouched, Narrowed, Narrowest };

const QString kText = QStringLiteral("50 000 - 99 999 obyvatel");

// One control showing kText, alone in a window, in the font of the window.
struct Fixture {
    explicit Fixture(Kind kind) : kind(kind) {
        QFont font = window.font();
        font.setPixelSize(11);
        window.setFont(font);
        switch (kind) {
        case Kind::Label:
            control = new QLabel(kText, &window);
            break;
        case Kind::CheckBox:
            control = new QCheckBox(kText, &window);
            break;
        case Kind::ComboBox: {
            auto* combo = new QComboBox(&window);
            combo->setEditable(true);
            combo->addItem(kText);
            control = combo;
            break;
        }
        case Kind::LineEdit:
            // Shows a short text now; the fit is for the longest it will hold.
            control = new QLineEdit(QStringLiteral("0"), &window);
            break;
        }
        control->setGeometry(0, 0, 400, 21);
    }

    // The widget that draws the text: a combo box draws it in its editor.
    QWidget& Drawing() const {
        auto* combo = qobject_cast<QComboBox*>(control);
        return combo ? *combo->lineEdit() : *control;
    }

    ShownText Shown() const {
        switch (kind) {
        case Kind::Label:
            return InLabel(*static_cast<QLabel*>(control));
        case Kind::CheckBox:
            return InCheckBox(*static_cast<QCheckBox*>(control));
        case Kind::ComboBox:
        case Kind::LineEdit:
            return InLineEdit(static_cast<QLineEdit&>(Drawing()), kText);
        }
        return {};
    }

    bool Show() {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    // Resizes the control so that its text gets `slack` pixels more than it needs. Measured on
    // the shown window, where a combo box has placed its editor; then the window is hidden, as
    // it is when its texts are fitted.
    void GiveRoom(int slack) {
        const ShownText shown = Shown();
        window.hide();
        const int needed = shown.Width() - shown.room;
        control->resize(control->width() + needed + slack, control->height());
    }

    void Fit() {
        if (kind == Kind::LineEdit) {
            FitLineEdit(static_cast<QLineEdit&>(*control), kText);
        } else {
            FitCaptions(window);
        }
    }

    Kind kind;
    QWidget window;
    QWidget* control = nullptr;
};
} // namespace

class TextFitTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void narrowsOnlyWhatDoesNotFit_data();
    void narrowsOnlyWhatDoesNotFit();
};

void TextFitTest::narrowsOnlyWhatDoesNotFit_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("slack");
    QTest::addColumn<int>("outcome");
    const struct {
        const char* name;
        Kind kind;
    } kinds[] = {{"label", Kind::Label},
                 {"check box", Kind::CheckBox},
                 {"combo box", Kind::ComboBox},
                 {"line edit", Kind::LineEdit}};
    for (const auto& kind : kinds) {
        const auto row = [&](const char* room, int slack, Outcome outcome) {
            QTest::addRow("%s, %s", kind.name, room) << int(kind.kind) << slack << int(outcome);
        };
        row("room to spare", 5, Outcome::Untouched);
        row("exactly the room", 0, Outcome::Untouched);
        row("a pixel short", -1, Outcome::Narrowed);
        row("a tenth short", -14, Outcome::Narrowed);
        row("half the room it needs", -70, Outcome::Narrowest);
    }
}

void TextFitTest::narrowsOnlyWhatDoesNotFit() {
    QFETCH(int, kind);
    QFETCH(int, slack);
    QFETCH(int, outcome);
    Fixture fixture{Kind(kind)};
    const QFont original = fixture.Drawing().font();
    QVERIFY(fixture.Show());
    fixture.GiveRoom(slack);
    fixture.Fit();
    QVERIFY(fixture.Show());
    const ShownText shown = fixture.Shown();
    QCOMPARE(shown.WidthIn(original) + slack, shown.room);
    QFont font = shown.font;
    switch (Outcome(outcome)) {
    case Outcome::Untouched:
        QCOMPARE(font, original);
        QVERIFY(!fixture.Drawing().testAttribute(Qt::WA_SetFont));
        return;
    case Outcome::Narrowed: {
        QVERIFY2(shown.FitsIn(font), qPrintable(QString::number(shown.Width())));
        QVERIFY(font.stretch() > QFont::Condensed && font.stretch() < QFont::Unstretched);
        QFont wider = font;
        wider.setStretch(font.stretch() + 1);
        QVERIFY(!shown.FitsIn(wider));
        break;
    }
    case Outcome::Narrowest:
        // Narrower than condensed would be hard to read: the text stays cut off.
        QCOMPARE(font.stretch(), int(QFont::Condensed));
        QVERIFY(!shown.FitsIn(font));
        break;
    }
    font.setStretch(original.stretch());
    QCOMPARE(font, original);
}

QTEST_MAIN(TextFitTest)
#include "TextFitTest.moc"
