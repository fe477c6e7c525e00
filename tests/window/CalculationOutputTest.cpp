#include "OutputTestSupport.h"
#include "UiTestSupport.h"
#include "WindowTestSupport.h"

#include "NumberEdit.h"
#include "PageAmount.h"
#include "Program.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
#include <QTextTable>
#include <QToolButton>

#include <map>
#include <set>

namespace {
using Figures = std::map<QString, QString>;

const QDate kToday(2026, 12, 17);

QString WithoutColon(const QString& caption) {
    return caption.endsWith(':') ? caption.chopped(1) : caption;
}

// Every figure of the window, hidden ones included, under the caption a screen reader reads
// with it; the spouse's box as ticked or not.
Figures FiguresOf(const TFormMain& window) {
    Figures figures;
    for (const TNumberEdit* field : window.findChildren<TNumberEdit*>()) {
        figures[WithoutColon(field->accessibleName())] = field->text();
    }
    const auto* spouse = window.findChild<QCheckBox*>(QStringLiteral("CHBWife"));
    figures[WithoutColon(spouse->text())] = spouse->isChecked() ? "ano" : "ne";
    return figures;
}

// What follows the figures, with the day the window was started on.
Figures AboutLines(const QString& period) {
    return {{"Období", period},
            {"Předpisy", QString()},
            {"Datum výpočtu", kToday.toString(QStringLiteral("d. M. yyyy"))}};
}

// Two columns, as a spreadsheet takes them.
Figures PlainPairs(const QString& text) {
    Figures pairs;
    QStringList lines = text.split('\n');
    if (lines.last().isEmpty()) {
        lines.removeLast();
    }
    for (const QString& line : lines) {
        const QStringList columns = line.split('\t');
        if (columns.size() != 2 || pairs.count(columns[0]) != 0) {
            qWarning("not one new caption and one value: %s", qPrintable(line));
            return {};
        }
        pairs[columns[0]] = columns[1];
    }
    return pairs;
}

using Rows = std::vector<std::pair<QString, QString>>;

// The two-cell rows of every table in their order, as a word processor reads the pasted HTML.
Rows HtmlRows(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    Rows rows;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        for (int row = 0; table && row < table->rows(); ++row) {
            if (table->cellAt(row, 0) != table->cellAt(row, 1)) {
                rows.emplace_back(CellText(table->cellAt(row, 0)), CellText(table->cellAt(row, 1)));
            }
        }
    }
    return rows;
}

// The plain copy's lines in their order.
Rows PlainRows(const QString& text) {
    Rows rows;
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts)) {
        rows.emplace_back(line.section('\t', 0, 0), line.section('\t', 1));
    }
    return rows;
}

// The captions of the window's amounts in Kč, as the plain copy has them.
std::set<QString> AmountCaptions(const TFormMain& window) {
    std::set<QString> captions;
    for (const TNumberEdit* field : window.findChildren<TNumberEdit*>()) {
        if (field->accessibleDescription() == QStringLiteral("Kč")) {
            captions.insert(WithoutColon(field->accessibleName()));
        }
    }
    return captions;
}

// The acts are long; that they are there, whatever they say, is checked apart.
Figures WithoutActs(Figures pairs) {
    if (pairs.count("Předpisy") != 0) {
        pairs["Předpisy"].clear();
    }
    return pairs;
}

Figures Merged(Figures figures, const Figures& more) {
    figures.insert(more.begin(), more.end());
    return figures;
}

// The clipboard's two formats, parsed back.
struct Copied {
    Figures plain;
    Rows plainRows;
    Rows htmlRows;
    QString acts;
};

Copied FromClipboard() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    Copied copied;
    if (data && data->hasText() && data->hasHtml()) {
        const Figures plain = PlainPairs(data->text());
        copied.acts = plain.count("Předpisy") ? plain.at("Předpisy") : QString();
        copied.plain = WithoutActs(plain);
        copied.plainRows = PlainRows(data->text());
        copied.htmlRows = HtmlRows(data->html());
    }
    return copied;
}

