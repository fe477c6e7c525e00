#include "WindowModel.h"

// The conversions between numbers and text are data to the model: their own tests check them
// against tables.
#include "Conversions.h"
#include "PassModel.h"

#include <algorithm>

namespace {
using Role = WindowModel::Role;

// The window's windowed controls in their focus walk, depth first by tab order; the period list
// stands just before the spouse box.
const QStringList kWalk = {"CBDomicial",
                           "CBLiving",
                           "CBPersonInHome",
                           "CBPeriod",
                           "CHBWife",
                           "ECountKids",
                           "ECountPerson",
                           "CHBDeptor",
                           "ESpendingOnLiving",
                           "ESubsistence",
                           "EPerson",
                           "ENCT",
                           "EKids",
                           "EWife",
                           "EDeptor",
                           "ESubTotal",
                           "ENetEarnings",
                           "ENCFNetEarnings",
                           "EPriorityClaim",
                           "ENoPriorotyClaim",
                           "ESubsistenceWithoutNCT",
                           "ETretRestOfSubsistence",
                           "ERestOfSubsistence",
                           "EFullConfiscate",
                           "EPriorityClaimAmount",
                           "ENoPriorityClaimAmount",
                           "EPriorityClaimCover",
                           "ENoPriorityClaimRest",
                           "EPriorityClaimRest",
                           "ENoPriorityClaimCover",
                           "ENetEarningsTakeHome"};

const QStringList kStops = {"CHBWife",      "ECountKids",           "ECountPerson",
                            "ENetEarnings", "EPriorityClaimAmount", "ENoPriorityClaimAmount"};

const QStringList kHidden = {"ESubTotal", "ESubsistenceWithoutNCT", "EFullConfiscate",
                             "ERestOfSubsistence", "ETretRestOfSubsistence"};

// Which fields run the pass from which of their events.
bool RunsPassOnChange(const WindowModel::Field& field) { return field.role != Role::Output; }

bool RunsPassOnEnter(const WindowModel::Field& field) {
    return field.role != Role::Output && QLatin1String(field.name) != "ENetEarnings";
}

bool RunsPassOnClick(const WindowModel::Field& field) {
    const QLatin1String name(field.name);
    return name == "EPriorityClaimAmount" || name == "ENoPriorityClaimAmount";
}

QString WithoutRange(const QString& text, int from, int to) {
    return text.left(from) + text.mid(to);
}
} // namespace

QString WindowModel::Field::Selected() const {
    return text.mid(std::min(cursor, anchor), std::abs(cursor - anchor));
}

std::vector<WindowModel::Field> WindowModel::InitialFields() {
    const auto output = [](const char* name, PassResult result) {
        return Field{name, Role::Output, static_cast<int>(result), 16, 2, false};
    };
    return {{"ESubsistence", Role::Subsistence, kSubsistence, 4, 2, false},
            output("ESpendingOnLiving", kSpendingOnLiving),
            output("ESubTotal", kSubTotal),
            output("EDeptor", kDeptor),
            output("EWife", kWife),
            output("EKids", kKids),
            output("EPerson", kPerson),
            output("ENCT", kNCT),
            output("ESubsistenceWithoutNCT", kSubsistenceWithoutNCT),
            output("EFullConfiscate", kFullConfiscate),
            output("ERestOfSubsistence", kRestOfSubsistence),
            output("ETretRestOfSubsistence", kTretRestOfSubsistence),
            output("EPriorityClaim", kPriorityClaim),
            output("ENoPriorotyClaim", kNoPriorityClaim),
            output("ENCFNetEarnings", kNCFNetEarnings),
            output("ENoPriorityClaimCover", kNoPriorityClaimCover),
            output("ENoPriorityClaimRest", kNoPriorityClaimRest),
            output("EPriorityClaimCover", kPriorityClaimCover),
            output("EPriorityClaimRest", kPriorityClaimRest),
            output("ENetEarningsTakeHome", kNetEarningsTakeHome),
            {"ENetEarnings", Role::AmountInput, -1, 16, 2, false},
            {"EPriorityClaimAmount", Role::AmountInput, -1, 16, 2, false},
            {"ENoPriorityClaimAmount", Role::AmountInput, -1, 16, 2, false},
            {"ECountKids", Role::CountInput, -1, 2, 0, true},
            {"ECountPerson", Role::CountInput, -1, 2, 0, true}};
}

