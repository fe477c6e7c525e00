#include "WalkSteps.h"

#include "WindowModel.h"

#include <QRegularExpression>

namespace walk {
namespace {
const char* const kOrdersKeyNames[] = {"Tab",    "Shift+Tab", "Enter",  "Space",       "Insert",
                                       "Delete", "Ctrl+Z",    "Ctrl+Y", "Ctrl+Shift+Z"};
const char* const kEndKeyNames[] = {"Tab", "Shift+Tab", "Enter", "Escape"};
const char* const kBoxMnemonics[] = {"Alt+O", "Alt+D", "Alt+N", "Alt+P"};

// A pasted text on one line, as a step is printed.
QString Escaped(const QString& text) {
    return QString(text)
        .replace("\\", "\\\\")
        .replace("\t", "\\t")
        .replace("\n", "\\n")
        .replace("\r", "\\r");
}

QString Unescaped(const QString& text) {
    QString plain;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == u'\\' && at + 1 < text.size()) {
            const QChar next = text[++at];
            plain += next == u't'   ? QChar(u'\t')
                     : next == u'n' ? QChar(u'\n')
                     : next == u'r' ? QChar(u'\r')
                                    : next;
        } else {
            plain += text[at];
        }
    }
    return plain;
}

const char* const kKeyNames[] = {"Backspace",  "Delete",      "Home",         "End",
                                 "Shift+Home", "Tab",         "Shift+Tab",    "Enter",
                                 "Space",      "Ctrl+Insert", "Shift+Delete", "Ctrl+C",
                                 "Ctrl+V",     "Ctrl+X",      "Ctrl+Z",       "Ctrl+A"};
const char* const kPeriodKeyNames[] = {"Up", "Down", "Home", "End"};

int PeriodNamed(const QString& label) {
    for (int index = 0; index < WindowModel::PeriodCount(); ++index) {
        if (label == QString::fromUtf8(WindowModel::PeriodAt(index).label)) {
            return index;
        }
    }
    return -1;
}

std::optional<Step> ParseOrdersStep(const QString& line) {
    static const QRegularExpression cell(
        QStringLiteral("^row (\\d+), (.+?): (F2, Backspace|type \"(.*)\"), (.+)$"));
    static const QRegularExpression pasted(
        QStringLiteral("^copy \"(.*)\" elsewhere, Alt\\+E, Ctrl\\+V$"));
    if (line.startsWith("key ") && IndexOf(kOrdersKeyNames, line.mid(4)) >= 0) {
        return Step{Kind::OrdersKey, {}, IndexOf(kOrdersKeyNames, line.mid(4))};
    }
    if (const auto match = cell.match(line); match.hasMatch()) {
        const int end = IndexOf(kEndKeyNames, match.captured(5));
        if (IndexOf(kColumnCaptions, match.captured(2)) < 0 || end < 0) {
            return std::nullopt;
        }
        return Step{Kind::OrdersCell, match.captured(4), match.captured(1).toInt() - 1,
                    match.captured(2), end};
    }
    if (const auto match = pasted.match(line); match.hasMatch()) {
        return Step{Kind::OrdersPaste, Unescaped(match.captured(1))};
    }
    if (IndexOf(kBoxMnemonics, line) >= 0) {
        return Step{Kind::OrdersTick, {}, IndexOf(kBoxMnemonics, line), {}, 1};
    }
    for (int box = 0; box < OrdersModel::BoxCount; ++box) {
        if (line == QStringLiteral("click ") + OrdersModel::BoxName(OrdersModel::Box(box))) {
            return Step{Kind::OrdersTick, {}, box};
        }
    }
    return std::nullopt;
}
} // namespace

