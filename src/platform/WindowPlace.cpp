#include "WindowPlace.h"

#include <QLayout>
#include <QMargins>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <array>

namespace {
enum class Side { Right, Left, Below };

constexpr std::array kSides{Side::Right, Side::Left, Side::Below};

// Moves `rect` as little as it takes to lie within `available`, which is at least as large.
QRect Inside(QRect rect, const QRect& available) {
    rect.moveLeft(std::clamp(rect.left(), available.left(), available.right() - rect.width() + 1));
    rect.moveTop(std::clamp(rect.top(), available.top(), available.bottom() - rect.height() + 1));
    return rect;
}

// The part of the screen beyond the anchor's edge on that side.
QRect RoomOn(Side side, const QRect& anchor, const QRect& available) {
    QRect room = available;
    switch (side) {
    case Side::Right:
        room.setLeft(anchor.right() + 1);
        break;
    case Side::Left:
        room.setRight(anchor.left() - 1);
        break;
    case Side::Below:
        room.setTop(anchor.bottom() + 1);
        break;
    }
    return room;
}

// Against the anchor's edge on that side, level with its top (beside) or its left (below).
QRect AtSide(Side side, QSize size, const QRect& anchor, const QRect& available) {
    QRect rect({}, size);
    switch (side) {
    case Side::Right:
        rect.moveTopLeft({anchor.right() + 1, anchor.top()});
        break;
    case Side::Left:
        rect.moveTopRight({anchor.left() - 1, anchor.top()});
        break;
    case Side::Below:
        rect.moveTopLeft({anchor.left(), anchor.bottom() + 1});
        break;
    }
    return Inside(rect, available);
}

bool Holds(const QRect& room, QSize size) {
    return room.width() >= size.width() && room.height() >= size.height();
}

int Area(const QRect& rect) { return rect.isEmpty() ? 0 : rect.width() * rect.height(); }

QMargins FrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}
} // namespace

QRect PlaceBeside(QSize wanted, QSize least, const QRect& anchor, const QRect& available) {
    const QSize size = wanted.boundedTo(available.size());
    for (const Side side : kSides) {
        if (Holds(RoomOn(side, anchor, available), size)) {
            return AtSide(side, size, anchor, available);
        }
    }
    const QSize smallest = least.boundedTo(size);
    QRect widest;
    Side widestSide = Side::Right;
    for (const Side side : kSides) {
        const QRect room = RoomOn(side, anchor, available);
        if (Holds(room, smallest) && Area(room) > Area(widest)) {
            widest = room;
            widestSide = side;
        }
    }
    if (!widest.isEmpty()) {
        return AtSide(widestSide, size.boundedTo(widest.size()), anchor, available);
    }
    QRect over = AtSide(Side::Right, size, anchor, available);
    for (const Side side : kSides) {
        const QRect candidate = AtSide(side, size, anchor, available);
        if (Area(candidate & anchor) < Area(over & anchor)) {
            over = candidate;
        }
    }
    return over;
}

namespace {
void PlaceFramed(QWidget& window, const QWidget& anchor, QSize least) {
    const QMargins frame = FrameMargins(anchor);
    const QRect placed = PlaceBeside(window.size().grownBy(frame), least.grownBy(frame),
                                     anchor.frameGeometry(), anchor.screen()->availableGeometry());
    window.setGeometry(placed.marginsRemoved(frame));
}
} // namespace

void PlaceBeside(QWidget& window, const QWidget& anchor) {
    PlaceFramed(window, anchor, window.minimumSize().expandedTo(window.minimumSizeHint()));
}

void PlaceWholeBeside(QWidget& window, const QWidget& anchor) {
    PlaceFramed(window, anchor, window.size());
}

// It grows right and down from where it is, and moves left or up only as far as it has to.
void ResizeOnScreen(QWidget& window, QSize size) {
    const QMargins frame = FrameMargins(window);
    const QRect available = window.screen()->availableGeometry();
    const QRect framed(window.frameGeometry().topLeft(),
                       size.grownBy(frame).boundedTo(available.size()));
    window.setGeometry(Inside(framed, available).marginsRemoved(frame));
}

QSize WholeContentsSize(const QWidget& window, const QScrollArea& scroll, int width) {
    const QLayout* contents = scroll.widget()->layout();
    const int wide = std::max(width, contents->totalMinimumSize().width());
    // A scroll area gives contents that wrap the height they prefer at its width.
    const int high =
        std::max({contents->totalMinimumHeightForWidth(wide), contents->totalMinimumSize().height(),
                  contents->hasHeightForWidth() ? contents->totalHeightForWidth(wide) : 0});
    const int frame = 2 * scroll.frameWidth();
    return QSize(wide + frame, high + frame).grownBy(window.layout()->contentsMargins());
}

void GrowToShow(QWidget& window, const QScrollArea& scroll, QSize wanted) {
    if (wanted.width() > window.width() || wanted.height() > window.height()) {
        ResizeOnScreen(window, wanted.expandedTo(window.size()));
    }
    if (window.height() < wanted.height()) {
        const int bar = scroll.verticalScrollBar()->sizeHint().width();
        ResizeOnScreen(window, (wanted + QSize(bar, 0)).expandedTo(window.size()));
    }
}
