#include "DRVMain.h"

#include "Conversions.h"
#include "Startup.h"
#include "TextFit.h"

#include <QScreen>
#include <QStyle>

namespace {
// A fixed frame with the system menu, minimise and close, but no maximise.
constexpr Qt::WindowFlags kWindowFlags =
    Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;


// The subsistence minimum of an individual, in crowns.
constexpr Amount kSubsistenceMinimum = 3126;

// A count is read from the field's text as it stands, typed or formatted.
int32_t CountOf(const TNumberEdit& field) {
    return conversions::ParseCount(field.text().toStdString());
}
} // namespace

TFormMain::TFormMain(QWidget* parent) : QWidget(parent, kWindowFlags) {
    setupUi(this);
    UseWindowFontSize();
    FitTexts(*this);
    // Qt would give the first focus to the first focusable control in creation order.
    CHBWife->setFocus();
    CentreOnScreen();
    FormCreate();
}

// The calculator is a member, created with the window before any binding can fire.
void TFormMain::FormCreate() {
    m_calculate.SetSubsistence(kSubsistenceMinimum);
    // Changes the field's text, whose binding runs the first pass.
    ESubsistence->setValue(m_calculate.GetSubsistence());
}

// The recalculation pass: every input into the calculator in a fixed order, every result out.
void TFormMain::Button1Click() {
    TCalculate& calculate = m_calculate;
    calculate.SetSubsistence(kSubsistenceMinimum);
    // A typed subsistence is put back here, which runs one nested pass through its binding.
    ESubsistence->setValue(calculate.GetSubsistence());
    calculate.SetNetEarnings(ENetEarnings->value());
    calculate.SetSpendingOnLiving(CBDomicial->currentIndex(), CBLiving->currentIndex(),
                                  CBPersonInHome->currentIndex());
    ESpendingOnLiving->setValue(calculate.GetSpendingOnLiving());
    ESubTotal->setValue(calculate.GetSubTotal());
    calculate.SetDeptor(CHBDeptor->isChecked());
    EDeptor->setValue(calculate.GetDeptor());
    calculate.SetWife(CHBWife->isChecked());
    EWife->setValue(calculate.GetWife());
    calculate.SetKids(CountOf(*ECountKids));
    EKids->setValue(calculate.GetKids());
    calculate.SetPerson(CountOf(*ECountPerson));
    EPerson->setValue(calculate.GetPerson());

    calculate.CalculateNCT();
    ENCT->setValue(calculate.GetNCT());
    ESubsistenceWithoutNCT->setValue(calculate.GetSubsistenceWithoutNCT());
    EFullConfiscate->setValue(calculate.GetFullConfiscate());
    ERestOfSubsistence->setValue(calculate.GetRestOfSubsistence());
    ETretRestOfSubsistence->setValue(calculate.GetTretRestOfSubsistence());

    calculate.CalculateClaims();
    EPriorityClaim->setValue(calculate.GetPriorityClaim());
    ENoPriorotyClaim->setValue(calculate.GetNoPriorityClaim());
    ENCFNetEarnings->setValue(calculate.GetNCFNetEarnings());

    // Both totals at once, so that the other claims are settled against this pass's priority total.
    calculate.SetClaimAmounts(EPriorityClaimAmount->value(), ENoPriorityClaimAmount->value());
    ENoPriorityClaimCover->setValue(calculate.GetNoPriorityClaimCover());
    ENoPriorityClaimRest->setValue(calculate.GetNoPriorityClaimRest());
    EPriorityClaimCover->setValue(calculate.GetPriorityClaimCover());
    EPriorityClaimRest->setValue(calculate.GetPriorityClaimRest());
    ENetEarningsTakeHome->setValue(calculate.GetNetEarningsTakeHome());
}

// The style draws the focus frame only once the keyboard has moved the focus, and showing a
// window forgets that it had; a user who starts typing must see where the keys go from the
// first paint.
void TFormMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    setAttribute(Qt::WA_KeyboardFocusChange);
}

// The description can store a font size in points only.
void TFormMain::UseWindowFontSize() {
    QFont windowFont = font();
    windowFont.setPixelSize(kWindowFontPixels);
    setFont(windowFont);
}

void TFormMain::CentreOnScreen() {
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    screen()->availableGeometry()));
}

// The font is whatever the system had nearest to Tahoma.
void FitTexts(QWidget& window) {
    FitCaptions(window);
    for (TNumberEdit* field : window.findChildren<TNumberEdit*>()) {
        FitLineEdit(*field, field->LongestText());
    }
}
