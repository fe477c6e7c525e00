/*
 * Qt Test suite that drives the main TFormMain window through simulated keystrokes, clicks and
 * focus moves, then reads back the text each named field shows. init builds a fresh window before
 * every test slot and cleanup destroys it, so no slot depends on another slot's inputs. Expected
 * figures come from three sources: sums worked by hand in the comments, the independent Model of a
 * pass fed with the window's own inputs, and the kNoteLinesShown table of note lines. Amount
 * fields recalculate only when they are left by Enter, Tab or a click on an input, while counts
 * and the spouse box recalculate at once, so the order of steps in each test matters.
 */
#include "UiTestSupport.h"
#include "WindowTestSupport.h"

#include "Conversions.h"
#include "PassModel.h"
#include "Program.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QLocale>
#include <QMenu>
#include <QRandomGenerator>
#include <QTest>

#include <map>

namespace {
// Caption expected on the error box raised by an invalid amount; compared verbatim against what
// ModalBoxWatcher records.
const QString kCaption = QStringLiteral("Valmor software - Sekvora");

// The fields a person sees results in.
const char* const kResultFields[] = {"ESubsistence",
                                     "ESpendingOnLiving",
                                     "EDeptor",
                                     "EWife",
                                     "EKids",
                                     "EPerson",
                                     "ENCT",
                                     "EPriorityClaim",
                                     "ENoPriorotyClaim",
                                     "ENCFNetEarnings",
                                     "EPriorityClaimCover",
                                     "EPriorityClaimRest",
                                     "ENoPriorityClaimCover",
                                     "ENoPriorityClaimRest",
                                     "ENetEarningsTakeHome"};

using Screen = std::map<QString, QString>;

// Snapshot of only the kResultFields outputs, not the inputs; being a std::map, two snapshots
// compare equal exactly when every field shows the same text.
Screen ScreenOf(const TFormMain& window) {
    Screen screen;
    for (const char* name : kResultFields) {
        // The names are plain ASCII object names, so Latin-1 conversion keeps them unchanged.
        screen[QString::fromLatin1(name)] = TextOf(window, name);
    }
    return screen;
}

QString Format(Amount value) {
    return QString::fromStdString(conversions::FormatFixed(value, 16, 2, ","));
}

// Moves the focus to a stop by Tab, then replaces its text by typing.
void TypeInto(const TFormMain& window, const char* name, const QString& text) {
    // Moving by Tab rather than by click is what selects the field's whole text, so the typing
    // that follows replaces it instead of appending.
    TabTo(window, name);
    // Guards against TabTo stopping elsewhere, which would send the text to the wrong control.
    QCOMPARE(ui::Focused(), Control(window, name));
    ui::Type(text);
}

// Clicks a field and replaces its text the way a mouse user does.
void ClickAndType(const TFormMain& window, const char* name, const QString& text) {
    // A click places the caret without selecting, hence the explicit End then Shift+Home to select
    // the line before typing over it.
    ui::Click(Control(window, name));
    ui::Press(Qt::Key_End);
    ui::Press(Qt::Key_Home, Qt::ShiftModifier);
    ui::Type(text);
}

// Opens the period list with the mouse and clicks the item.
void ChooseByMouse(const TFormMain& window, const QString& item) {
    // The period selector is assumed to be a QComboBox; the cast yields null otherwise.
    auto* box = qobject_cast<QComboBox*>(Control(window, "CBPeriod"));
    ui::Click(box);
    // The popup opens asynchronously, so the test polls until its view is shown before touching
    // it.
    QTRY_VERIFY(box->view()->isVisible());
    // The list ignores a release that comes within a double-click time of its opening.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // item must match a list label exactly; findText gives -1 otherwise and the final comparison
    // reports the mismatch.
    const QModelIndex index = box->model()->index(box->findText(item), 0);
    // Scrolling first makes sure the item's visual rectangle lies inside the viewport, so the
    // click lands on it.
    box->view()->scrollTo(index);
    QTest::mouseClick(box->view()->viewport(), Qt::LeftButton, {},
                      box->view()->visualRect(index).center());
    // A click on an item closes the popup; waiting for that keeps the next step from racing the
    // closing list.
    QTRY_VERIFY(!box->view()->isVisible());
    QCOMPARE(box->currentText(), item);
}

// A mouse click on the box's centre both moves the focus to it and toggles it, unlike pressing
// Space, which needs the focus already there.
void TickSpouseByClick(const TFormMain& window) {
    QTest::mouseClick(Control(window, "CHBWife"), Qt::LeftButton, {},
                      Control(window, "CHBWife")->rect().center());
}

// The notes' two lines as each period showed them, by its first day, before the law's table held
// each note whole: up to 2024 the housing note broken where the window's design broke it, from
// 2025 the housing note and the spouse's.
struct NoteLinesShown {
    // Start of the period, passed to ChoosePeriod to select it.
    CalendarDay first;
    // The exact text the period selector shows for it.
    const char* label;
    // Expected text of Label15 and then Label16.
    const char* lines[2];
};

// Rows are ordered by first day, and the data function treats the last row as the newest period
// this table covers.
const NoteLinesShown kNoteLinesShown[] = {
    {{2007, 1, 1},
     "mzda za 2007",
     "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 do 99 999 "
     "obyvatel podle § 26 zákona",
     "117/1995 Sb. ve znění pro rok 2007; nezabavitelná částka podle NV 595/2006 Sb.; životní "
     "minimum podle zákona 110/2006 Sb."},
    {{2008, 1, 1},
     "mzda za 2008",
     "Podle nařízení vlády 595/2006 Sb. § 1 odst. 1 se částka normativních nákladů na bydlení pro "
     "jednu osobu stanoví pro byt užívaný",
     "na základě nájemní smlouvy v obci od  50 000 do 99 999 obyvatel."},
    {{2009, 1, 1},
     "mzda za 2009",
     "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 do 99 999 "
     "obyvatel podle NV 449/2008 Sb..",
     "Nezabavitelná částka podle NV 595/2006 Sb.; životní minimum podle zákona 110/2006 Sb."},
    {{2010, 1, 1},
     "mzda za 2010",
     "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 do 99 999 "
     "obyvatel podle NV 461/2009 Sb..",
     "Nezabavitelná částka podle NV 595/2006 Sb.; životní minimum podle zákona 110/2006 Sb."},
    {{2011, 1, 1},
     "mzda za 2011",
     "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 do 99 999 "
     "obyvatel podle NV 414/2010 Sb..",
     "Nezabavitelná částka podle NV 595/2006 Sb.; životní minimum podle zákona 110/2006 Sb."},
    {{2012, 1, 1},
     "mzda za 2012",
     "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 do 99 999 "
     "obyvatel podle NV 408/2011 Sb..",
     "Nezabavitelná částka podle NV 595/2006 Sb.; životní minimum podle NV 409/2011 Sb."},
    {{2013, 1, 1},
     "mzda za 2013",
     "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 do 99 999 "
     "obyvatel podle NV 482/2012 Sb..",
     "Nezabavitelná částka podle NV 595/2006 Sb.; životní minimum podle NV 409/2011 Sb."},
    {{2014, 1, 1},
     "mzda za 2014",
     "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 do 99 999 "
     "obyvatel podle NV 440/2013 Sb..",
     "Nezabavitelná částka podle NV 595/2006 Sb.; životní minimum podle NV 409/2011 Sb."},
    {{2015, 1, 1},
     "mzda za 2015",
     "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 do 99 999 "
     "obyvatel podle NV 327/2014 Sb..",
     "Nezabavitelná částka podle NV 595/2006 Sb.; životní minimum podle NV 409/2011 Sb."},
    {{2016, 1, 1},
     "mzda za 2016",
     "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 do 99 999 "
     "obyvatel podle NV 395/2015 Sb..",
     "Nezabavitelná částka podle NV 595/2006 Sb.; životní minimum podle NV 409/2011 Sb."},
    {{2017, 1, 1},
     "mzda za 2017",
     "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 do 99 999 "
     "obyvatel podle NV 449/2016 Sb..",
     "Nezabavitelná částka podle NV 595/2006 Sb.; životní minimum podle NV 409/2011 Sb."},
    {{2018, 1, 1},
     "mzda za 2018",
     "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 do 99 999 "
     "obyvatel podle NV 407/2017 Sb..",
     "Nezabavitelná částka podle NV 595/2006 Sb.; životní minimum podle NV 409/2011 Sb."},
    {{2019, 1, 1},
     "mzda za 1–5/2019",
     "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 do 99 999 "
     "obyvatel podle NV 320/2018 Sb..",
     "Nezabavitelná částka podle NV 595/2006 Sb.; životní minimum podle NV 409/2011 Sb."},
    {{2019, 6, 1},
     "mzda za 6–12/2019",
     "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 do 99 999 "
     "obyvatel podle NV 320/2018 Sb..",
     "Nezabavitelná částka podle NV 595/2006 Sb. ve znění NV 91/2019 Sb.; životní minimum podle NV "
     "409/2011 Sb."},
    {{2020, 1, 1},
     "mzda za 1–3/2020",
     "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 do 99 999 "
     "obyvatel podle NV 349/2019 Sb..",
     "Nezabavitelná částka podle NV 595/2006 Sb. ve znění NV 91/2019 Sb.; životní minimum podle NV "
     "409/2011 Sb."},
    {{2020, 4, 1},
     "mzda za 4–6/2020",
     "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 do 99 999 "
     "obyvatel podle NV 349/2019 Sb..",
     "Nezabavitelná částka podle NV 595/2006 Sb. ve znění NV 91/2019 Sb.; životní minimum podle NV "
     "61/2020 Sb."},
    {{2020, 7, 1},
     "mzda za 7–12/2020",
     "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 do 99 999 "
     "obyvatel podle NV 349/2019 Sb..",
     "Nezabavitelná částka podle NV 595/2006 Sb. ve znění NV 62/2020 Sb.; životní minimum podle NV "
     "61/2020 Sb."},
    {{2021, 1, 1},
     "mzda za 2021",
     "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 do 99 999 "
     "obyvatel podle NV pro rok 2021.",
     "Nezabavitelná částka podle NV 595/2006 Sb. ve znění NV 62/2020 Sb.; životní minimum podle NV "
     "61/2020 Sb."},
    {{2022, 1, 1},
     "mzda za 1–3/2022",
     "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 do 99 999 "
     "obyvatel podle NV 507/2021 Sb. a navýšení",
     "1 120 Kč podle zákona 17/2022 Sb., jak je čte Ministerstvo spravedlnosti (i stanovisko NS "
     "Cpjn 202/2022); NV 595/2006 Sb."},
    {{2022, 4, 1},
     "mzda za 4–6/2022",
     "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 do 99 999 "
     "obyvatel podle NV 507/2021 Sb. a navýšení",
     "1 120 Kč podle zákona 17/2022 Sb.; nezabavitelná částka podle NV 595/2006 Sb.; životní "
     "minimum podle NV 75/2022 Sb."},
    {{2022, 7, 1},
     "mzda za 7–9/2022",
     "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 do 99 999 "
     "obyvatel podle NV 507/2021 Sb. a navýšení",
     "1 120 Kč podle zákona 17/2022 Sb.; nezabavitelná částka podle NV 595/2006 Sb.; životní "
     "minimum podle NV 204/2022 Sb."},
    {{2022, 10, 1},
     "mzda za 10–12/2022",
     "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 do 99 999 "
     "obyvatel podle NV 507/2021 Sb., navýšení",
     "podle zákona 17/2022 Sb. a polovina zvýšení podle NV 289/2022 Sb. (§ 4 NV 595/2006 Sb.)."},
    {{2023, 1, 1},
     "mzda za 2023",
     "Normativní náklady na bydlení pro jednu nebo dvě osoby v nájemním bytě v obci s alespoň 70 "
     "000 obyvateli podle NV 595/2006 Sb.",
     "ve znění NV 466/2022 Sb.; životní minimum podle NV 436/2022 Sb."},
    {{2024, 1, 1},
     "mzda za 1–9/2024",
     "Normativní náklady na bydlení pro jednu nebo dvě osoby v nájemním bytě v obci s alespoň 70 "
     "000 obyvateli podle NV 595/2006 Sb.",
     "ve znění NV 466/2022 Sb.; životní minimum podle NV 436/2022 Sb."},
    {{2024, 10, 1},
     "mzda za 10–12/2024",
     "Normativní náklady na bydlení pro jednu nebo dvě osoby v nájemním bytě v obci s alespoň 70 "
     "000 obyvateli podle NV 595/2006 Sb.",
     "ve znění NV 466/2022 Sb.; životní minimum podle NV 436/2022 Sb."},
    {{2025, 1, 1},
     "výplata v roce 2025",
     "Normativní náklady na bydlení k 1. 1. 2025: nájemní byt, 1–2 osoby, obec od 70 000 obyvatel "
     "(NV 465/2024 Sb., NV 441/2024 Sb.).",
     "Manžel/ka se započte, jen pobírá-li dlužník nebo manžel/ka starobní, invalidní (II. nebo "
     "III. stupně) nebo sirotčí důchod."},
    {{2026, 1, 1},
     "výplata v roce 2026",
     "Místo nákladů na bydlení normativní nájemné 9 430 Kč + energetický paušál 2 300 Kč (1 osoba, "
     "obec od 70 000 obyv.; NV 548/2025 Sb.).",
     "Manžel/ka se započte, jen pobírá-li dlužník nebo manžel/ka starobní, invalidní (II. nebo "
     "III. stupně) nebo sirotčí důchod."},
};

// Accessibility interface of a named control, used to check what a screen reader is given.
QAccessibleInterface* AccessibleOf(const TFormMain& window, const char* name) {
    return QAccessible::queryAccessibleInterface(Control(window, name));
}
} // namespace

