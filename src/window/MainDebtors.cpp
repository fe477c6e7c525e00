// The main window's debtors part: the book opened after the first frame, the open debtor's
// household and wage shown here and their orders and flags in the orders window, and every
// change made in either saved to the debtor.

#include "DRVMain.h"

#include "BookLocation.h"
#include "BookViews.h"
#include "ErrorBox.h"
#include "FormDebtors.h"
#include "FormOrders.h"
#include "WindowPlace.h"

#include <QTimer>

namespace {

// The debtor's flags as the orders window's boxes show them, one line each.
struct OrderFlag {
    bool DebtorDetails::*flag;
    TRvCheckBox* Ui::TFormOrders::*box;
};

constexpr OrderFlag kOrderFlags[] = {
    {&DebtorDetails::insolvency, &Ui::TFormOrders::CHBInsolvency},
    {&DebtorDetails::pensionException, &Ui::TFormOrders::CHBPensionException},
    {&DebtorDetails::employerFee, &Ui::TFormOrders::CHBEmployerFee},
    {&DebtorDetails::atLeastFourOrders, &Ui::TFormOrders::CHBFourOrders},
};

} // namespace

void TFormMain::OpenBookAfterShow(const QString& path) {
    QTimer::singleShot(0, this, [this, path] {
        MakeDebtorsWindow().OpenBook(path.isEmpty() ? LastBookPath() : path);
    });
}

void TFormMain::ShowDebtors() {
    TFormDebtors& debtors = MakeDebtorsWindow();
    // Wholly on this window's screen, where a person can move and resize it; beside this window
    // where there is room for the whole of it, else over it rather than scrolling.
    if (!debtors.isVisible()) {
        PlaceWholeBeside(debtors, *this);
    }
    debtors.show();
    debtors.raise();
    debtors.activateWindow();
}

TFormDebtors& TFormMain::MakeDebtorsWindow() {
    if (m_debtors == nullptr) {
        m_debtors = new TFormDebtors(m_today, this);
        FollowDebtors();
    }
    return *m_debtors;
}

void TFormMain::FollowDebtors() {
    TFormOrders& orders = OrdersWindow();
    connect(m_debtors, &TFormDebtors::debtorOpened, this, &TFormMain::ShowOpenDebtor);
    connect(m_debtors, &TFormDebtors::ordersChanged, this, &TFormMain::ShowDebtorOrders);
    FollowPapersAsked();
    connect(this, &TFormMain::passCompleted, m_debtors,
            [this](const PassResults&, Amount netEarnings, const LawPeriod&) {
                m_debtors->SetNetWage(netEarnings);
                m_debtors->SetHousing(HousingText());
                SaveHousehold();
            });
    connect(&orders.Orders(), &TOrdersModel::ordersChanged, this, &TFormMain::SaveOrders);
    for (const OrderFlag& flag : kOrderFlags) {
        connect(orders.*flag.box, &QCheckBox::toggled, this, &TFormMain::SaveOrderFlags);
    }
    m_debtors->SetNetWage(ENetEarnings->value());
    m_debtors->SetHousing(HousingText());
}

// The papers open over the debtors' window, from its book as it is when they are asked for.
void TFormMain::FollowPapersAsked() {
    connect(m_debtors, &TFormDebtors::historyAsked, this, [this](RecordId debtorId) {
        OpenHistory(*m_debtors->Book(), debtorId, m_today(), m_debtors);
    });
    connect(m_debtors, &TFormDebtors::paymentsAsked, this, [this](QDate wageMonth) {
        OpenPayments(*m_debtors->Book(), wageMonth, m_today(), m_debtors);
    });
    connect(m_debtors, &TFormDebtors::paperAsked, this, [this](RecordId debtorId, QDate month) {
        OpenMonthPaper(*m_debtors->Book(), debtorId, month, m_today(), m_debtors);
    });
    connect(m_debtors, &TFormDebtors::outlookAsked, this, [this](RecordId debtorId) {
        OpenOutlook(*m_debtors->Book(), debtorId, m_today(), m_debtors);
    });
}

// The case the three lists show, as the household is kept with it.
QString TFormMain::HousingText() const {
    return QStringLiteral("%1, %2, osob: %3")
        .arg(CBDomicial->currentText(), CBLiving->currentText(), CBPersonInHome->currentText());
}

// The wage of their last closed month and their household here, their orders and flags in the
// orders window.
void TFormMain::ShowOpenDebtor() {
    const TDebtorSession* session = m_debtors->Session();
    if (session == nullptr) {
        // Nothing of a debtor closed or removed stays on screen.
        m_showingDebtor = true;
        OrdersWindow().Orders().SetRows({});
        m_showingDebtor = false;
        return;
    }
    const DebtorDetails& details = session->Record().details;
    m_showingDebtor = true;
    CHBWife->setChecked(details.household.spouse);
    ECountKids->setValue(details.household.children);
    ECountPerson->setValue(details.household.otherDependants);
    ENetEarnings->setValue(session->LastNetWage());
    for (const OrderFlag& flag : kOrderFlags) {
        (m_orders->*flag.box)->setChecked(details.*flag.flag);
    }
    m_showingDebtor = false;
    ShowDebtorOrders();
    // The pass shows the debtor as kept; nothing of it is saved back, so that a change the book
    // refused is told once, not again at every pass it makes.
    m_showingDebtor = true;
    Button1Click();
    m_showingDebtor = false;
}

void TFormMain::ShowDebtorOrders() {
    if (const TDebtorSession* session = m_debtors->Session()) {
        m_showingDebtor = true;
        m_orders->Orders().SetRows(session->OpenRows());
        m_showingDebtor = false;
    }
}

// A change the book refuses is reported, and the windows show the debtor as the book has them.
void TFormMain::SaveHousehold() {
    TDebtorSession* session = m_debtors->Session();
    if (m_showingDebtor || session == nullptr) {
        return;
    }
    const PassInputs inputs = ReadInputs(SelectedPeriod());
    DebtorDetails details = session->Record().details;
    details.household = {inputs.household.wife, inputs.household.kids, inputs.household.persons,
                         inputs.housing};
    if (details == session->Record().details) {
        return;
    }
    if (const BookStatus saved = session->SaveDetails(details); !saved) {
        ShowMessageBox(this, saved.error());
        ShowOpenDebtor();
    }
    m_debtors->ShowDebtor();
}

void TFormMain::SaveOrderFlags() {
    TDebtorSession* session = m_debtors->Session();
    if (m_showingDebtor || session == nullptr) {
        return;
    }
    DebtorDetails details = session->Record().details;
    for (const OrderFlag& flag : kOrderFlags) {
        details.*flag.flag = (m_orders->*flag.box)->isChecked();
    }
    if (const BookStatus saved = session->SaveDetails(details); !saved) {
        ShowMessageBox(m_orders, saved.error());
        ShowOpenDebtor();
    }
}

void TFormMain::SaveOrders() {
    TDebtorSession* session = m_debtors->Session();
    if (m_showingDebtor || session == nullptr) {
        return;
    }
    if (const BookStatus saved = session->SaveOrders(m_orders->Orders().Rows()); !saved) {
        ShowMessageBox(m_orders, saved.error());
        ShowDebtorOrders();
    }
    m_debtors->ShowDebtor();
}
