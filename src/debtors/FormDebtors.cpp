#include "FormDebtors.h"

#include "AmountText.h"
#include "BookLocation.h"
#include "DayText.h"
#include "DebtorEdits.h"
#include "ErrorBox.h"
#include "Startup.h"
#include "SystemPalette.h"
#include "WindowPlace.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QMessageBox>
#include <QScrollBar>
#include <QSignalBlocker>

#include <stdexcept>

namespace {

// Raised where a typed text is no month, day or amount; shown in the error box.
std::runtime_error Unreadable(const QString& message) {
    return std::runtime_error(message.toStdString());
}

// "M/yyyy", as a wage's month is written on a payslip.
QDate WageMonthOf(const QString& text) {
    const QDate month = QDate::fromString(text.trimmed(), u"M/yyyy");
    if (!month.isValid()) {
        throw Unreadable(QStringLiteral("„%1“ není měsíc; napište ho jako 3/2026").arg(text));
    }
    return month;
}

QDate DayOf(const QString& text) {
    try {
        return DateOf(text.trimmed());
    } catch (const EDateError&) {
        throw Unreadable(QStringLiteral("„%1“ není den; napište ho jako 15. 4. 2026").arg(text));
    }
}

Amount MoneyOf(const QString& text) {
    try {
        return AmountOf(text.trimmed());
    } catch (const std::exception&) {
        throw Unreadable(QStringLiteral("„%1“ není částka v korunách").arg(text));
    }
}

// Every column at its caption's or its widest cell's width, the creditor's too.
int WholeWidth(const QTableView& table) {
    const QHeaderView* header = table.horizontalHeader();
    const QAbstractItemView& view = table;
    int width = 2 * table.frameWidth() + table.verticalScrollBar()->sizeHint().width();
    if (table.verticalHeader()->isVisibleTo(&table)) {
        width += table.verticalHeader()->sizeHint().width();
    }
    for (int column = 0; column < header->count(); ++column) {
        width += std::max(header->sectionSizeHint(column), view.sizeHintForColumn(column));
    }
    return width;
}

QString MonthText(const QDate& month) { return month.toString(u"M/yyyy"); }

QString Named(const DebtorDetails& details) {
    return details.personalNumber.isEmpty()
               ? details.name
               : QStringLiteral("%1, r. č. %2").arg(details.name, details.personalNumber);
}

} // namespace

TFormDebtors::TFormDebtors(Clock today, QWidget* parent)
    : QWidget(parent, Qt::Window), m_today(std::move(today)) {
    setupUi(this);
    UseWindowFontSize(*this);
    ListDebtors->setModel(&m_debtors);
    TableOrders->setModel(&m_orders);
    // The creditor's name takes what room the figures and references leave.
    QHeaderView* header = TableOrders->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(TDebtorOrdersModel::Creditor, QHeaderView::Stretch);
    addAction(AUndo);
    addAction(ARedo);
    ARedo->setShortcuts({ARedo->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    for (QLineEdit* field : findChildren<QLineEdit*>()) {
        field->installEventFilter(this);
    }
    Connect();
    ConnectPapers();
    SystemPaletteFollower::Install(*this);
    EnableDebtorControls();
    for (const QAbstractItemModel* model : {static_cast<QAbstractItemModel*>(&m_debtors),
                                            static_cast<QAbstractItemModel*>(&m_orders)}) {
        connect(model, &QAbstractItemModel::modelReset, this, &TFormDebtors::FitContents);
    }
}

// The list as wide as its longest debtor and the table as its columns, with room for their
// scroll bars; the window grows to show them, as far as its screen allows, once each time they
// need more room, and never shrinks under the clerk's hands.
void TFormDebtors::FitContents() {
    ensurePolished();
    // The views measure the rows they have laid out, which they do later by themselves.
    ListDebtors->doItemsLayout();
    TableOrders->doItemsLayout();
    ListDebtors->setMinimumWidth(ListDebtors->sizeHintForColumn(0) + 2 * ListDebtors->frameWidth() +
                                 ListDebtors->verticalScrollBar()->sizeHint().width());
    TableOrders->setMinimumWidth(WholeWidth(*TableOrders));
    // Each layout measures its controls again.
    for (QLayout* layout : DebtorsContent->findChildren<QLayout*>()) {
        layout->invalidate();
    }
    const QSize wanted = WholeContentsSize(*this, *DebtorsScroll, 0);
    if (wanted != m_wanted) {
        m_wanted = wanted;
        GrowToShow(*this, *DebtorsScroll, wanted);
    }
}

// A field undoes its own typing first; with nothing of its own to undo or redo, the keys undo
// and redo the book's steps.
bool TFormDebtors::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* field = static_cast<QLineEdit*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        return (key->matches(QKeySequence::Undo) && !field->isUndoAvailable()) ||
               (key->matches(QKeySequence::Redo) && !field->isRedoAvailable());
    }
    return QWidget::eventFilter(watched, event);
}