// Each private slot is run by QTest in declaration order; a slot ending in _data supplies the rows
// for the slot of the same name without it.
class ProgramTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before any test slot, preparing the shared application.
    void initTestCase() { SetUpApplication(*qApp); }
    // A new window per slot means every test starts at the default period, zero inputs and focus
    // on the spouse box.
    void init() { m_window = StartWindow(); }
    // Destroying the window here also closes any child window a test opened, such as FormOrders.
    void cleanup() { m_window.reset(); }

    void startsWithTheDefaults();
    void windowsShowTheProgramIcon();
    void worksThroughAWholeCase();
    void typedAmountCountsOnlyOnceTheFieldIsLeft();
    void typedCountCountsAtOnce();
    void spouseBoxRecalculatesOnEachToggle();
    void subsistenceFieldCannotChangeTheResults();
    void emptyAmountFieldShowsTheErrorAndKeepsTheLastAmount();
    void emptyCountFieldCountsAsZero();
    void sameInputsGiveTheSameScreenWhateverTheWay();
    void randomInputKeepsTheScreenConsistent();
    void periodChosenByKeyboardGivesItsFigures();
    void periodChosenByMouseShowsItsCaseAndNotes();
    void everyPeriodShowsItsNotesOnTheirLines_data();
    void everyPeriodShowsItsNotesOnTheirLines();
    void contextMenuShowsOnlyHonouredShortcuts_data();
    void contextMenuShowsOnlyHonouredShortcuts();

