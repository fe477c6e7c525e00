#include "OrdersWindowModel.h"

#include "SplitModel.h"

// The conversions between numbers and text are data to the model, as in the main window's.
#include "Conversions.h"

#include <QRegularExpression>

#include <algorithm>

namespace {
using Row = OrdersWindowModel::Row;

QString DateText(const QDate& date) {
    return QStringLiteral("%1. %2. %3").arg(date.day()).arg(date.month()).arg(date.year());
}

// "d. M. yyyy", blanks or none after the dots.
std::optional<QDate> DateFrom(const QString& text) {
    QString compact = text;
    compact.remove(QRegularExpression(QStringLiteral("\\s")));
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"));
    const auto match = form.match(compact);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const QDate date(match.captured(3).toInt(), match.captured(2).toInt(),
                     match.captured(1).toInt());
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

std::optional<Amount> AmountFrom(const QString& text) {
    return conversions::ParseAmount(text.toStdString(), ",");
}

QString AmountText(Amount amount) {
    return QString::fromStdString(conversions::FormatFixed(amount, 16, 2, ","));
}

QString NoNumber(const QString& text) {
    return QStringLiteral("'%1' is not a valid floating point value").arg(text);
}

const QString kKinds[] = {QStringLiteral("výživné"), QStringLiteral("přednostní"),
                          QStringLiteral("nepřednostní")};

QString KindName(OrderKind kind) { return kKinds[static_cast<int>(kind)]; }

std::optional<OrderKind> KindNamed(const QString& text) {
    for (int kind = 0; kind < 3; ++kind) {
        if (text.trimmed().compare(kKinds[kind], Qt::CaseInsensitive) == 0) {
            return static_cast<OrderKind>(kind);
        }
    }
    return std::nullopt;
}

const QStringList kPastedCaptions = {"Věřitel", "Druh", "Doručeno", "Dluží", "Běžné výživné"};

// A pasted amount: blanks (thousands apart) left out, nothing is none, below zero is an error.
std::optional<Amount> PastedAmount(const QString& text, QString& why) {
    QString compact = text;
    compact.remove(QRegularExpression(QStringLiteral("[\\s\\x{00A0}\\x{202F}]")));
    if (compact.isEmpty()) {
        return Amount(0);
    }
    const auto amount = AmountFrom(compact);
    if (!amount) {
        why = NoNumber(compact);
        return std::nullopt;
    }
    if (*amount < 0) {
        why = QStringLiteral("'%1' is below zero").arg(text);
        return std::nullopt;
    }
    return amount;
}

// A pasted line's order, or why it has none.
std::optional<Row> PastedRow(const QStringList& cells, QString& why) {
    if (cells.size() < 4 || cells.size() > 5) {
        why = QStringLiteral("počet sloupců %1 místo 4 nebo 5").arg(cells.size());
        return std::nullopt;
    }
    Row row;
    row.creditor = cells[0].trimmed();
    const auto kind = KindNamed(cells[1]);
    if (!kind) {
        why = QStringLiteral("druh „%1“ není výživné, přednostní ani nepřednostní").arg(cells[1]);
        return std::nullopt;
    }
    row.kind = *kind;
    const auto delivered = DateFrom(cells[2]);
    if (!delivered) {
        why = QStringLiteral("'%1' is not a valid date").arg(cells[2]);
        return std::nullopt;
    }
    row.delivered = *delivered;
    if (cells[3].trimmed().isEmpty()) {
        why = NoNumber(QString());
        return std::nullopt;
    }
    const auto owed = PastedAmount(cells[3], why);
    if (!owed) {
        return std::nullopt;
    }
    row.owed = *owed;
    const auto current = cells.size() > 4 ? PastedAmount(cells[4], why) : Amount(0);
    if (!current) {
        return std::nullopt;
    }
    row.current = *current;
    if (row.kind != OrderKind::Maintenance && row.current != 0) {
        why = QStringLiteral("běžné výživné u pohledávky, která není výživné");
        return std::nullopt;
    }
    return row;
}

// The number field's key filter on a typed character: digits, and one comma after something.
void TypeIntoAmount(QString& text, bool& allSelected, QChar typed) {
    const bool digit = typed.isDigit() && typed.unicode() < 128;
    const bool comma = typed == u',' && !text.isEmpty() && !text.contains(u',');
    if (!digit && !comma) {
        return;
    }
    if (allSelected) {
        text.clear();
        allSelected = false;
    }
    if (text.size() < 16) {
        text += typed;
    }
}
} // namespace

OrdersWindowModel::OrdersWindowModel(QDate today) : m_today(today) { ShowOptions(); }

const char* OrdersWindowModel::BoxName(Box box) {
    static const char* const names[] = {"CHBInsolvency", "CHBPensionException", "CHBEmployerFee"};
    return names[box];
}

QString OrdersWindowModel::Halers(int64_t halers) {
    const int64_t magnitude = halers < 0 ? -halers : halers;
    return QStringLiteral("%1%2,%3")
        .arg(halers < 0 ? "-" : "")
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

void OrdersWindowModel::FollowPass(const PassResults& results, Amount netEarnings,
                                   const LawPeriod& period) {
    m_results = results;
    m_netEarnings = netEarnings;
    m_period = &period;
    ShowOptions();
}

bool OrdersWindowModel::Enabled(Box box) const {
    switch (box) {
    case PensionException:
        return m_period->fourOrdersRule && !m_checked[Insolvency];
    case EmployerFee:
        return m_period->employerFeeOffered && !m_checked[Insolvency];
    default:
        return true;
    }
}

// A box that does not apply is off; one that had the focus hands it on.
void OrdersWindowModel::ShowOptions() {
    for (const Box box : {PensionException, EmployerFee}) {
        if (!Enabled(box)) {
            m_checked[box] = false;
            if (m_focus == BoxName(box)) {
                const QStringList chain = {"TableOrders", "CHBInsolvency", "CHBPensionException",
                                           "CHBEmployerFee"};
                const auto from = chain.indexOf(m_focus);
                for (int step = 1; step <= chain.size(); ++step) {
                    const QString& next = chain[(from + step) % chain.size()];
                    if (Stops().contains(next)) {
                        m_focus = next;
                        break;
                    }
                }
            }
        }
    }
    Recalculate();
}

// Every change of the rows comes here: one that changed them is a step, after which there is none
// to redo.
void OrdersWindowModel::Recalculate() {
    if (m_rows != m_steps[m_step]) {
        m_steps.resize(++m_step);
        m_steps.push_back(m_rows);
    }
    std::vector<QDate> days;
    for (const Row& row : m_rows) {
        days.push_back(row.delivered);
    }
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    m_places.clear();
    for (const Row& row : m_rows) {
        m_places.push_back(
            static_cast<int>(std::find(days.begin(), days.end(), row.delivered) - days.begin()) +
            1);
    }
    m_split = SplitByTheRules(*m_period, m_results[kTretRestOfSubsistence],
                              m_results[kFullConfiscate], m_netEarnings, m_rows, m_checked);
}

QStringList OrdersWindowModel::Stops() const {
    QStringList stops = {"TableOrders"};
    for (const Box box : {Insolvency, PensionException, EmployerFee}) {
        if (Enabled(box)) {
            stops << BoxName(box);
        }
    }
    return stops;
}

bool OrdersWindowModel::Editable(int row, int column) const {
    return (column >= Creditor && column <= Owed) ||
           (column == Current && m_rows[row].kind == OrderKind::Maintenance);
}

void OrdersWindowModel::SetCurrent(int row, int column) {
    m_currentRow = row;
    m_currentColumn = column;
}

void OrdersWindowModel::TakeStep(int by) {
    const int step = m_step + by;
    if (step < 0 || step >= static_cast<int>(m_steps.size())) {
        return;
    }
    const std::vector<Row> before = m_rows;
    m_step = step;
    m_rows = m_steps[step];
    const int first = static_cast<int>(
        std::mismatch(before.begin(), before.end(), m_rows.begin(), m_rows.end()).second -
        m_rows.begin());
    const int last = RowCount() - 1;
    if (last < 0) {
        SetCurrent(-1, -1);
    } else {
        SetCurrent(std::min(first, last), m_currentColumn >= 0 ? m_currentColumn : Creditor);
    }
    Recalculate();
}

// Through the cells that can be edited, row by row.
bool OrdersWindowModel::MoveOn(bool forward) {
    const int last = RowCount() * Columns;
    if (last == 0) {
        return false;
    }
    int cell = m_currentRow >= 0 ? m_currentRow * Columns + m_currentColumn : (forward ? -1 : last);
    for (cell += forward ? 1 : -1; cell >= 0 && cell < last; cell += forward ? 1 : -1) {
        if (Editable(cell / Columns, cell % Columns)) {
            SetCurrent(cell / Columns, cell % Columns);
            return true;
        }
    }
    return false;
}

// Tab, Shift+Tab and Enter: through the table's cells, then on to the boxes that are enabled,
// round the window.
void OrdersWindowModel::MoveFocus(bool forward) {
    if (m_focus == "TableOrders" && MoveOn(forward)) {
        return;
    }
    const QStringList stops = Stops();
    const auto at = stops.indexOf(m_focus);
    const auto count = stops.size();
    m_focus = stops[((at + (forward ? 1 : -1)) % count + count) % count];
}

void OrdersWindowModel::Enter() { MoveFocus(true); }

void OrdersWindowModel::Space() {
    for (const Box box : {Insolvency, PensionException, EmployerFee}) {
        if (m_focus == BoxName(box)) {
            Toggle(box);
        }
    }
}

void OrdersWindowModel::Toggle(Box box) {
    m_checked[box] = !m_checked[box];
    if (box == Insolvency) {
        ShowOptions();
    } else {
        Recalculate();
    }
}

void OrdersWindowModel::ClickBox(Box box) {
    if (Enabled(box)) {
        m_focus = BoxName(box);
        Toggle(box);
    }
}

// The mnemonic brings the focus to the box and clicks it (after a moment).
void OrdersWindowModel::BoxMnemonic(Box box) { ClickBox(box); }

// A row after the current one (at the end without one), delivered today, owing nothing.
void OrdersWindowModel::Insert() {
    if (m_focus != "TableOrders") {
        return;
    }
    const int row = m_currentRow >= 0 ? m_currentRow + 1 : RowCount();
    m_rows.insert(m_rows.begin() + row, Row{QString(), OrderKind::Other, m_today, 0, 0});
    SetCurrent(row, Creditor);
    Recalculate();
}

// The current row goes; the one that takes its place (or the one above) becomes current, in the
// same column.
void OrdersWindowModel::Delete() {
    if (m_focus != "TableOrders" || m_currentRow < 0) {
        return;
    }
    m_rows.erase(m_rows.begin() + m_currentRow);
    const int row = std::min(m_currentRow, RowCount() - 1);
    SetCurrent(row, row >= 0 ? m_currentColumn : -1);
    Recalculate();
}

void OrdersWindowModel::Paste(const QString& clipboard) {
    if (m_focus != "TableOrders") {
        return;
    }
    const QStringList lines = clipboard.split(QRegularExpression(QStringLiteral("\\r\\n|\\n|\\r")));
    QStringList unread;
    int added = 0;
    for (int number = 0; number < lines.size(); ++number) {
        if (lines[number].trimmed().isEmpty()) {
            continue;
        }
        const QStringList cells = lines[number].split(u'\t');
        bool captions = number == 0 && cells.size() >= 4;
        for (int column = 0; captions && column < std::min<int>(cells.size(), 5); ++column) {
            captions = cells[column].trimmed() == kPastedCaptions[column];
        }
        if (captions) {
            continue;
        }
        QString why;
        if (const auto row = PastedRow(cells, why)) {
            m_rows.push_back(*row);
            ++added;
        } else {
            unread << QStringLiteral("řádek %1 „%2“: %3")
                          .arg(number + 1)
                          .arg(QString(lines[number]).replace(u'\t', u' '), why);
        }
    }
    if (added > 0) {
        SetCurrent(RowCount() - 1, Creditor);
        Recalculate();
    }
    if (!unread.isEmpty()) {
        m_boxes << QStringLiteral("Tyto řádky nelze přečíst, nebyly vloženy: ") +
                       unread.join(QStringLiteral("; ")) + QLatin1Char('.');
    }
}

void OrdersWindowModel::ClickCell(int row, int column) {
    m_focus = QStringLiteral("TableOrders");
    SetCurrent(row, column);
}

// The cell's editor opens with its whole text selected; what it holds is taken on Tab, Shift+Tab
// and Enter, which then move on, and dropped on Escape. A text that is no number or date is
// reported as the editor goes (not after Escape), and the cell keeps what it had.
void OrdersWindowModel::EditCurrentCell(const QString& typed, bool emptied, EndKey end) {
    Row row = m_rows[m_currentRow];
    const int column = m_currentColumn;
    QString text;
    switch (column) {
    case Creditor:
        text = row.creditor;
        break;
    case Delivered:
        text = DateText(row.delivered);
        break;
    case Owed:
        text = AmountText(row.owed);
        break;
    case Current:
        text = AmountText(row.current);
        break;
    default:
        break;
    }
    bool allSelected = true;
    if (emptied) {
        text.clear();
    }
    for (const QChar character : typed) {
        if (column == Kind) {
            // The list finds the kind by its first letter.
            for (int kind = 0; kind < 3; ++kind) {
                if (kKinds[kind].startsWith(character, Qt::CaseInsensitive)) {
                    row.kind = static_cast<OrderKind>(kind);
                }
            }
        } else if (column == Owed || column == Current) {
            TypeIntoAmount(text, allSelected, character);
        } else {
            if (allSelected) {
                text.clear();
                allSelected = false;
            }
            text += character;
        }
    }
    // Whether the editor's text reads, and the message when it does not.
    std::optional<QString> error;
    switch (column) {
    case Creditor:
        row.creditor = text;
        break;
    case Delivered:
        if (const auto date = DateFrom(text)) {
            row.delivered = *date;
        } else {
            error = QStringLiteral("'%1' is not a valid date.").arg(text);
        }
        break;
    case Owed:
    case Current:
        if (const auto amount = AmountFrom(text)) {
            (column == Owed ? row.owed : row.current) = *amount;
        } else {
            error = NoNumber(text) + QLatin1Char('.');
        }
        break;
    default:
        break;
    }
    // Escape drops the text, good or bad, without a word.
    if (end == EndEscape) {
        return;
    }
    if (error) {
        m_boxes << *error;
        return;
    }
    m_rows[m_currentRow] = row;
    Recalculate();
    MoveFocus(end != EndBacktab);
}

QString OrdersWindowModel::Text(int row, int column) const {
    const Row& order = m_rows[row];
    switch (column) {
    case Place:
        return QString::number(m_places[row]);
    case Creditor:
        return order.creditor;
    case Kind:
        return KindName(order.kind);
    case Delivered:
        return DateText(order.delivered);
    case Owed:
        return AmountText(order.owed);
    case Current:
        return order.kind == OrderKind::Maintenance ? AmountText(order.current) : QString();
    case Deduction:
        return Halers(m_split.paid[row]);
    default:
        return Halers(m_split.owed[row]);
    }
}

QString OrdersWindowModel::RulesText() const {
    if (m_checked[Insolvency]) {
        return QStringLiteral("oddlužení: vše, co lze srazit pro přednostní pohledávky, jde "
                              "insolvenčnímu správci; exekuce se nesrážejí");
    }
    QStringList rules = {QStringLiteral("1. třetina všem pohledávkám podle pořadí doručení; 2. "
                                        "třetina napřed běžnému výživnému, pak dlužnému, pak "
                                        "ostatním přednostním pohledávkám podle pořadí")};
    if (m_split.fourOrdersRule) {
        rules << QStringLiteral("4 a více exekucí: obě třetiny i pro nepřednostní pohledávky");
    } else if (m_period->fourOrdersRule && m_checked[PensionException]) {
        rules << QStringLiteral("výjimka pro důchodce: 2. třetina jen přednostním pohledávkám i "
                                "při 4 a více exekucích");
    }
    if (m_results[kFullConfiscate] > 0) {
        rules << QStringLiteral("část nad limitem se sráží celá, podle pořadí doručení");
    }
    if (m_split.employerFee > 0) {
        rules << QStringLiteral("paušální náhrada plátci z 1. třetiny, před věřiteli");
    }
    return rules.join(u'\n');
}

QString OrdersWindowModel::PassText() const {
    return QStringLiteral("Období: %1, čistá mzda: %2 (z hlavního okna)")
        .arg(QString::fromUtf8(m_period->label), AmountText(m_netEarnings));
}

bool OrdersWindowModel::MaintenanceNoteShown() const {
    return std::any_of(m_rows.begin(), m_rows.end(),
                       [](const Row& row) { return row.kind == OrderKind::Maintenance; });
}

QStringList OrdersWindowModel::TakeBoxes() {
    QStringList boxes;
    boxes.swap(m_boxes);
    return boxes;
}