void TFormDebtors::Connect() {
    connect(ESearch, &QLineEdit::textChanged, this, [this](const QString& text) {
        Report(m_debtors.Search(text));
        SelectDebtor(m_session ? m_session->Id() : 0);
    });
    connect(ListDebtors->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid() && !m_showing &&
                    (!m_session || m_session->Id() != m_debtors.IdAt(current.row()))) {
                    OpenDebtor(m_debtors.IdAt(current.row()));
                }
            });
    for (QLineEdit* field : {EName, EPersonalNumber, ENote}) {
        connect(field, &QLineEdit::editingFinished, this, &TFormDebtors::SaveFields);
    }
    for (QSpinBox* field : {ECountKids, ECountPerson}) {
        connect(field, &QSpinBox::editingFinished, this, &TFormDebtors::SaveFields);
    }
    connect(CHBSpouse, &QCheckBox::toggled, this, &TFormDebtors::SaveFields);
    connect(&m_orders, &TDebtorOrdersModel::refused, this,
            [this](const QString& message) { ShowMessageBox(TableOrders, message); });
    connect(&m_orders, &TDebtorOrdersModel::changeAsked, this,
            [this](RecordId orderId, const OrderDetails& before, const OrderDetails& after) {
                RecordOrderEdit(m_edits, *m_book, orderId, before, after,
                                [this](const BookStatus& status) { Settle(status); });
            });
    connect(AUndo, &QAction::triggered, &m_edits, &QUndoStack::undo);
    connect(ARedo, &QAction::triggered, &m_edits, &QUndoStack::redo);
    connect(BNewDebtor, &QPushButton::clicked, this, &TFormDebtors::AddDebtor);
    connect(BRemoveDebtor, &QPushButton::clicked, this, &TFormDebtors::RemoveDebtor);
    connect(BCloseMonth, &QPushButton::clicked, this, &TFormDebtors::CloseMonth);
    connect(BReopenMonth, &QPushButton::clicked, this, &TFormDebtors::ReopenMonth);
    connect(BCorrect, &QPushButton::clicked, this, &TFormDebtors::CorrectBalance);
    connect(BEmployer, &QPushButton::clicked, this, &TFormDebtors::SaveEmployer);
    connect(BOpenBook, &QPushButton::clicked, this, &TFormDebtors::ChooseBook);
    connect(BBackup, &QPushButton::clicked, this, &TFormDebtors::BackUp);
}

// The papers are other windows': this one says which debtor and month they are for.
void TFormDebtors::ConnectPapers() {
    connect(BHistory, &QPushButton::clicked, this, [this] {
        if (m_session) {
            Q_EMIT historyAsked(m_session->Id());
        }
    });
    connect(BOutlook, &QPushButton::clicked, this, [this] {
        if (m_session) {
            Q_EMIT outlookAsked(m_session->Id());
        }
    });
    connect(BPayments, &QPushButton::clicked, this, [this] {
        RunReportingErrors(EWageMonth,
                           [this] { Q_EMIT paymentsAsked(WageMonthOf(EWageMonth->text())); });
    });
    connect(BPaper, &QPushButton::clicked, this, [this] {
        if (m_session) {
            RunReportingErrors(EWageMonth, [this] {
                Q_EMIT paperAsked(m_session->Id(), WageMonthOf(EWageMonth->text()));
            });
        }
    });
}

bool TFormDebtors::OpenBook(const QString& path) {
    BookResult<std::unique_ptr<TBook>> opened = TBook::Open(path);
    if (!opened) {
        ShowMessageBox(this, opened.error());
        return false;
    }
    CloseDebtor();
    m_edits.clear();
    m_debtors.SetBook(nullptr);
    m_book = std::move(*opened);
    m_debtors.SetBook(m_book.get());
    RememberBookPath(m_book->Path());
    LabelBook->setText(QStringLiteral("Kniha: %1").arg(m_book->Path()));
    FitContents();
    {
        const QSignalBlocker blocker(ESearch);
        ESearch->clear();
    }
    Report(m_debtors.Refresh());
    ShowEmployer();
    EnableDebtorControls();
    Q_EMIT debtorOpened();
    return true;
}

void TFormDebtors::OpenDebtor(RecordId debtorId) {
    if (!m_book) {
        return;
    }
    BookResult<std::unique_ptr<TDebtorSession>> opened = TDebtorSession::Open(*m_book, debtorId);
    if (!opened) {
        ShowMessageBox(this, opened.error());
        return;
    }
    m_session = std::move(*opened);
    ShowDebtor();
    SuggestMonth();
    SelectDebtor(debtorId);
    Q_EMIT debtorOpened();
}