private:
    // Checks only the fields listed; fields not named are left unchecked.
    void ExpectScreen(const Screen& expected);
    // Owned window under test; replacing it destroys the previous one.
    std::unique_ptr<TFormMain> m_window;
};

void ProgramTest::ExpectScreen(const Screen& expected) {
    for (const auto& [name, text] : expected) {
        // QCOMPARE returns from this helper on the first mismatch and reports that field's name
        // and both texts.
        QCOMPARE(TextOf(*m_window, name.toLatin1().constData()), text);
    }
}

// The icon is the program's, set once for all its windows, with every pixel of its picture.
void ProgramTest::windowsShowTheProgramIcon() {
    // A pixmap keeps its colours premultiplied by their opacity.
    const QImage picture = QImage(QStringLiteral(":/sekvora/sekvora.png"))
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Fails early if the resource is missing, which would otherwise make every pixel comparison
    // meaningless.
    QVERIFY(!picture.isNull());
    // Opens the orders window so the icon can be checked on a second top-level window as well.
    QTest::mouseClick(Control(*m_window, "BOrders"), Qt::LeftButton);
    QWidget* orders = nullptr;
    // The orders window may appear only after the event loop runs, so the lookup is polled until
    // it finds the child, up to qWaitFor's default timeout.
    QVERIFY(QTest::qWaitFor([&] {
        return (orders = m_window->findChild<QWidget*>(QStringLiteral("FormOrders"))) != nullptr;
    }));
    // Both the main window and the orders window must carry the same icon.
    for (QWidget* window : {static_cast<QWidget*>(m_window.get()), orders}) {
        const QIcon icon = window->windowIcon();
        // The icon must offer exactly one size, 32 by 32, and no other.
        QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
        // Converting the pixmap back to the picture's premultiplied format makes the comparison
        // pixel-exact.
        QCOMPARE(icon.pixmap(QSize(32, 32)).toImage().convertToFormat(picture.format()), picture);
    }
}