// The HTML copy row for row as the plain one, the captions in full words and the amounts in
// Kč with their thousands apart.
void VerifyHtmlInFullWords(const Copied& copied, const TFormMain& window) {
    QCOMPARE(copied.htmlRows.size(), copied.plainRows.size());
    const std::set<QString> amounts = AmountCaptions(window);
    const QRegularExpression abbreviation(QStringLiteral("\\w\\.( |$)"));
    for (size_t row = 0; row < copied.plainRows.size(); ++row) {
        const auto& [caption, value] = copied.plainRows[row];
        const auto& [fullCaption, shown] = copied.htmlRows[row];
        QVERIFY2(!fullCaption.contains(abbreviation), qPrintable(fullCaption));
        QCOMPARE(shown, amounts.count(caption) != 0 ? AmountOnPage(value) : value);
    }
}

// How a person asks for the same action.
enum class Way { Button, Shortcut, Mnemonic };

void Ask(const TFormMain& window, Way way, const char* button, QKeySequence shortcut,
         Qt::Key mnemonic) {
    switch (way) {
    case Way::Button:
        ui::Click(Control(window, button));
        break;
    case Way::Shortcut:
        QTest::keySequence(ui::Focused(), shortcut);
        break;
    case Way::Mnemonic:
        ui::Press(mnemonic, Qt::AltModifier);
        break;
    }
}

// Whether the focus is on the preview's print button, which Qt names by its action.
bool OnPrintButton() {
    const auto* button = qobject_cast<QToolButton*>(ui::Focused());
    return button && button->defaultAction() &&
           button->defaultAction()->text() ==
               QCoreApplication::translate("QPrintPreviewDialog", "Print");
}

// The preview's toolbar button of Qt's action `text`.
QToolButton* PreviewButton(QPrintPreviewDialog& preview, const char* text) {
    for (auto* button : preview.findChildren<QToolButton*>()) {
        if (button->defaultAction() &&
            button->defaultAction()->text() ==
                QCoreApplication::translate("QPrintPreviewDialog", text)) {
            return button;
        }
    }
    return nullptr;
}

// Tab through the preview until its print button has the focus, once round at most.
bool TabToPrintButton(QPrintPreviewDialog& preview) {
    const qsizetype stops = preview.findChildren<QWidget*>().size();
    for (qsizetype tab = 0; tab < stops && !OnPrintButton(); ++tab) {
        ui::PressTab();
    }
    return OnPrintButton();
}

void AddWays() {
    QTest::addColumn<Way>("way");
    QTest::newRow("button") << Way::Button;
    QTest::newRow("shortcut") << Way::Shortcut;
    QTest::newRow("mnemonic") << Way::Mnemonic;
}
} // namespace

class CalculationOutputTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { SetUpApplication(*qApp); }
    void init();
    void cleanup() { m_window.reset(); }

    // First, while the program has not loaded its printing module yet.
    void printingWithoutItsModuleSaysSoAndGoesOn();
    void copiesEveryFigureInBothFormats_data() { AddWays(); }
    void copiesEveryFigureInBothFormats();
    void copiesTheFigureBeingTypedWithItsResults();
    void textThatIsNoNumberIsReportedAndNothingCopied();
    void previewOpensAndClosesWithTheFocusKept_data() { AddWays(); }
    void previewOpensAndClosesWithTheFocusKept();
    void printsOneA4PageWithEveryFigure();
    void previewPrintsFromTheKeyboard_data();
    void previewPrintsFromTheKeyboard();
    void pageSetupShowsItsPageWithoutAWarning();

private:
    // Debtor alone, 2026: only other claims, as a clerk types them.
    void TypeOrdinaryClaimsCase();
    void CopyBy(Way way);
    std::unique_ptr<TFormMain> m_window;
};