QString Describe(const Step& step) {
    switch (step.kind) {
    case Kind::Type:
        return QStringLiteral("type \"%1\"").arg(step.text);
    case Kind::Keypad:
        return QStringLiteral("keypad \"%1\"").arg(step.text == "\r" ? "Enter" : step.text);
    case Kind::Key:
        return QStringLiteral("key %1").arg(kKeyNames[step.number]);
    case Kind::Paste:
        return step.text.isNull()
                   ? QStringLiteral("Shift+Insert")
                   : QStringLiteral("copy \"%1\" elsewhere, Shift+Insert").arg(step.text);
    case Kind::Menu:
        return (step.text.isNull() ? QString()
                                   : QStringLiteral("copy \"%1\" elsewhere, ").arg(step.text)) +
               QStringLiteral("menu of %1: %2").arg(step.target, kModelActions[step.number]);
    case Kind::Click:
        return QStringLiteral("click %1").arg(step.target);
    case Kind::PeriodByMouse:
        return QStringLiteral("pick period \"%1\" with the mouse")
            .arg(QString::fromUtf8(WindowModel::PeriodAt(step.number).label));
    case Kind::PeriodByKey:
        return QStringLiteral("Alt+O, %1").arg(kPeriodKeyNames[step.number]);
    case Kind::Amount:
        return QStringLiteral("%1 \"%2\" into %3")
            .arg(step.number == 0 ? "enter" : "paste", step.text, step.target);
    case Kind::OpenOrders:
        return QStringLiteral("Alt+V");
    case Kind::OrdersKey:
        return QStringLiteral("orders: key %1").arg(kOrdersKeyNames[step.number]);
    case Kind::OrdersCell:
        return QStringLiteral("orders: row %1, %2: %3, %4")
            .arg(step.number + 1)
            .arg(step.target,
                 step.text.isEmpty() ? QStringLiteral("F2, Backspace")
                                     : QStringLiteral("type \"%1\"").arg(step.text),
                 kEndKeyNames[step.extra]);
    case Kind::OrdersPaste:
        return QStringLiteral("orders: copy \"%1\" elsewhere, Alt+E, Ctrl+V")
            .arg(Escaped(step.text));
    case Kind::OrdersTick:
        return step.extra != 0 ? QStringLiteral("orders: %1").arg(kBoxMnemonics[step.number])
                               : QStringLiteral("orders: click %1")
                                     .arg(OrdersModel::BoxName(OrdersModel::Box(step.number)));
    }
    return {};
}

// A step as Describe wrote it, so that a failing sequence the walk printed can be kept as it is.
std::optional<Step> Parse(const QString& line) {
    if (line.startsWith("orders: ")) {
        return ParseOrdersStep(line.mid(8));
    }
    if (line == "Alt+V") {
        return Step{Kind::OpenOrders, {}};
    }
    static const QRegularExpression amount(QStringLiteral("^(enter|paste) \"(.*)\" into (\\w+)$"));
    if (const auto match = amount.match(line); match.hasMatch()) {
        return Step{Kind::Amount, match.captured(2), match.captured(1) == "paste" ? 1 : 0,
                    match.captured(3)};
    }
    static const QRegularExpression copied(QStringLiteral("^copy \"(.*)\" elsewhere, (.*)$"));
    if (const auto match = copied.match(line); match.hasMatch()) {
        auto step = Parse(match.captured(2));
        if (step && (step->kind == Kind::Paste || step->kind == Kind::Menu)) {
            step->text = match.captured(1);
            return step;
        }
        return std::nullopt;
    }
    static const QRegularExpression pattern(
        QStringLiteral("^(type|keypad|key|menu of|click|pick period|Alt\\+O,) \"?(.*?)\"?(: (.*)| "
                       "with the mouse)?$"));
    const auto match = pattern.match(line);
    if (line == "Shift+Insert") {
        return Step{Kind::Paste, {}};
    }
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const QString verb = match.captured(1);
    const QString argument = match.captured(2);
    std::optional<Step> step;
    if (verb == "type") {
        step = Step{Kind::Type, argument};
    } else if (verb == "keypad") {
        step = Step{Kind::Keypad, argument == "Enter" ? QStringLiteral("\r") : argument};
    } else if (verb == "key" && IndexOf(kKeyNames, argument) >= 0) {
        step = Step{Kind::Key, {}, IndexOf(kKeyNames, argument)};
    } else if (verb == "menu of" && IndexOf(kModelActions, match.captured(4)) >= 0) {
        step = Step{Kind::Menu, {}, IndexOf(kModelActions, match.captured(4)), argument};
    } else if (verb == "click") {
        step = Step{Kind::Click, {}, 0, argument};
    } else if (verb == "pick period" && PeriodNamed(argument) >= 0) {
        step = Step{Kind::PeriodByMouse, {}, PeriodNamed(argument)};
    } else if (verb == "Alt+O," && IndexOf(kPeriodKeyNames, argument) >= 0) {
        step = Step{Kind::PeriodByKey, {}, IndexOf(kPeriodKeyNames, argument)};
    }
    return step;
}
} // namespace walk