void ProgramTest::startsWithTheDefaults() {
    // Default period figures: subsistence 3126 + housing 3155 = 6281, of which two thirds is
    // 4187.33, rounded up to the total 4188.
    ExpectScreen({{"ESubsistence", "3126,00"},
                  {"ESpendingOnLiving", "3155,00"},
                  {"EDeptor", "4187,33"},
                  {"EWife", "0,00"},
                  {"EKids", "0,00"},
                  {"EPerson", "0,00"},
                  {"ENCT", "4188,00"},
                  {"EPriorityClaim", "0,00"},
                  {"ENoPriorotyClaim", "0,00"},
                  {"ENCFNetEarnings", "0,00"},
                  {"EPriorityClaimCover", "0,00"},
                  {"EPriorityClaimRest", "0,00"},
                  {"ENoPriorityClaimCover", "0,00"},
                  {"ENoPriorityClaimRest", "0,00"},
                  {"ENetEarningsTakeHome", "0,00"},
                  {"ECountKids", "0"},
                  {"ECountPerson", "0"},
                  {"ENetEarnings", "0,00"},
                  {"EPriorityClaimAmount", "0,00"},
                  {"ENoPriorityClaimAmount", "0,00"}});
    // The spouse box is the first focus stop when the window opens.
    QCOMPARE(ui::Focused(), Control(*m_window, "CHBWife"));
}

// Worked by hand: subsistence 3126 + housing 3155 = 6281; the debtor's share is two thirds,
// 4187.33; a quarter of it is 1046.83 per dependant.
void ProgramTest::worksThroughAWholeCase() {
    // Alone, 8744: 8744 - 4188 = 4556 above the total, cut to 4554 (divisible by three),
    // a third of it 1518 for each kind of claim.
    TypeInto(*m_window, "ENetEarnings", "8744");
    // Enter leaves the amount field, and leaving it is what runs the pass; take-home here is 8744
    // - 1518 - 1518 = 5708 in ENCFNetEarnings.
    ui::PressEnter();
    ExpectScreen({{"ENCT", "4188,00"},
                  {"EPriorityClaim", "1518,00"},
                  {"ENoPriorotyClaim", "1518,00"},
                  {"ENCFNetEarnings", "5708,00"},
                  {"ENetEarningsTakeHome", "8744,00"}});

    // Spouse and two children: 4187.33 + 1046.83 + 2093.67 = 7327.83, so 7328; 1416 above it,
    // a third 472.
    TypeInto(*m_window, "CHBWife", QString());
    // Space toggles the box that has the focus and recalculates immediately.
    ui::Press(Qt::Key_Space, Qt::NoModifier, " ");
    // The count takes effect as it is typed; 8744 - 472 - 472 = 7800 is the new ENCFNetEarnings.
    TypeInto(*m_window, "ECountKids", "2");
    ExpectScreen({{"EWife", "1046,83"},
                  {"EKids", "2093,67"},
                  {"ENCT", "7328,00"},
                  {"EPriorityClaim", "472,00"},
                  {"ENoPriorotyClaim", "472,00"},
                  {"ENCFNetEarnings", "7800,00"},
                  {"ENetEarningsTakeHome", "8744,00"}});

    // 20000: 12672 above the total; all beyond 6281 (6391) is seized in full for priority
    // claims; 6281 cut to 6279, a third 2093.
    TypeInto(*m_window, "ENetEarnings", "20000");
    // Tab leaves the field and runs the pass; priority is 6391 + 2093 = 8484, and 20000 - 8484 -
    // 2093 = 9423.
    ui::PressTab();
    ExpectScreen({{"EPriorityClaim", "8484,00"},
                  {"ENoPriorotyClaim", "2093,00"},
                  {"ENCFNetEarnings", "9423,00"},
                  {"ENetEarningsTakeHome", "20000,00"}});

    // Priority 5000 leaves 3484 of its 8484, which the other claims (8000) take on top of
    // their 2093: 5577 deducted, 2423 left to pay; take-home 20000 - 10577.
    TypeInto(*m_window, "EPriorityClaimAmount", "5000");
    TypeInto(*m_window, "ENoPriorityClaimAmount", "8000");
    // Entering both claims and then Enter: take-home 20000 - 5000 - 5577 = 9423, equal to
    // ENCFNetEarnings because the priority claim's share is not fully used.
    ui::PressEnter();
    ExpectScreen({{"EPriorityClaimCover", "5000,00"},
                  {"EPriorityClaimRest", "0,00"},
                  {"ENoPriorityClaimCover", "5577,00"},
                  {"ENoPriorityClaimRest", "2423,00"},
                  {"ENetEarningsTakeHome", "9423,00"},
                  {"EPriorityClaim", "8484,00"},
                  {"ENoPriorotyClaim", "2093,00"}});

    // Priority 9000 exceeds its 8484; the other claims (1000) leave 1093 of their 2093 to it.
    TypeInto(*m_window, "EPriorityClaimAmount", "9000");
    TypeInto(*m_window, "ENoPriorityClaimAmount", "1000");
    // The priority claim takes its 8484 plus 516 of the 1093 left over, so it is covered in full;
    // take-home 20000 - 9000 - 1000 = 10000.
    ui::PressTab();
    ExpectScreen({{"EPriorityClaimCover", "9000,00"},
                  {"EPriorityClaimRest", "0,00"},
                  {"ENoPriorityClaimCover", "1000,00"},
                  {"ENoPriorityClaimRest", "0,00"},
                  {"ENetEarningsTakeHome", "10000,00"}});
}

