#include "SystemPalette.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// Above WCAG 2.1 AA's 4.5:1 for texts and 3:1 for disabled ones, with room for rounding.
constexpr double kEnabledTarget = 4.8;
constexpr double kDisabledTarget = 3.3;
// Black on white is 21:1; only a high-contrast theme comes this near to it.
constexpr double kHighContrast = 20;
// How strongly a dark equivalent keeps the hue of the layout's tint.
constexpr double kBackgroundTinge = 0.2;
constexpr double kTextTinge = 0.35;
// At most this much of the highlight shows in a focus frame's fill.
constexpr double kFocusFillShare = 0.3;
// A focus frame stands out from the window by WCAG's 3:1 for what is not text, with room.
constexpr double kFocusTarget = 3.3;
// Below this HSL saturation (of 255) a colour counts as grey: black text, say.
constexpr int kGreySaturation = 26;

enum class Scheme { Light, Dark, HighContrast };

// Active first: a disabled text is made readable towards the enabled one.
constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive,
                                            QPalette::Disabled};
constexpr QPalette::ColorRole kTextRoles[] = {QPalette::WindowText, QPalette::Text,
                                              QPalette::ButtonText};
// What a control may draw behind its text.
constexpr QPalette::ColorRole kBackgroundRoles[] = {QPalette::Window, QPalette::Base,
                                                    QPalette::Button};

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

constexpr int kEightBitLevels = 256;
// QColor keeps 16 bits a channel; an 8-bit level v is stored as v * 257.
constexpr int kSixteenBitsPerLevel = 257;

// Start-up measures hundreds of colours, nearly all 8-bit: their linear values are worked out
// once, the same as Linear gives them.
double LinearChannel(int sixteenBits) {
    static const auto table = [] {
        std::array<double, kEightBitLevels> linear{};
        for (int level = 0; level < kEightBitLevels; ++level) {
            linear[level] = Linear(level / 255.0);
        }
        return linear;
    }();
    if (sixteenBits % kSixteenBitsPerLevel == 0) {
        return table[sixteenBits / kSixteenBitsPerLevel];
    }
    return Linear(sixteenBits / 65535.0);
}

// WCAG 2.1's relative luminance and contrast ratio.
double RelativeLuminance(const QColor& colour) {
    const QRgba64 rgb = colour.rgba64();
    return 0.2126 * LinearChannel(rgb.red()) + 0.7152 * LinearChannel(rgb.green()) +
           0.0722 * LinearChannel(rgb.blue());
}