WindowModel::WindowModel(QDate today) : m_fields(InitialFields()), m_today(today) {
    const auto periods = LawPeriods();
    m_periodIndex = static_cast<int>(periods.size() - 1) -
                    static_cast<int>(&DescribedPeriod() - periods.data());
    // Every field shows its 0 before any binding exists.
    for (Field& field : m_fields) {
        field.text = conversions::FormatFixed(0, field.digits, field.decimals, ",").c_str();
        if (field.whole) {
            field.text = QStringLiteral("0");
        }
        field.cursor = field.anchor = static_cast<int>(field.text.size());
        field.undoable = {field.text};
    }
    // Creation writes the subsistence minimum, whose change runs the first pass; the first
    // activation puts the focus into the spouse box.
    SetValue(*Named(QStringLiteral("ESubsistence")), PeriodAt(m_periodIndex).subsistence);
    MoveFocus(QStringLiteral("CHBWife"));
}

const LawPeriod& WindowModel::PeriodAt(int index) {
    const auto periods = LawPeriods();
    return periods[periods.size() - 1 - static_cast<std::size_t>(index)];
}

int WindowModel::PeriodCount() { return static_cast<int>(LawPeriods().size()); }

QString WindowModel::PeriodText() const { return QString::fromUtf8(PeriodAt(m_periodIndex).label); }

HousingCaseTexts WindowModel::CaseTexts() const {
    return PeriodAt(m_periodIndex).referenceCaseTexts;
}

QStringList WindowModel::Clickable() {
    QStringList controls = {"CHBWife",  "CHBDeptor",      "CBDomicial",
                            "CBLiving", "CBPersonInHome", "Label15"};
    for (const Field& field : InitialFields()) {
        if (!kHidden.contains(QLatin1String(field.name))) {
            controls << QLatin1String(field.name);
        }
    }
    return controls;
}

QStringList WindowModel::TakeBoxes() {
    QStringList boxes;
    boxes.swap(m_boxes);
    return boxes;
}

const WindowModel::Field* WindowModel::FieldNamed(const QString& name) const {
    const auto found = std::find_if(m_fields.begin(), m_fields.end(),
                                    [&](const Field& field) { return name == field.name; });
    return found == m_fields.end() ? nullptr : &*found;
}

WindowModel::Field* WindowModel::Named(const QString& name) {
    return const_cast<Field*>(std::as_const(*this).FieldNamed(name));
}

WindowModel::Field* WindowModel::Focused() { return Named(m_focus); }

QString WindowModel::NextStop(const QString& from, int direction) const {
    const auto count = static_cast<int>(kWalk.size());
    const int start = static_cast<int>(kWalk.indexOf(from));
    for (int step = 1; step <= count; ++step) {
        const QString& control = kWalk[((start + direction * step) % count + count) % count];
        if (kStops.contains(control)) {
            return control;
        }
    }
    return from;
}

// The old control runs its exit step, then the new one its entry step; a field the focus leaves
// drops its selection.
void WindowModel::MoveFocus(const QString& to) {
    if (to == m_focus) {
        return;
    }
    Field* old = Focused();
    m_focus = to;
    if (old) {
        old->anchor = old->cursor;
        ExitStep(*old);
    }
    if (Field* now = Focused()) {
        EntryStep(*now);
    } else if (to == "CHBWife") {
        Pass();
    }
}

void WindowModel::EntryStep(Field& field) {
    if (!TakeValue(field)) {
        return;
    }
    FormatText(field);
    field.anchor = 0;
    field.cursor = static_cast<int>(field.text.size());
    if (RunsPassOnEnter(field)) {
        Pass();
    }
}

void WindowModel::ExitStep(Field& field) {
    if (TakeValue(field)) {
        FormatText(field);
    }
}

bool WindowModel::TakeValue(Field& field) {
    const auto number = conversions::ParseAmount(field.text.toStdString(), ",");
    if (!number) {
        m_boxes << QStringLiteral("'%1' is not a valid floating point value.").arg(field.text);
        return false;
    }
    field.value = *number;
    return true;
}