void TFormDebtors::CloseDebtor() {
    m_session.reset();
    ShowDebtor();
}

void TFormDebtors::SelectDebtor(RecordId debtorId) {
    const int row = m_debtors.RowOf(debtorId);
    m_showing = true;
    ListDebtors->setCurrentIndex(row < 0 ? QModelIndex() : m_debtors.index(row));
    m_showing = false;
}

void TFormDebtors::ShowDebtor() {
    ShowDetails(m_session ? m_session->Record().details : DebtorDetails{});
    m_orders.Show(m_session.get());
    EnableDebtorControls();
}

void TFormDebtors::ShowDetails(const DebtorDetails& details) {
    m_showing = true;
    const QSignalBlocker blocker(CHBSpouse);
    EName->setText(details.name);
    EPersonalNumber->setText(details.personalNumber);
    CHBSpouse->setChecked(details.household.spouse);
    ECountKids->setValue(details.household.children);
    ECountPerson->setValue(details.household.otherDependants);
    ENote->setText(details.note);
    ENote->setCursorPosition(0);
    m_showing = false;
}

void TFormDebtors::EnableDebtorControls() {
    QWidget* const ofDebtor[] = {GroupDebtor,   TableOrders, GroupMonth, GroupCorrection,
                                 BRemoveDebtor, BHistory,    BPaper,     BOutlook};
    for (QWidget* control : ofDebtor) {
        control->setEnabled(m_session != nullptr);
    }
    QWidget* const ofBook[] = {ESearch, ListDebtors, BNewDebtor, BBackup, GroupEmployer, BPayments};
    for (QWidget* control : ofBook) {
        control->setEnabled(m_book != nullptr);
    }
}

// The month after the last closed one, or the last month for a debtor with none; paid today.
void TFormDebtors::SuggestMonth() {
    const QDate last = m_session->Record().lastClosedMonth;
    const QDate today = m_today();
    EWageMonth->setText(MonthText(last.isValid() ? last.addMonths(1) : today.addMonths(-1)));
    EPayday->setText(DateText(today));
}

void TFormDebtors::SaveFields() {
    if (m_showing || !m_session) {
        return;
    }
    const DebtorDetails before = m_session->Record().details;
    DebtorDetails after = before;
    after.name = EName->text().trimmed();
    after.personalNumber = EPersonalNumber->text().trimmed();
    after.household.spouse = CHBSpouse->isChecked();
    after.household.children = ECountKids->value();
    after.household.otherDependants = ECountPerson->value();
    after.note = ENote->text();
    if (after != before) {
        RecordDetailsEdit(m_edits, *m_book, m_session->Id(), before, after,
                          [this](const BookStatus& status) { Settle(status); });
    }
}

// After a step made or taken back: the book's message where it refused, and the debtor, the
// list and the windows that follow shown as the book now has them.
void TFormDebtors::Settle(const BookStatus& status) {
    Report(status);
    Report(m_debtors.Refresh());
    if (m_session) {
        if (!Report(m_session->Reload())) {
            m_session.reset();
        }
        ShowDebtor();
        SelectDebtor(m_session ? m_session->Id() : 0);
        Q_EMIT debtorOpened();
    }
}

bool TFormDebtors::Report(const BookStatus& status) {
    if (!status) {
        ShowMessageBox(this, status.error());
    }
    return status.ok();
}

void TFormDebtors::AddDebtor() {
    if (!m_book) {
        return;
    }
    DebtorDetails details;
    details.name = QStringLiteral("Nový dlužník");
    const DebtorPresence presence{[this](RecordId id) {
                                      Report(m_debtors.Refresh());
                                      OpenDebtor(id);
                                  },
                                  [this](RecordId id) {
                                      if (m_session && m_session->Id() == id) {
                                          CloseDebtor();
                                          Q_EMIT debtorOpened();
                                      }
                                  }};
    RecordDebtorAdded(m_edits, *m_book, details, presence,
                      [this](const BookStatus& status) { Settle(status); });
    if (m_session && m_session->Record().details == details) {
        EName->setFocus(Qt::ShortcutFocusReason);
        EName->selectAll();
    }
}

