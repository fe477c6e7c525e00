#include "OrdersWindowModel.h"

// The conversions between numbers and text are data to the model, as in the main window's.
#include "Conversions.h"

#include <QRegularExpression>

#include <QMap>

#include <algorithm>
#include <set>
#include <utility>

namespace {
using Row = OrdersWindowModel::Row;

// The split's amounts are whole hallers.
int64_t InHalers(Amount amount) { return Round(amount * 100); }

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

const QString kKinds[] = {QStringLiteral("výživné"), QStringLiteral("přednostní"),
                          QStringLiteral("nepřednostní")};

QString KindName(OrderKind kind) { return kKinds[static_cast<int>(kind)]; }

const QStringList kCaptions = {"Pořadí", "Věřitel",       "Druh",   "Doručeno",
                               "Dluží",  "Běžné výživné", "Srazit", "Zbývá"};
const QString kBlankClass = QStringLiteral("[\\s\\x{00A0}\\x{202F}]");

// As a clerk reads a caption or a kind: no diacritics, no capitals, single blanks.
QString Folded(const QString& text) {
    QString folded = text.normalized(QString::NormalizationForm_D);
    folded.remove(QRegularExpression(QStringLiteral("\\p{Mn}")));
    folded.replace(QRegularExpression(kBlankClass + u'+'), QStringLiteral(" "));
    return folded.toLower().trimmed();
}

QString Found(int line, int column, const QString& text) {
    return QStringLiteral("Řádek %1, %2: „%3“ ").arg(line).arg(kCaptions[column], text.trimmed());
}

QString AmountError(int line, int column, const QString& text) {
    if (text.trimmed().isEmpty()) {
        return QStringLiteral("Řádek %1, %2: chybí částka; napište např. 12 345,50")
            .arg(line)
            .arg(kCaptions[column]);
    }
    return Found(line, column, text) +
           QStringLiteral("se nedá přečíst jako částka; napište např. 12 345,50");
}

QString DateError(int line, const QString& text) {
    return Found(line, OrdersWindowModel::Delivered, text) +
           QStringLiteral("se nedá přečíst jako datum; napište např. 1. 3. 2026");
}

// A pasted amount: blanks (thousands apart) and the currency left out; a point is decimal where
// it cannot part thousands.
std::optional<Amount> PastedAmount(const QString& text) {
    QString compact = text;
    compact.remove(QRegularExpression(kBlankClass));
    compact.remove(
        QRegularExpression(QStringLiteral("(kč|czk)$"), QRegularExpression::CaseInsensitiveOption));
    if (compact.contains(u'.')) {
        if (compact.contains(u',') ||
            QRegularExpression(QStringLiteral("^[-+]?\\d{1,3}(\\.\\d{3})+$"))
                .match(compact)
                .hasMatch()) {
            return std::nullopt;
        }
        compact.replace(u'.', u',');
    }
    return compact.isEmpty() ? std::nullopt : AmountFrom(compact);
}

std::optional<QDate> PastedDate(const QString& text) {
    QString compact = text;
    compact.remove(QRegularExpression(kBlankClass));
    const auto iso =
        QRegularExpression(QStringLiteral("^(\\d{4})-(\\d\\d)-(\\d\\d)$")).match(compact);
    if (iso.hasMatch()) {
        const QDate date(iso.captured(1).toInt(), iso.captured(2).toInt(), iso.captured(3).toInt());
        return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
    }
    return DateFrom(compact);
}

std::optional<OrderKind> PastedKind(const QString& text) {
    static const QMap<QString, OrderKind> names = {
        {"vyzivne", OrderKind::Maintenance}, {"prednostni", OrderKind::Priority},
        {"dan", OrderKind::Priority},        {"pojistne", OrderKind::Priority},
        {"neprednostni", OrderKind::Other},  {"bezna", OrderKind::Other},
        {"ostatni", OrderKind::Other}};
    QString name = Folded(text);
    if (name.endsWith(QStringLiteral(" pohledavka"))) {
        name.chop(11);
    }
    const auto found = names.find(name);
    return found == names.end() ? std::nullopt : std::optional<OrderKind>(*found);
}

// The amount of a pasted cell, or its error; an empty current maintenance is none.
std::optional<Amount> PastedAmountOf(const QString& text, int line, int column, QString& why) {
    if (column == OrdersWindowModel::Current && text.trimmed().isEmpty()) {
        return Amount(0);
    }
    const auto amount = PastedAmount(text);
    if (!amount) {
        why = AmountError(line, column, text);
    } else if (*amount < 0) {
        why = Found(line, column, text) +
              QStringLiteral("je méně než nula; napište částku 0 nebo vyšší");
        return std::nullopt;
    }
    return amount;
}

// A pasted row's order (from Věřitel on), or why it has none.
std::optional<Row> PastedRow(const QStringList& cells, int line, QString& why) {
    Row row;
    row.creditor = cells[0].simplified();
    const auto kind = PastedKind(cells[1]);
    if (!kind) {
        why = Found(line, OrdersWindowModel::Kind, cells[1]) +
              QStringLiteral("není druh pohledávky; napište výživné, přednostní nebo nepřednostní");
        return std::nullopt;
    }
    row.kind = *kind;
    const auto delivered = PastedDate(cells[2]);
    if (!delivered) {
        why = DateError(line, cells[2]);
        return std::nullopt;
    }
    row.delivered = *delivered;
    const auto owed = PastedAmountOf(cells[3], line, OrdersWindowModel::Owed, why);
    if (!owed) {
        return std::nullopt;
    }
    row.owed = *owed;
    const QString current = cells.size() > 4 ? cells[4] : QString();
    const auto maintenance = PastedAmountOf(current, line, OrdersWindowModel::Current, why);
    if (!maintenance) {
        return std::nullopt;
    }
    row.current = *maintenance;
    if (row.kind != OrderKind::Maintenance && row.current != 0) {
        why = Found(line, OrdersWindowModel::Current, current) +
              QStringLiteral("patří jen k výživnému; u druhu %1 nechte sloupec prázdný")
                  .arg(KindName(row.kind));
        return std::nullopt;
    }
    return row;
}

// A spreadsheet's rows: cells apart by tabs, a cell opened by a quote runs to its closing one.
QList<QStringList> SheetRows(const QString& text) {
    static const QRegularExpression cell(
        QStringLiteral("\\G(?:\"((?:[^\"]|\"\")*)\"?)?([^\\t\\r\\n]*)(\\t|\\r\\n|\\n|\\r|$)"));
    QList<QStringList> rows;
    QStringList row;
    qsizetype at = 0;
    while (at < text.size()) {
        const auto match = cell.match(text, at);
        row << match.captured(1).replace(QStringLiteral("\"\""), QStringLiteral("\"")) +
                   match.captured(2);
        at = match.capturedEnd();
        if (match.captured(3) != QStringLiteral("\t")) {
            rows << row;
            row.clear();
        }
    }
    if (!row.isEmpty()) {
        row << QString();
        rows << row;
    }
    return rows;
}

bool CaptionsOf(const QStringList& cells, int first, int last) {
    QStringList folded;
    for (int column = first; column <= last; ++column) {
        folded << Folded(kCaptions[column]);
    }
    QStringList found;
    for (const QString& text : cells) {
        found << Folded(text);
    }
    return found == folded;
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
    static const char* const names[] = {"CHBInsolvency", "CHBPensionException", "CHBFourOrders",
                                        "CHBEmployerFee"};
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
    case FourOrders:
        return m_period->fourOrdersRule && !m_checked[Insolvency];
    case EmployerFee:
        return m_period->employerFeeOffered && !m_checked[Insolvency];
    default:
        return true;
    }
}