void WindowModel::FormatText(Field& field) {
    if (field.whole) {
        field.value = static_cast<Amount>(Round(field.value));
        SetText(field, QString::fromStdString(conversions::FormatWhole(Round(field.value))));
        return;
    }
    SetText(field, QString::fromStdString(
                       conversions::FormatFixed(field.value, field.digits, field.decimals, ",")));
}

void WindowModel::SetValue(Field& field, Amount value) {
    if (value == field.value) {
        return;
    }
    field.value = value;
    FormatText(field);
}

// A text the program sets: the edit control puts the cursor at its end and forgets its undo.
void WindowModel::SetText(Field& field, const QString& text) {
    if (text == field.text) {
        return;
    }
    field.text = text;
    field.cursor = field.anchor = static_cast<int>(text.size());
    field.undoable = {text};
    Changed(field);
}

// A text the user edits.
void WindowModel::Edit(Field& field, const QString& text, int cursor) {
    const bool changed = text != field.text;
    field.text = text;
    field.cursor = field.anchor = cursor;
    if (changed) {
        field.undoable << text;
        Changed(field);
    }
}

void WindowModel::Insert(Field& field, const QString& inserted) {
    const int from = std::min(field.cursor, field.anchor);
    const QString kept = WithoutRange(field.text, from, std::max(field.cursor, field.anchor));
    Edit(field, kept.left(from) + inserted + kept.mid(from),
         from + static_cast<int>(inserted.size()));
}

// How many characters typing or pasting may add: the length limit counts what the selection
// leaves of the text.
int WindowModel::Room(const Field& field) const {
    const auto kept = field.text.size() - field.Selected().size();
    return std::max(0, field.digits - static_cast<int>(kept));
}

void WindowModel::Changed(const Field& field) {
    if (RunsPassOnChange(field)) {
        Pass();
    }
}

// The recalculation pass: the period's subsistence minimum put back first (a change of the
// field runs one nested pass), then every result written through its field's Value.
void WindowModel::Pass() {
    const LawPeriod& period = PeriodAt(m_periodIndex);
    SetValue(*Named(QStringLiteral("ESubsistence")), period.subsistence);
    const auto count = [this](const char* name) {
        return conversions::ParseCount(Named(QLatin1String(name))->text.toStdString());
    };
    const PassResults results = Model({&period,
                                       period.subsistence,
                                       Named(QStringLiteral("ENetEarnings"))->value,
                                       period.referenceCase,
                                       {true, m_spouse, count("ECountKids"), count("ECountPerson")},
                                       Named(QStringLiteral("EPriorityClaimAmount"))->value,
                                       Named(QStringLiteral("ENoPriorityClaimAmount"))->value});
    for (Field& field : m_fields) {
        if (field.result >= 0) {
            SetValue(field, results[static_cast<std::size_t>(field.result)]);
        }
    }
    if (m_orders) {
        m_orders->FollowPass(results, Named(QStringLiteral("ENetEarnings"))->value, period);
    }
}

void WindowModel::OpenOrders() {
    if (!m_orders) {
        m_orders.emplace(m_today);
        Pass();
    }
    m_ordersActive = true;
}

void WindowModel::Type(QChar character) {
    Field* field = Focused();
    if (!field) {
        return;
    }
    const bool digit = character >= QLatin1Char('0') && character <= QLatin1Char('9');
    const bool comma = character == QLatin1Char(',') && !field->whole && !field->text.isEmpty() &&
                       !field->text.contains(QLatin1Char(','));
    if ((!digit && !comma) || Room(*field) < 1 || field->ReadOnly()) {
        return;
    }
    Insert(*field, QString(character));
}

void WindowModel::Backspace() {
    Field* field = Focused();
    if (!field || field->ReadOnly()) {
        return;
    }
    if (field->HasSelection()) {
        DeleteSelection();
    } else if (field->cursor > 0) {
        Edit(*field, WithoutRange(field->text, field->cursor - 1, field->cursor),
             field->cursor - 1);
    }
}

void WindowModel::Delete() {
    Field* field = Focused();
    if (!field || field->ReadOnly()) {
        return;
    }
    if (field->HasSelection()) {
        DeleteSelection();
    } else if (field->cursor < field->text.size()) {
        Edit(*field, WithoutRange(field->text, field->cursor, field->cursor + 1), field->cursor);
    }
}