void ProgramTest::typedAmountCountsOnlyOnceTheFieldIsLeft() {
    // Typed but not yet left, so the outputs still show the start-up zeros.
    TypeInto(*m_window, "ENetEarnings", "8744");
    QCOMPARE(TextOf(*m_window, "ENCFNetEarnings"), QStringLiteral("0,00"));
    QCOMPARE(TextOf(*m_window, "ENetEarningsTakeHome"), QStringLiteral("0,00"));
    ui::PressEnter();
    // Enter moves the focus on from the net earnings to the priority claim amount.
    QCOMPARE(ui::Focused(), Control(*m_window, "EPriorityClaimAmount"));
    QCOMPARE(TextOf(*m_window, "ENetEarningsTakeHome"), QStringLiteral("8744,00"));

    // Typed exactly as the field shows it and left for an output field: nothing recalculates
    // until the next pass.
    TypeInto(*m_window, "ENetEarnings", "9000,00");
    // An output field is not an input stop, so clicking it leaves the amount field without running
    // a pass.
    ui::Click(Control(*m_window, "ENCT"));
    QCOMPARE(TextOf(*m_window, "ENetEarningsTakeHome"), QStringLiteral("8744,00"));
    // Clicking an input field does run the pass, picking up the 9000 typed earlier.
    ui::Click(Control(*m_window, "EPriorityClaimAmount"));
    QCOMPARE(TextOf(*m_window, "ENetEarningsTakeHome"), QStringLiteral("9000,00"));
}

void ProgramTest::typedCountCountsAtOnce() {
    // A count recalculates on each keystroke while the focus stays in the field: 4187.33 + 2 ×
    // 1046.83 = 6281.
    TypeInto(*m_window, "ECountKids", "2");
    QCOMPARE(ui::Focused(), Control(*m_window, "ECountKids"));
    QCOMPARE(TextOf(*m_window, "EKids"), QStringLiteral("2093,67"));
    QCOMPARE(TextOf(*m_window, "ENCT"), QStringLiteral("6281,00"));
}

void ProgramTest::spouseBoxRecalculatesOnEachToggle() {
    // With the spouse, 4187.33 + 1046.83 = 5234.16 rounds up to a total of 5235.
    TickSpouseByClick(*m_window);
    QCOMPARE(TextOf(*m_window, "EWife"), QStringLiteral("1046,83"));
    QCOMPARE(TextOf(*m_window, "ENCT"), QStringLiteral("5235,00"));
    // A click while another control has the focus moves the focus there and toggles the box.
    TypeInto(*m_window, "ENetEarnings", QString());
    TickSpouseByClick(*m_window);
    QCOMPARE(ui::Focused(), Control(*m_window, "CHBWife"));
    QCOMPARE(TextOf(*m_window, "EWife"), QStringLiteral("0,00"));
    QCOMPARE(TextOf(*m_window, "ENCT"), QStringLiteral("4188,00"));
}

void ProgramTest::subsistenceFieldCannotChangeTheResults() {
    const Screen before = ScreenOf(*m_window);
    // The field accepts what is typed, as the next check shows.
    ClickAndType(*m_window, "ESubsistence", "1000");
    QCOMPARE(TextOf(*m_window, "ESubsistence"), QStringLiteral("1000"));
    // On Enter the focus goes to the earnings field and the subsistence field is restored to the
    // period's figure, leaving every result as before.
    ui::PressEnter();
    QCOMPARE(ui::Focused(), Control(*m_window, "ENetEarnings"));
    QCOMPARE(ScreenOf(*m_window), before);
    QCOMPARE(TextOf(*m_window, "ESubsistence"), QStringLiteral("3126,00"));
}

void ProgramTest::emptyAmountFieldShowsTheErrorAndKeepsTheLastAmount() {
    // Records each modal box raised from here on, so the error can be checked without blocking the
    // test.
    ui::ModalBoxWatcher boxes;
    TypeInto(*m_window, "ENetEarnings", "8744");
    ui::PressEnter();
    // Tabbing into the field selects its shown text "8744,00", so a single Backspace empties it.
    TypeInto(*m_window, "ENetEarnings", QString());
    ui::Press(Qt::Key_Backspace, Qt::NoModifier, "\b");
    QCOMPARE(TextOf(*m_window, "ENetEarnings"), QString());
    // Leaving the empty amount field raises exactly one critical box instead of running the pass.
    ui::PressTab();
    QCOMPARE(boxes.Seen().size(), 1u);
    QCOMPARE(boxes.Seen().front().caption, kCaption);
    QCOMPARE(boxes.Seen().front().text, QStringLiteral("'' is not a valid floating point value."));
    QCOMPARE(boxes.Seen().front().icon, QMessageBox::Critical);
    // The box is dismissed asynchronously; once it is, the focus still reaches the next field.
    QTRY_COMPARE(ui::Focused(), Control(*m_window, "EPriorityClaimAmount"));
    QCOMPARE(TextOf(*m_window, "ENetEarnings"), QString());
    // The last valid amount still drives the results while the field itself stays empty.
    QCOMPARE(TextOf(*m_window, "ENetEarningsTakeHome"), QStringLiteral("8744,00"));
}

void ProgramTest::emptyCountFieldCountsAsZero() {
    ui::ModalBoxWatcher boxes;
    TypeInto(*m_window, "ECountKids", "2");
    // Backspace empties the count, which already counts as zero while the field has the focus.
    ui::Press(Qt::Key_Backspace, Qt::NoModifier, "\b");
    QCOMPARE(TextOf(*m_window, "EKids"), QStringLiteral("0,00"));
    ui::PressTab();
    // Leaving the empty count still raises one box, yet the result stays zero and the field stays
    // empty.
    QCOMPARE(boxes.Seen().size(), 1u);
    QCOMPARE(TextOf(*m_window, "EKids"), QStringLiteral("0,00"));
    QCOMPARE(TextOf(*m_window, "ECountKids"), QString());
}