void CalculationOutputTest::init() {
    QApplication::clipboard()->clear();
    m_window = StartWindow(kToday);
}

// Neither where the program's installation puts the module nor in the test's own folder.
void CalculationOutputTest::printingWithoutItsModuleSaysSoAndGoesOn() {
    TabTo(*m_window, "ECountKids");
    ui::ModalBoxWatcher boxes;
    Ask(*m_window, Way::Shortcut, "BPrint", QKeySequence(QStringLiteral("Ctrl+P")), Qt::Key_T);
    QTRY_COMPARE(boxes.Seen().size(), std::size_t(1));
    QCOMPARE(boxes.Seen()[0].text,
             QStringLiteral("Tisk není k dispozici: chybí část programu pro tisk "
                            "(sekvora_printing)."));
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(m_window->focusWidget(), Control(*m_window, "ECountKids"));

    // Found once it is there: the offscreen platform gives the window no activation back.
    UseThisBuildsPrintingModule();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    bool previewShown = false;
    WhenPreviewShown([&](QPrintPreviewDialog& preview) {
        previewShown = true;
        QTest::keyClick(&preview, Qt::Key_Escape);
    });
    Ask(*m_window, Way::Shortcut, "BPrint", QKeySequence(QStringLiteral("Ctrl+P")), Qt::Key_T);
    QTRY_VERIFY(previewShown);
}

void CalculationOutputTest::TypeOrdinaryClaimsCase() {
    TabTo(*m_window, "ENetEarnings");
    ui::Type(QStringLiteral("32000"));
    ui::PressEnter();
    ui::PressEnter();
    ui::Type(QStringLiteral("60000"));
    ui::PressEnter();
    QCOMPARE(ui::FocusedName(), QStringLiteral("CHBWife"));
}

void CalculationOutputTest::CopyBy(Way way) {
    Ask(*m_window, way, "BCopyCalculation", QKeySequence(QStringLiteral("Ctrl+Shift+C")),
        Qt::Key_K);
}

void CalculationOutputTest::copiesEveryFigureInBothFormats() {
    QFETCH(Way, way);
    TypeOrdinaryClaimsCase();
    // 2026's law deducts a third of the remainder for ordinary claims.
    QCOMPARE(TextOf(*m_window, "ENoPriorityClaimCover"), QStringLiteral("5966,00"));
    QCOMPARE(TextOf(*m_window, "ENetEarningsTakeHome"), QStringLiteral("26034,00"));

    CopyBy(way);
    QTRY_VERIFY(QApplication::clipboard()->mimeData() &&
                QApplication::clipboard()->mimeData()->hasText());
    const Copied copied = FromClipboard();
    const Figures expected = Merged(FiguresOf(*m_window), AboutLines("výplata v roce 2026"));
    QCOMPARE(copied.plain, expected);
    VerifyHtmlInFullWords(copied, *m_window);
    const Figures html(copied.htmlRows.begin(), copied.htmlRows.end());
    QCOMPARE(html.at("Mzda bez základní částky"), QStringLiteral("17\u00A0898,00\u00A0Kč"));
    QCOMPARE(html.at("Počet vyživovaných dětí"), QStringLiteral("0"));
    QCOMPARE(html.at("Vyživovaný manžel nebo manželka"), QStringLiteral("ne"));
    QVERIFY(copied.acts.contains(QStringLiteral("NV 548/2025 Sb.")));
    // Numbers as a Czech spreadsheet reads them.
    const QRegularExpression czechNumber(QStringLiteral("^-?[0-9]+(,[0-9]+)?$"));
    for (const TNumberEdit* field : m_window->findChildren<TNumberEdit*>()) {
        QVERIFY2(
            czechNumber.match(copied.plain.at(WithoutColon(field->accessibleName()))).hasMatch(),
            qPrintable(field->objectName()));
    }
    QCOMPARE(ui::FocusedName(), QStringLiteral("CHBWife"));
}