double ContrastRatio(const QColor& first, const QColor& second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Scheme SchemeOf(const QPalette& system) {
    const QColor window = system.color(QPalette::Window);
    const QColor text = system.color(QPalette::WindowText);
    if (ContrastRatio(window, text) >= kHighContrast) {
        return Scheme::HighContrast;
    }
    return RelativeLuminance(window) < RelativeLuminance(text) ? Scheme::Dark : Scheme::Light;
}

bool IsText(QPalette::ColorRole role) {
    return std::find(std::begin(kTextRoles), std::end(kTextRoles), role) != std::end(kTextRoles);
}

QColor Mixed(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

// The system's colour for the role, tinged with the hue of the layout's tint; a grey of the
// layout (its black text) becomes the system's colour itself.
QColor DarkEquivalent(const QColor& layout, const QColor& system, QPalette::ColorRole role) {
    if (layout.hslSaturation() < kGreySaturation) {
        return system;
    }
    const QColor hue = QColor::fromHsl(layout.hslHue(), 255, 128);
    return Mixed(system, hue, IsText(role) ? kTextTinge : kBackgroundTinge);
}

double LeastContrast(const QColor& text, const QPalette& palette, QPalette::ColorGroup group) {
    // The style fills a focused check box's frame with a trace of the highlight.
    double least =
        ContrastRatio(text, Mixed(palette.color(group, QPalette::Window),
                                  palette.color(group, QPalette::Highlight), kFocusFillShare));
    for (const QPalette::ColorRole background : kBackgroundRoles) {
        least = std::min(least, ContrastRatio(text, palette.color(group, background)));
    }
    return least;
}

// `text`, moved towards `toward` only as far as it must to stand out from every background.
QColor Readable(const QColor& text, const QColor& toward, const QPalette& palette,
                QPalette::ColorGroup group, double target) {
    constexpr int kSteps = 20;
    for (int step = 0; step < kSteps; ++step) {
        const QColor candidate = Mixed(text, toward, double(step) / kSteps);
        if (LeastContrast(candidate, palette, group) >= target) {
            return candidate;
        }
    }
    return toward;
}

// Black or white, whichever stands out more from the group's backgrounds.
QColor Extreme(const QPalette& palette, QPalette::ColorGroup group) {
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return LeastContrast(black, palette, group) >= LeastContrast(white, palette, group) ? black
                                                                                        : white;
}

// A disabled text towards the readable enabled colour, an enabled one towards black or white,
// which is only looked for where the text falls short.
QColor ReadableText(const QColor& text, const QColor& enabled, const QPalette& palette,
                    QPalette::ColorGroup group) {
    if (group == QPalette::Disabled) {
        return Readable(text, enabled, palette, group, kDisabledTarget);
    }
    if (LeastContrast(text, palette, group) >= kEnabledTarget) {
        return text;
    }
    return Readable(text, Extreme(palette, group), palette, group, kEnabledTarget);
}

struct TextColour {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
    QColor colour;
};

// Enabled texts are made readable towards black or white; disabled ones towards the readable
// enabled colour, so that they still look disabled. The texts that need another colour.
QList<TextColour> ReadableTexts(const QPalette& shown) {
    QList<TextColour> changes;
    for (const QPalette::ColorRole role : kTextRoles) {
        QColor enabled;
        for (const QPalette::ColorGroup group : kGroups) {
            const QColor text = shown.color(group, role);
            const QColor readable = ReadableText(text, enabled, shown, group);
            if (group == QPalette::Active) {
                enabled = readable;
            }
            if (readable != text) {
                changes.append({group, role, readable});
            }
        }
    }
    return changes;
}

// The colours that ReadableTexts looks at.
QList<quint64> ReadabilityKey(const QPalette& shown) {
    QList<quint64> key;
    for (const QPalette::ColorGroup group : kGroups) {
        for (const QPalette::ColorRole role : kTextRoles) {
            key.append(shown.color(group, role).rgba64());
        }
        for (const QPalette::ColorRole role : kBackgroundRoles) {
            key.append(shown.color(group, role).rgba64());
        }
        key.append(shown.color(group, QPalette::Highlight).rgba64());
    }
    return key;
}

// One adaptation of the window to the system palette.
struct Adaptation {
    const QHash<QWidget*, QPalette>& layoutColours;
    Scheme scheme;
    // The controls still show the layout's colours, as they do at start-up.
    bool layoutShown;
    // Most controls show the same few sets of colours: each set is measured once.
    QHash<QList<quint64>, QList<TextColour>> readableTexts;

    // True if a text of `shown` needed another colour, which `own` then holds.
    bool MakeTextsReadable(const QPalette& shown, QPalette& own) {
        const QList<quint64> key = ReadabilityKey(shown);
        auto known = readableTexts.constFind(key);
        if (known == readableTexts.constEnd()) {
            known = readableTexts.insert(key, ReadableTexts(shown));
        }
        for (const TextColour& text : *known) {
            own.setColor(text.group, text.role, text.colour);
        }
        return !known->isEmpty();
    }
};

// The shade of the highlight in which the style outlines a focused field.
QColor FocusOutline(const QColor& highlight) {
    QColor outline = highlight.darker(125);
    constexpr int kLightest = 160;
    if (outline.value() > kLightest) {
        outline.setHsl(outline.hslHue(), outline.hslSaturation(), kLightest);
    }
    return outline;
}

// On a dark window a highlight made for a light one leaves the focus frame dark too: it is
// lifted until the frame stands out, and the selected text follows it. True if it was.
bool MakeFocusVisible(const QPalette& shown, QPalette& own) {
    bool changed = false;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor window = shown.color(group, QPalette::Window);
        const QColor highlight = shown.color(group, QPalette::Highlight);
        QColor lifted = highlight;
        constexpr int kSteps = 20;
        for (int step = 1;
             step <= kSteps && ContrastRatio(FocusOutline(lifted), window) < kFocusTarget; ++step) {
            lifted = Mixed(highlight, Qt::white, double(step) / kSteps);
        }
        if (lifted == highlight) {
            continue;
        }
        own.setColor(group, QPalette::Highlight, lifted);
        const QColor black(Qt::black);
        const QColor white(Qt::white);
        own.setColor(group, QPalette::HighlightedText,
                     ContrastRatio(black, lifted) > ContrastRatio(white, lifted) ? black : white);
        changed = true;
    }
    return changed;
}

// The layout's colours as this scheme shows them.
QPalette OwnColours(const QPalette& layout, const QPalette& system, Scheme scheme) {
    QPalette own;
    if (scheme == Scheme::HighContrast) {
        return own;
    }
    for (const QPalette::ColorGroup group : kGroups) {
        for (int index = 0; index < QPalette::NColorRoles; ++index) {
            const auto role = QPalette::ColorRole(index);
            if (!layout.isBrushSet(group, role)) {
                continue;
            }
            const QColor colour = layout.color(group, role);
            own.setColor(group, role,
                         scheme == Scheme::Light
                             ? colour
                             : DarkEquivalent(colour, system.color(group, role), role));
        }
    }
    return own;
}

void ApplyTo(QWidget& control, Adaptation& adaptation) {
    QPalette own = OwnColours(adaptation.layoutColours.value(&control),
                              QApplication::palette(&control), adaptation.scheme);
    // On a light desktop the own colours are the layout's: where they are shown already,
    // setting them again would only make Qt resolve every control's palette once more.
    if (!adaptation.layoutShown || adaptation.scheme != Scheme::Light) {
        control.setPalette(own);
    }
    const bool focusLifted =
        adaptation.scheme == Scheme::Dark && MakeFocusVisible(control.palette(), own);
    if (adaptation.MakeTextsReadable(control.palette(), own) || focusLifted) {
        control.setPalette(own);
    }
    for (QWidget* child : control.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow()) {
            ApplyTo(*child, adaptation);
        }
    }
}
} // namespace

QColor ReadableOn(const QColor& background) {
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

void SystemPaletteFollower::Install(QWidget& window) { new SystemPaletteFollower(window); }

SystemPaletteFollower::SystemPaletteFollower(QWidget& window)
    : QObject(&window), m_window(&window) {
    QList<QWidget*> controls = window.findChildren<QWidget*>();
    controls.prepend(&window);
    for (QWidget* control : controls) {
        if (control->testAttribute(Qt::WA_SetPalette)) {
            m_layoutColours.insert(control, control->palette());
        }
    }
    Apply(true);
    QCoreApplication::instance()->installEventFilter(this);
}

bool SystemPaletteFollower::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() &&
        event->type() == QEvent::ApplicationPaletteChange) {
        Apply(false);
    }
    return QObject::eventFilter(watched, event);
}

void SystemPaletteFollower::Apply(bool layoutShown) {
    if (m_window) {
        Adaptation adaptation{m_layoutColours, SchemeOf(QApplication::palette()), layoutShown, {}};
        ApplyTo(*m_window, adaptation);
    }
}