void ProgramTest::sameInputsGiveTheSameScreenWhateverTheWay() {
    // By Enter, in the window's order.
    ui::PressEnter();
    TypeInto(*m_window, "ECountKids", "1");
    ui::PressEnter();
    ui::Type("1");
    ui::PressEnter();
    ui::Type("30000");
    ui::PressEnter();
    ui::Type("4000");
    ui::PressEnter();
    ui::Type("12000");
    ui::PressEnter();
    ui::Press(Qt::Key_Space, Qt::NoModifier, " ");
    // Captured after the spouse box is ticked, so all three routes must end with the same six
    // inputs.
    const Screen byEnter = ScreenOf(*m_window);

    // By mouse, claims first.
    m_window = StartWindow();
    ClickAndType(*m_window, "ENoPriorityClaimAmount", "12000");
    ClickAndType(*m_window, "EPriorityClaimAmount", "4000");
    // Clicking the next field leaves this one, so each amount is counted as the mouse moves on.
    ClickAndType(*m_window, "ENetEarnings", "30000");
    ClickAndType(*m_window, "ECountPerson", "1");
    ClickAndType(*m_window, "ECountKids", "1");
    // The final click both leaves the children count and ticks the spouse box.
    TickSpouseByClick(*m_window);
    QCOMPARE(ScreenOf(*m_window), byEnter);

    // By Tab and Shift+Tab, with corrections on the way.
    m_window = StartWindow();
    // Focus starts on the spouse box, so Space ticks it before anything else.
    ui::Press(Qt::Key_Space, Qt::NoModifier, " ");
    TypeInto(*m_window, "ENetEarnings", "3000");
    // Appends a digit to the "3000" just typed, correcting it to 30000 before the field is left.
    ui::Type("0");
    // Shift+Tab leaves the earnings field, running the pass, and selects the person count's text
    // so "1" replaces it.
    ui::PressBacktab();
    ui::Type("1");
    ui::PressBacktab();
    ui::Type("1");
    TypeInto(*m_window, "EPriorityClaimAmount", "4000");
    ui::PressTab();
    ui::Type("12000");
    ui::PressTab();
    // The final Tab leaves the last claim field, so its amount is counted before the snapshot.
    QCOMPARE(ScreenOf(*m_window), byEnter);
}

// Whatever a person does, the results shown are those of an independent model of the pass on
// what the input fields hold; only while the focus rests where no pass runs on entry may they lag.
void ProgramTest::randomInputKeepsTheScreenConsistent() {
    ui::ModalBoxWatcher boxes;
    // Fixed seed, so every run replays the same 400 steps and a failure reported by step number
    // can be reproduced.
    QRandomGenerator random(20261216);
    const char* const clickable[] = {"CHBWife",
                                     "ECountKids",
                                     "ECountPerson",
                                     "ENetEarnings",
                                     "EPriorityClaimAmount",
                                     "ENoPriorityClaimAmount",
                                     "ESubsistence",
                                     "ENCT",
                                     "EPriorityClaimCover"};
    // Digits, the decimal comma and Backspace, enough to produce valid, partial and empty entries.
    const QString typed[] = {"0", "1", "5", "9", ",", "\b"};
    for (int step = 0; step < 400; ++step) {
        const size_t boxesBefore = boxes.Seen().size();
        // Six outcomes: four are navigation or a click, and cases 4 and 5 both fall to the
        // default, so typing a character is twice as likely as any other action.
        switch (random.bounded(6)) {
        case 0:
            ui::PressTab();
            break;
        case 1:
            ui::PressBacktab();
            break;
        case 2:
            ui::PressEnter();
            break;
        case 3:
            // The list mixes inputs, the subsistence field and outputs, so clicks exercise both
            // focus changes that run a pass and ones that do not.
            ui::Click(Control(*m_window, clickable[random.bounded(int(std::size(clickable)))]));
            break;
        default: {
            const QString character = typed[random.bounded(int(std::size(typed)))];
            // Backspace needs its key code; the other characters are sent as text with an unknown
            // key so only their text reaches the field.
            ui::Press(character == "\b" ? Qt::Key_Backspace : Qt::Key_unknown, Qt::NoModifier,
                      character);
        }
        }
        // After an error box or a popup the focus may settle late, so the test waits until some
        // control has it.
        QTRY_VERIFY(ui::Focused());
        const QString focused = ui::FocusedName();
        // A failed entry step runs no pass either.
        const bool mayLag = focused == "ENetEarnings" || focused == "ENCT" ||
                            focused == "EPriorityClaimCover" || boxes.Seen().size() != boxesBefore;
        if (mayLag) {
            continue;
        }
        // The model is fed the period the window currently describes, together with its
        // subsistence and reference case rather than the subsistence field's text.
        const LawPeriod& period = DescribedPeriod();
        const PassResults model = Model(
            {&period,
             period.subsistence,
             qobject_cast<TNumberEdit*>(Control(*m_window, "ENetEarnings"))->value(),
             period.referenceCase,
             {true, qobject_cast<QCheckBox*>(Control(*m_window, "CHBWife"))->isChecked(),
              conversions::ParseCount(TextOf(*m_window, "ECountKids").toStdString()),
              conversions::ParseCount(TextOf(*m_window, "ECountPerson").toStdString())},
             qobject_cast<TNumberEdit*>(Control(*m_window, "EPriorityClaimAmount"))->value(),
             qobject_cast<TNumberEdit*>(Control(*m_window, "ENoPriorityClaimAmount"))->value()});
        // Only nine results are compared against the model; the other output fields are not
        // checked here.
        const Screen expected = {{"ENCT", Format(model[kNCT])},
                                 {"EWife", Format(model[kWife])},
                                 {"EKids", Format(model[kKids])},
                                 {"EPerson", Format(model[kPerson])},
                                 {"EPriorityClaim", Format(model[kPriorityClaim])},
                                 {"ENCFNetEarnings", Format(model[kNCFNetEarnings])},
                                 {"EPriorityClaimCover", Format(model[kPriorityClaimCover])},
                                 {"ENoPriorityClaimRest", Format(model[kNoPriorityClaimRest])},
                                 {"ENetEarningsTakeHome", Format(model[kNetEarningsTakeHome])}};
        for (const auto& [name, text] : expected) {
            // Reports the step, where the focus was and the mismatching field, since the seed
            // makes that step reproducible.
            if (TextOf(*m_window, name.toLatin1().constData()) != text) {
                QFAIL(qPrintable(
                    QStringLiteral("step %1 (focus in %2): %3 shows %4, expected %5")
                        .arg(step)
                        .arg(focused, name, TextOf(*m_window, name.toLatin1().constData()), text)));
            }
        }
    }
}