// A clerk who copies right after typing the wage copies the wage typed and what it gives.
void CalculationOutputTest::copiesTheFigureBeingTypedWithItsResults() {
    TabTo(*m_window, "ENetEarnings");
    ui::Type(QStringLiteral("32000"));
    QCOMPARE(TextOf(*m_window, "ENoPriorotyClaim"), QStringLiteral("0,00"));
    CopyBy(Way::Shortcut);
    const Copied copied = FromClipboard();
    QCOMPARE(copied.plain.at("Čistá mzda"), QStringLiteral("32000,00"));
    QCOMPARE(copied.plain.at("Zabavitelné ostatní"), QStringLiteral("5966,00"));
    QCOMPARE(copied.plain, Merged(FiguresOf(*m_window), AboutLines("výplata v roce 2026")));
    QCOMPARE(ui::FocusedName(), QStringLiteral("ENetEarnings"));
}

void CalculationOutputTest::textThatIsNoNumberIsReportedAndNothingCopied() {
    QApplication::clipboard()->setText(QStringLiteral("before"));
    TabTo(*m_window, "ENetEarnings");
    ui::Press(Qt::Key_Backspace);
    ui::ModalBoxWatcher boxes;
    CopyBy(Way::Shortcut);
    QTRY_COMPARE(boxes.Seen().size(), std::size_t(1));
    QCOMPARE(boxes.Seen()[0].text, QStringLiteral("'' is not a valid floating point value."));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    QCOMPARE(TextOf(*m_window, "ENetEarnings"), QString());
}

void CalculationOutputTest::previewOpensAndClosesWithTheFocusKept() {
    QFETCH(Way, way);
    UseThisBuildsPrintingModule();
    TabTo(*m_window, "ECountKids");
    bool previewShown = false;
    WhenPreviewShown([&](QPrintPreviewDialog& preview) {
        previewShown = true;
        QTest::keyClick(&preview, Qt::Key_Escape);
    });
    Ask(*m_window, way, "BPrint", QKeySequence(QStringLiteral("Ctrl+P")), Qt::Key_T);
    QTRY_VERIFY(previewShown);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // The window's own focus stays where the user left it.
    QCOMPARE(m_window->focusWidget(), Control(*m_window, "ECountKids"));
}

// Printed the way the preview prints, into a PDF file.
void CalculationOutputTest::printsOneA4PageWithEveryFigure() {
    UseThisBuildsPrintingModule();
    TypeOrdinaryClaimsCase();
    CopyBy(Way::Shortcut);
    const Rows figures = FromClipboard().htmlRows;
    const PrintedPage printed = PrintThroughPreview(
        QStringLiteral("calculation-page"), [this] { ui::Click(Control(*m_window, "BPrint")); });
    VERIFY_PRINTED_ON_ONE_A4_PAGE(printed);
    const QString& page = printed.text;
    for (const QString& line :
         {QStringLiteral("Výpočet srážek ze mzdy"), QStringLiteral("výplata v roce 2026"),
          QStringLiteral("NV 548/2025 Sb."), QStringLiteral("17. 12. 2026"),
          QStringLiteral("Sekvora 1.0.0.0")}) {
        QVERIFY2(page.contains(line), qPrintable(line));
    }
    // Each figure on one line with its caption, as the HTML copy has them.
    const QString spaced = QString(page).replace(QChar::Nbsp, u' ');
    QVERIFY(figures.size() > 25);
    for (const auto& [caption, value] : figures) {
        if (caption == QStringLiteral("Předpisy")) {
            continue;
        }
        const QRegularExpression row(
            QRegularExpression::escape(caption) + QStringLiteral(" +") +
            QRegularExpression::escape(QString(value).replace(QChar::Nbsp, u' ')) + '\n');
        QVERIFY2(spaced.contains(row), qPrintable(caption + " " + value));
    }
    QVERIFY(page.contains(QStringLiteral("Místo nákladů na bydlení normativní nájemné")));
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {"-png", "-r", "100", "-singlefile", printed.pdf, "calculation-page"});
}