// A box that does not apply is off; one that had the focus hands it on.
void OrdersWindowModel::ShowOptions() {
    for (const Box box : {PensionException, FourOrders, EmployerFee}) {
        if (!Enabled(box)) {
            m_checked[box] = false;
            if (m_focus == BoxName(box)) {
                const QStringList chain = {"TableOrders", "CHBInsolvency", "CHBPensionException",
                                           "CHBFourOrders", "CHBEmployerFee"};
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
    m_split = SplitShown();
}

// The figures are the split's own, whose rules its hand-worked tests prove: what the walk checks
// is how the window hands it the rows, the boxes and the pass, and what it shows of the result.
OrdersWindowModel::Split OrdersWindowModel::SplitShown() const {
    std::vector<EnforcementOrder> orders;
    for (const Row& row : m_rows) {
        orders.push_back(
            {row.creditor.toStdString(), row.kind,
             CalendarDay{row.delivered.year(), row.delivered.month(), row.delivered.day()},
             row.owed, row.current});
    }
    const DeductionSplit split =
        SplitDeduction(*m_period, SeizablePartsOf(m_results, m_netEarnings), orders,
                       {.insolvency = m_checked[Insolvency],
                        .pensionException = m_checked[PensionException],
                        .employerFee = m_checked[EmployerFee],
                        .atLeastFourOrders = m_checked[FourOrders]});
    Split shown{.paid = {},
                .owed = {},
                .employerFee = InHalers(split.employerFee),
                .toAdministrator = InHalers(split.toAdministrator),
                .deducted = InHalers(split.deducted),
                .debtorKeeps = InHalers(split.debtorKeeps),
                .fourOrdersRule = split.rules.contains(SplitRule::FourOrders),
                .fourOrdersDeclared = split.rules.contains(SplitRule::FourOrdersDeclared)};
    for (const OrderDeduction& order : split.orders) {
        shown.paid.push_back(InHalers(order.deduction));
        shown.owed.push_back(InHalers(order.stillOwed));
    }
    return shown;
}

QStringList OrdersWindowModel::Stops() const {
    QStringList stops = {"TableOrders"};
    for (const Box box : {Insolvency, PensionException, FourOrders, EmployerFee}) {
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
    for (const Box box : {Insolvency, PensionException, FourOrders, EmployerFee}) {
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

// Each row read on its own, a first row of captions skipped (the window's own copy read from its
// orders alone); an order already listed updated, not added again.
void OrdersWindowModel::Paste(const QString& clipboard) {
    if (m_focus != "TableOrders") {
        return;
    }
    const QList<QStringList> rows = SheetRows(clipboard);
    QStringList refused;
    std::vector<Row> added;
    std::set<int> updated;
    int width = 0;
    bool first = true;
    for (int number = 0; number < rows.size(); ++number) {
        QStringList cells = rows[number];
        if (Folded(cells.join(QString())).isEmpty()) {
            continue;
        }
        if (std::exchange(first, false)) {
            if (CaptionsOf(cells, 1, 4) || CaptionsOf(cells, 1, 5)) {
                continue;
            }
            if (CaptionsOf(cells, 0, 7)) {
                width = 8;
                continue;
            }
        }
        if (width == 8 && cells.size() != 8) {
            break;
        }
        if (width == 8) {
            cells = cells.mid(1, 5);
        } else if (cells.size() < 4 || cells.size() > 5) {
            refused << QStringLiteral("Řádek %1: počet sloupců je %2; vložte 4 nebo 5 sloupců: "
                                      "Věřitel, Druh, Doručeno, Dluží, Běžné výživné.")
                           .arg(number + 1)
                           .arg(cells.size());
            continue;
        }
        QString why;
        const auto row = PastedRow(cells, number + 1, why);
        if (!row) {
            refused << why + u'.';
            continue;
        }
        const auto same = [&](const Row& other) {
            return other.creditor.simplified() == row->creditor && other.kind == row->kind &&
                   other.delivered == row->delivered;
        };
        const auto listed = std::find_if(m_rows.begin(), m_rows.end(), same);
        if (listed != m_rows.end()) {
            *listed = *row;
            updated.insert(static_cast<int>(listed - m_rows.begin()));
        } else if (const auto again = std::find_if(added.begin(), added.end(), same);
                   again != added.end()) {
            *again = *row;
        } else {
            added.push_back(*row);
        }
    }
    m_rows.insert(m_rows.end(), added.begin(), added.end());
    if (!added.empty()) {
        SetCurrent(RowCount() - 1, Creditor);
    }
    Recalculate();
    m_pasted =
        QStringLiteral("Přidáno příkazů: %1, upraveno: %2.").arg(added.size()).arg(updated.size());
    if (!refused.isEmpty()) {
        m_boxes << m_pasted +
                       QStringLiteral("\nTyto řádky nebyly vloženy, opravte je a vložte znovu:\n") +
                       refused.join(u'\n');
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
            error = DateError(m_currentRow + 1, text) + u'.';
        }
        break;
    case Owed:
    case Current:
        if (const auto amount = AmountFrom(text)) {
            (column == Owed ? row.owed : row.current) = *amount;
        } else {
            error = AmountError(m_currentRow + 1, column, text) + u'.';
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
    } else if (m_split.fourOrdersDeclared) {
        rules << QStringLiteral("dlužník má nejméně 4 exekuce (i u jiných plátců): obě třetiny i "
                                "pro nepřednostní pohledávky");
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