// Worked by hand from the published figures of 2026: 85 % of 4 860 + 9 430 + 2 300 = 16 590 is
// 14 101,50, raised to 14 102; a quarter of it per dependant.
void ProgramTest::periodChosenByKeyboardGivesItsFigures() {
    // Alt+O is the mnemonic that puts the focus on the period selector.
    ui::Press(Qt::Key_O, Qt::AltModifier);
    QCOMPARE(ui::Focused(), Control(*m_window, "CBPeriod"));
    // Newest first, the oldest last.
    ui::Press(Qt::Key_Home);
    QCOMPARE(TextOf(*m_window, "CBPeriod"), QString::fromUtf8(LawPeriods().back().label));
    ui::Press(Qt::Key_End);
    QCOMPARE(TextOf(*m_window, "CBPeriod"), QStringLiteral("mzda za 2007"));
    // ChoosePeriod picks the period containing the given day, here the one that starts the year.
    QVERIFY(ChoosePeriod(*m_window, {2026, 6, 1}));
    QCOMPARE(TextOf(*m_window, "CBPeriod"), QStringLiteral("výplata v roce 2026"));
    // Housing 9430 + 2300 = 11730, and 85 % of 16590 = 14101.50, rounded up to a total of 14102.
    ExpectScreen({{"ESubsistence", "4860,00"},
                  {"ESpendingOnLiving", "11730,00"},
                  {"EDeptor", "14101,50"},
                  {"ENCT", "14102,00"}});
    // Enter on the period selector moves the focus to the spouse box.
    ui::PressEnter();
    QCOMPARE(ui::Focused(), Control(*m_window, "CHBWife"));

    // 40 000 leaves 25 898 above the total, cut to 25 896: a third of 8 632 for each kind.
    TypeInto(*m_window, "ENetEarnings", "40000");
    // Take-home after both thirds: 40000 - 8632 - 8632 = 22736.
    ui::PressEnter();
    ExpectScreen({{"EPriorityClaim", "8632,00"},
                  {"ENoPriorotyClaim", "8632,00"},
                  {"ENCFNetEarnings", "22736,00"}});

    // Two children: 14 101,50 + 7 050,75 = 21 152,25, so 21 153; 60 000 leaves 38 847, of
    // which all beyond 1,9 x 16 590 = 31 521 (7 326) goes to the priority claims.
    TypeInto(*m_window, "ECountKids", "2");
    TypeInto(*m_window, "ENetEarnings", "60000");
    // Priority gets 7326 + 10507 = 17833, where 31521 / 3 = 10507 needs no cutting.
    ui::PressTab();
    ExpectScreen({{"EKids", "7050,75"},
                  {"ENCT", "21153,00"},
                  {"EPriorityClaim", "17833,00"},
                  {"ENoPriorotyClaim", "10507,00"}});

    // Back to 2008 by the keyboard: the start-up figures of that year, with the same inputs.
    QVERIFY(ChoosePeriod(*m_window, {2008, 6, 16}));
    QCOMPARE(TextOf(*m_window, "CBPeriod"), QStringLiteral("mzda za 2008"));
    ExpectScreen({{"ESubsistence", "3126,00"},
                  {"ESpendingOnLiving", "3155,00"},
                  {"EDeptor", "4187,33"},
                  {"EKids", "2093,67"},
                  {"ENCT", "6281,00"}});
}

void ProgramTest::periodChosenByMouseShowsItsCaseAndNotes() {
    ChooseByMouse(*m_window, "mzda za 2023");
    // Two thirds of 4860 + 15597 = 20457 is exactly 13638, the total shown.
    ExpectScreen({{"ESubsistence", "4860,00"},
                  {"ESpendingOnLiving", "15597,00"},
                  {"ENCT", "13638,00"},
                  {"CBDomicial", "70 000 a více obyvatel"},
                  {"CBPersonInHome", "1 nebo 2"}});
    QVERIFY(TextOf(*m_window, "Label15").contains(QStringLiteral("alespoň 70 000 obyvateli")));
    // The pension marker is hidden for periods whose spouse note is absent.
    QVERIFY(!Control(*m_window, "LabelWifeMarker")->isVisible());

    // From 2025 the spouse counts only with a pension: the window says so beside the box.
    ChooseByMouse(*m_window, "výplata v roce 2025");
    QCOMPARE(TextOf(*m_window, "ENCT"), QStringLiteral("13027,00"));
    // The marker appears for this period, together with the spouse note on the second line and the
    // box's accessible description.
    QVERIFY(Control(*m_window, "LabelWifeMarker")->isVisible());
    QVERIFY(TextOf(*m_window, "Label16").contains(QStringLiteral("sirotčí důchod")));
    QVERIFY(
        Control(*m_window, "CHBWife")->accessibleDescription().contains(QStringLiteral("důchod")));
}