void WindowModel::Home() {
    if (Field* field = Focused()) {
        field->cursor = field->anchor = 0;
    } else if (m_focus == "CBPeriod") {
        SetPeriod(0);
    }
}

void WindowModel::End() {
    if (Field* field = Focused()) {
        field->cursor = field->anchor = static_cast<int>(field->text.size());
    } else if (m_focus == "CBPeriod") {
        PeriodEnd();
    }
}

void WindowModel::PeriodEnd() { SetPeriod(PeriodCount() - 1); }

void WindowModel::SelectToStart() {
    if (Field* field = Focused()) {
        field->cursor = 0;
    } else if (m_focus == "CBPeriod") {
        SetPeriod(0);
    }
}

// Enter is discarded in an empty field; elsewhere the field takes its number first, and a text
// that is no number keeps the focus where it is.
void WindowModel::Enter() {
    if (Field* field = Focused()) {
        if (field->text.isEmpty() || !TakeValue(*field)) {
            return;
        }
    }
    MoveFocus(NextStop(m_focus, +1));
}

void WindowModel::Space() {
    if (m_focus == "CHBWife") {
        m_spouse = !m_spouse;
        Pass();
    }
}

void WindowModel::Copy() {
    const Field* field = Focused();
    if (field && field->HasSelection()) {
        m_clipboard = field->Selected();
    }
}

void WindowModel::Cut() {
    const Field* field = Focused();
    if (field && !field->ReadOnly() && field->HasSelection()) {
        m_clipboard = field->Selected();
        DeleteSelection();
    }
}

// Pasted text is not filtered, but it is cut to the length limit.
void WindowModel::Paste() {
    Field* field = Focused();
    if (field && !field->ReadOnly()) {
        Insert(*field, m_clipboard.left(Room(*field)));
    }
}

void WindowModel::DeleteSelection() {
    Field* field = Focused();
    if (field && !field->ReadOnly() && field->HasSelection()) {
        Insert(*field, QString());
    }
}

void WindowModel::SelectAll() {
    if (Field* field = Focused()) {
        field->anchor = 0;
        field->cursor = static_cast<int>(field->text.size());
    }
}

bool WindowModel::UndoGaveText(const QString& text, int cursor, int anchor) {
    Field* field = Focused();
    if (!field || !field->undoable.contains(text)) {
        return false;
    }
    const bool changed = text != field->text;
    field->text = text;
    field->cursor = cursor;
    field->anchor = anchor;
    if (changed) {
        Changed(*field);
    }
    return true;
}

bool WindowModel::ActionEnabled(const QString& action) const {
    const Field* field = FieldNamed(m_focus);
    if (!field) {
        return false;
    }
    const bool editable = !field->ReadOnly();
    const bool selection = field->HasSelection();
    if (action == "Cut") {
        return editable && selection;
    }
    if (action == "Copy") {
        return selection;
    }
    if (action == "Paste") {
        return editable && !m_clipboard.isEmpty();
    }
    if (action == "Delete") {
        return editable && selection;
    }
    // Select All
    return !field->text.isEmpty() && field->Selected().size() != field->text.size();
}

void WindowModel::Click(const QString& control) {
    if (Field* field = Named(control)) {
        MoveFocus(control);
        // The press puts the cursor where the mouse is: at the end of the text.
        field->cursor = field->anchor = static_cast<int>(field->text.size());
        if (RunsPassOnClick(*field)) {
            Pass();
        }
    } else if (control == "CHBWife") {
        MoveFocus(control);
        Space();
    }
}

bool WindowModel::PressPutCursorAt(int cursor) {
    Field* field = Focused();
    if (!field || cursor < 0 || cursor > field->text.size()) {
        return false;
    }
    field->cursor = field->anchor = cursor;
    return true;
}

void WindowModel::RightClick(const QString& field) { MoveFocus(field); }

void WindowModel::ChoosePeriod(int index) {
    MoveFocus(QStringLiteral("CBPeriod"));
    SetPeriod(index);
}

void WindowModel::StepPeriod(int direction) {
    SetPeriod(std::clamp(m_periodIndex + direction, 0, PeriodCount() - 1));
}

void WindowModel::SetPeriod(int index) {
    if (index == m_periodIndex) {
        return;
    }
    m_periodIndex = index;
    Pass();
}