// What is kept of a debtor is erased once the payer no longer needs it: the question names
// them, and nothing of them stays to be undone.
void TFormDebtors::RemoveDebtor() {
    if (!m_session) {
        return;
    }
    const QString named = Named(m_session->Record().details);
    QMessageBox question(QMessageBox::Question, windowTitle(),
                         QStringLiteral("Odebrat dlužníka %1 z knihy? Smaže se vše, co o něm "
                                        "kniha vede: pohledávky, uzavřené měsíce i opravy "
                                        "zůstatků. Tento krok nelze vrátit zpět.")
                             .arg(named),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.setDefaultButton(QMessageBox::No);
    const int answer = question.exec();
    // The keyboard back to this window, as a window manager would give it.
    activateWindow();
    if (answer != QMessageBox::Yes) {
        return;
    }
    if (Report(m_book->RemoveDebtor(m_session->Id()))) {
        m_edits.clear();
        CloseDebtor();
        Report(m_debtors.Refresh());
        Q_EMIT debtorOpened();
    }
}

// A text longer than its field shows its beginning.
void TFormDebtors::SetHousing(const QString& housing) {
    EHousing->setText(housing);
    EHousing->setCursorPosition(0);
}

void TFormDebtors::SetNetWage(Amount netWage) {
    m_netWage = netWage;
    ENetWage->setText(AmountText(netWage));
}

void TFormDebtors::CloseMonth() {
    if (!m_session) {
        return;
    }
    RunReportingErrors(BCloseMonth, [this] {
        const QDate month = WageMonthOf(EWageMonth->text());
        const QDate payday = DayOf(EPayday->text());
        if (Report(m_session->CloseMonth(month, payday, m_netWage))) {
            SayDone(*BCloseMonth, QStringLiteral("%1: měsíc %2 je uzavřený.")
                                      .arg(m_session->Record().details.name, MonthText(month)));
            SuggestMonth();
        }
        ShowDebtor();
        Q_EMIT ordersChanged();
    });
}

void TFormDebtors::ReopenMonth() {
    if (!m_session) {
        return;
    }
    const BookResult<QDate> reopened = m_session->ReopenLastMonth();
    if (reopened) {
        EWageMonth->setText(MonthText(*reopened));
        SayDone(*BReopenMonth, QStringLiteral("%1: měsíc %2 je znovu otevřený.")
                                   .arg(m_session->Record().details.name, MonthText(*reopened)));
    } else {
        ShowMessageBox(this, reopened.error());
    }
    ShowDebtor();
    Q_EMIT ordersChanged();
}

// Shown under the buttons, and read out as the description of the button pressed, which takes
// the focus (its mnemonic alone would leave it where it was): a screen reader reads the focused
// control's description, and Qt 6.4 has no announcement over AT-SPI. It names the debtor, so it
// stays true when another opens. Hidden until there is something to say.
void TFormDebtors::SayDone(QWidget& button, const QString& text) {
    LabelMonthDone->setText(text);
    LabelMonthDone->setVisible(true);
    button.setAccessibleDescription(text);
    button.setFocus(Qt::OtherFocusReason);
}

void TFormDebtors::CorrectBalance() {
    const QModelIndex current = TableOrders->currentIndex();
    if (!m_session || !current.isValid()) {
        ShowMessageBox(this, QStringLiteral("Vyberte v tabulce pohledávku, jejíž zůstatek "
                                            "věřitel uvádí jinak."));
        return;
    }
    RunReportingErrors(BCorrect, [this, current] {
        const QDate day = DayOf(ECorrectionDay->text());
        const Amount owed = MoneyOf(ECorrectionOwed->text());
        if (Report(m_session->CorrectBalance(m_orders.Order(current.row()).id, day, owed,
                                             ECorrectionReason->text().trimmed()))) {
            ECorrectionOwed->clear();
            ECorrectionReason->clear();
        }
        ShowDebtor();
        Q_EMIT ordersChanged();
    });
}

void TFormDebtors::ShowEmployer() {
    const BookResult<Employer> employer = m_book->LoadEmployer();
    if (!employer) {
        ShowMessageBox(this, employer.error());
        return;
    }
    EEmployerName->setText(employer->name);
    EEmployerIco->setText(employer->ico);
    EEmployerAddress->setText(employer->address);
}

void TFormDebtors::SaveEmployer() {
    if (m_book) {
        Report(
            m_book->SaveEmployer({EEmployerName->text().trimmed(), EEmployerIco->text().trimmed(),
                                  EEmployerAddress->text().trimmed()}));
    }
}

void TFormDebtors::ChooseBook() {
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Otevřít knihu"), m_book ? m_book->Path() : DefaultBookPath(),
        QStringLiteral("Kniha Sekvory (*.sqlite)"), nullptr, QFileDialog::DontConfirmOverwrite);
    if (!path.isEmpty()) {
        OpenBook(path);
    }
}

void TFormDebtors::BackUp() {
    if (!m_book) {
        return;
    }
    const QString target =
        QFileDialog::getSaveFileName(this, QStringLiteral("Zálohovat knihu"), QString(),
                                     QStringLiteral("Kniha Sekvory (*.sqlite)"));
    if (!target.isEmpty()) {
        Report(m_book->Backup(target));
    }
}