// Each period shows the lines it showed before, and a screen reader reads each note once, whole.
// A row the table gains later shows its housing note on the first line and the spouse's on the
// second.
void ProgramTest::everyPeriodShowsItsNotesOnTheirLines_data() {
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("secondLine");
    // One row per recorded period, keyed by its label.
    for (const auto& [first, label, lines] : kNoteLinesShown) {
        QTest::newRow(label) << DateOf(first) << QString::fromUtf8(label)
                             << QString::fromUtf8(lines[0]) << QString::fromUtf8(lines[1]);
    }
    for (const LawPeriod& period : LawPeriods()) {
        // Periods later than the table's last row are tested with their own notes from LawPeriods,
        // housing then spouse.
        if (std::end(kNoteLinesShown)[-1].first < period.first) {
            QTest::newRow(period.label)
                << DateOf(period.first) << QString::fromUtf8(period.label)
                << QString::fromUtf8(period.housingNote) << QString::fromUtf8(period.spouseNote);
        }
    }
}

void ProgramTest::everyPeriodShowsItsNotesOnTheirLines() {
    QFETCH(QDate, first);
    QFETCH(QString, period);
    QFETCH(QString, firstLine);
    QFETCH(QString, secondLine);
    // The QDate is split back into the CalendarDay that ChoosePeriod expects.
    QVERIFY(ChoosePeriod(*m_window, {first.year(), first.month(), first.day()}));
    QCOMPARE(TextOf(*m_window, "CBPeriod"), period);
    QCOMPARE(TextOf(*m_window, "Label15"), firstLine);
    QCOMPARE(TextOf(*m_window, "Label16"), secondLine);
    // Up to 2024 the second line goes on with the housing note, and is read with it only.
    const bool noteALine = first >= QDate(2025, 1, 1);
    // For a split note the first label's accessible name carries the whole note, joined with one
    // space, so it is read once.
    QCOMPARE(AccessibleOf(*m_window, "Label15")->text(QAccessible::Name),
             noteALine ? firstLine : firstLine + ' ' + secondLine);
    // The second label is then hidden from accessibility, so the continuation is not read a second
    // time.
    QCOMPARE(AccessibleOf(*m_window, "Label16")->state().invisible, !noteALine);
    if (noteALine) {
        QCOMPARE(AccessibleOf(*m_window, "Label16")->text(QAccessible::Name), secondLine);
    }
}

// Qt's own texts come from its translation for the system locale: Czech where the suite runs
// under the Czech locale, Qt's untranslated English under the others. The menu shows only the
// shortcuts the field honours: Ctrl+Z, Ctrl+X, Ctrl+C, Ctrl+V and Ctrl+A type control characters,
// which the key filter discards.
void ProgramTest::contextMenuShowsOnlyHonouredShortcuts_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("expected");
    // Qt's menu texts follow the system locale, so the expected list is chosen by language.
    const bool czech = QLocale::system().language() == QLocale::Czech;
    // Nine entries in menu order, an empty string standing for each separator; the undo, redo,
    // cut, copy and paste shortcuts shown avoid Ctrl combinations.
    const QStringList editable = czech ? QStringList{"&Zpět",
                                                     "&Znovu",
                                                     "",
                                                     "&Vyjmout\tShift+Delete",
                                                     "&Kopírovat\tCtrl+Insert",
                                                     "&Vložit\tShift+Insert",
                                                     "Smazat",
                                                     "",
                                                     "Vybrat vše"}
                                       : QStringList{"&Undo",
                                                     "&Redo",
                                                     "",
                                                     "Cu&t\tShift+Del",
                                                     "&Copy\tCtrl+Ins",
                                                     "&Paste\tShift+Ins",
                                                     "Delete",
                                                     "",
                                                     "Select All"};
    QTest::newRow("amount input") << QStringLiteral("ENetEarnings") << editable;
    QTest::newRow("count input") << QStringLiteral("ECountKids") << editable;
    // Qt leaves the editing actions out of a read-only field's menu.
    QTest::newRow("output") << QStringLiteral("ENCT")
                            << QStringList{editable[4], editable[7], editable[8]};
}

void ProgramTest::contextMenuShowsOnlyHonouredShortcuts() {
    QFETCH(QString, field);
    QFETCH(QStringList, expected);
    // A right click through the window, where Qt turns it into a context menu request.
    QWidget* control = Control(*m_window, field.toLatin1().constData());
    // The click is sent to the window's native handle at the control's centre in window
    // coordinates, so Qt turns it into a context menu request.
    QTest::mouseClick(m_window->windowHandle(), Qt::RightButton, {},
                      control->mapTo(m_window.get(), control->rect().center()));
    // The menu opens asynchronously; polling waits until it is the active popup.
    QTRY_VERIFY(QApplication::activePopupWidget());
    QStringList texts;
    // Separators are included as actions with empty text, matching the empty strings in the
    // expected list.
    for (const QAction* action : QApplication::activePopupWidget()->actions()) {
        texts << action->text();
    }
    // Closing the popup before the comparison keeps it from outliving a failing row.
    QApplication::activePopupWidget()->close();
    QCOMPARE(texts, expected);
}

// Creates the application object and runs every slot of ProgramTest; the moc include is needed
// because the class with Q_OBJECT is declared in this file.
QTEST_MAIN(ProgramTest)
#include "ProgramTest.moc"