void CalculationOutputTest::previewPrintsFromTheKeyboard_data() {
    QTest::addColumn<bool>("byTab");
    QTest::newRow("Ctrl+P") << false;
    QTest::newRow("Tab to the print button, Space") << true;
}

// A clerk who works by keyboard prints from the preview as the window prints: the print dialog
// opens for the preview's printer; closed, it leaves the preview open.
void CalculationOutputTest::previewPrintsFromTheKeyboard() {
#if defined(Q_OS_WIN)
    QSKIP("Windows has its own print and page setup dialogs, which are no Qt widgets a test "
          "can answer");
#endif
    QFETCH(bool, byTab);
    UseThisBuildsPrintingModule();
    TypeOrdinaryClaimsCase();
    bool reached = false;
    bool printDialogShown = false;
    bool previewKept = false;
    WhenPreviewShown([&](QPrintPreviewDialog& preview) {
        WhenPrintDialogShown([&](QPrintDialog& dialog) {
            printDialogShown = dialog.printer() == preview.printer();
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        if (byTab) {
            reached = TabToPrintButton(preview);
            // The button with the focus, to be looked at.
            preview.grab().save(QStringLiteral("preview-print-button.png"));
            ui::Press(Qt::Key_Space);
        } else {
            reached = true;
            ui::Press(Qt::Key_P, Qt::ControlModifier);
        }
        // The print dialog runs in its own loop; here it has closed.
        previewKept = QApplication::activeModalWidget() == &preview && preview.isVisible();
        QTest::keyClick(&preview, Qt::Key_Escape);
    });
    ui::Press(Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY(reached);
    QVERIFY(printDialogShown);
    QVERIFY(previewKept);
    QCOMPARE(m_window->focusWidget(), Control(*m_window, "CHBWife"));
}

// Qt draws the page of its page setup (as of the print dialog's properties) in a quarter of the
// application's font size, which the program's font, sized in pixels as on Windows and X, has
// none of: Qt then warned of a point size below zero.
void CalculationOutputTest::pageSetupShowsItsPageWithoutAWarning() {
#if defined(Q_OS_WIN)
    QSKIP("Windows has its own print and page setup dialogs, which are no Qt widgets a test "
          "can answer");
#endif
    UseThisBuildsPrintingModule();
    const QFont font = QGuiApplication::font();
    QVERIFY(font.pointSizeF() <= 0);
    bool pageShown = false;
    const QStringList warnings = WarningsWhile([&] {
        WhenPreviewShown([&](QPrintPreviewDialog& preview) {
            WhenPageSetupShown([&](QPageSetupDialog& setup) {
                pageShown = setup.printer() == preview.printer();
                setup.grab().save(QStringLiteral("page-setup.png"));
                QTest::keyClick(&setup, Qt::Key_Escape);
            });
            QToolButton* button = PreviewButton(preview, "Page setup");
            QVERIFY(button && button->isEnabled());
            QTest::mouseClick(button, Qt::LeftButton);
            QTest::keyClick(&preview, Qt::Key_Escape);
        });
        ui::Press(Qt::Key_P, Qt::ControlModifier);
        QTRY_VERIFY(!QApplication::activeModalWidget());
    });
    QVERIFY(pageShown);
    QCOMPARE(QGuiApplication::font(), font);
    // Said where no printer but a PDF file is installed, as here; the dialog shows all the same.
    const QStringList ours =
        warnings.filter(QRegularExpression(QStringLiteral("^(?!QPageSetupDialog: Cannot be used "
                                                          "on non-native printers$)")));
    QVERIFY2(ours.isEmpty(), qPrintable(warnings.join(u'\n')));
}

QTEST_MAIN(CalculationOutputTest)
#include "CalculationOutputTest.moc"
