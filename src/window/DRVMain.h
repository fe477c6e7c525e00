#pragma once

#include "CalculationSheet.h"
#include "Pass.h"
#include "PeriodInForce.h"
#include "ui_DRVMain.h"

#include <QDate>
#include <QWidget>

#include <array>
#include <functional>

class TFormDebtors;
class TFormOrders;

// The program's one window; its 67 components come from DRVMain.ui as public members.
class TFormMain : public QWidget, public Ui::TFormMain {
    Q_OBJECT

public:
    // Today's date, asked for the law in force at start-up and for the date of a calculation.
    using Clock = std::function<QDate()>;

    explicit TFormMain(Clock today, QWidget* parent = nullptr);

    // Opens the debtors' book at `path` (the last one opened where empty) once the window is
    // shown, so that start-up waits for no database.
    void OpenBookAfterShow(const QString& path);
    // The debtors' window, made with the book; none before.
    TFormDebtors* DebtorsWindow() const { return m_debtors; }

public Q_SLOTS:
    void FormCreate();
    void Button1Click();
    void CBPeriodChange();
    void CopyCalculation();
    void PrintCalculation();
    void ShowOrders();
    void ShowDebtors();

Q_SIGNALS:
    // At the end of every pass: what the orders window splits among the orders.
    void passCompleted(const PassResults& results, Amount netEarnings, const LawPeriod& period);

protected:
    void showEvent(QShowEvent* event) override;

private:
    TFormOrders& OrdersWindow();
    // The debtors' part of the window: MainDebtors.cpp.
    TFormDebtors& MakeDebtorsWindow();
    void FollowDebtors();
    void FollowPapersAsked();
    void ShowOpenDebtor();
    void ShowDebtorOrders();
    void SaveHousehold();
    void SaveOrderFlags();
    void SaveOrders();
    QString HousingText() const;
    void CentreOnScreen();
    // Whether the note that the orders window's split is the one to follow shows.
    void ShowOrdersNote();
    void FindResultFields();
    void ListPeriods();
    const LawPeriod& SelectedPeriod() const;
    void ShowPeriod(const LawPeriod& period);
    void ShowHousingCase(const LawPeriod& period);
    void ShowFootnote(const LawPeriod& period);
    void ShowLawNote(const LawPeriod& period);
    QString LawNote() const;
    bool CommitFocusedField();
    CalculationSheet Sheet() const;
    // A figure of the window and its caption in full words for a page; none where the
    // window's own caption is whole.
    struct PageFigure {
        const QWidget* figure;
        const char* fullCaption = nullptr;
    };
    SheetSection SheetSectionOf(const QGroupBox& group,
                                std::initializer_list<PageFigure> figures) const;
    QStringList Footnotes() const;
    PassInputs ReadInputs(const LawPeriod& period) const;

    TCalculate m_calculate;
    Clock m_today;
    // The law in force when the window opened, and whether the table reached that day.
    PeriodInForce m_startPeriod;
    // Each result's field, as the description names it.
    std::array<TNumberEdit*, kPassResultCount> m_resultFields{};
    // What the spouse's box says to a screen reader where no pension rule applies.
    QString m_spouseDescription;
    // What the period list says to a screen reader where no note on the table's reach applies.
    QString m_periodDescription;
    // The split among the orders, made when first asked for; a window of its own, owned here.
    TFormOrders* m_orders = nullptr;
    // The debtors' book and its open debtor, whose household and orders these windows show.
    TFormDebtors* m_debtors = nullptr;
    // While the open debtor is being shown, the windows' changes are the debtor's already.
    bool m_showingDebtor = false;
};

// Keeps every text of `window` whole in whatever font it got: its captions, and the longest
// number of each numeric field. The window runs it once, when it is built.
void FitTexts(QWidget& window);
