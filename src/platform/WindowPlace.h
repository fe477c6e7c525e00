#pragma once

#include <QRect>
#include <QSize>

class QScrollArea;
class QWidget;

// Where a second window opens beside the one it belongs to, wholly on that one's screen: a
// window whose bottom or right edge lies off the screen cannot be moved or resized there.

// The frame of a window `wanted` large (frame included) beside `anchor`'s frame within
// `available`: right of it, else left, else below it, whole where a side has room for it, else
// shrunk to the widest side that holds its `least` size; else over it, covering it as little as
// the screen allows. Never larger than `available`.
QRect PlaceBeside(QSize wanted, QSize least, const QRect& anchor, const QRect& available);

// Shows `window` there beside `anchor`, at its present size or less; not yet framed, it is taken
// to get the anchor's frame.
void PlaceBeside(QWidget& window, const QWidget& anchor);
// The same at its present size, beside `anchor` only where a side holds it whole, else over it:
// a window whose contents would scroll beside it and not over it.
void PlaceWholeBeside(QWidget& window, const QWidget& anchor);

// Resizes `window` to `size` (its client area) as far as its screen allows, moving it back
// onto the screen where the new size would reach past an edge.
void ResizeOnScreen(QWidget& window, QSize size);

// The client size of `window` that shows `scroll`'s contents whole, at least `width` wide: what
// its layout needs at that width (where it wraps, what it prefers), with the scroll area's frame
// and the window's margins.
QSize WholeContentsSize(const QWidget& window, const QScrollArea& scroll, int width);

// Grows `window` to `wanted` as far as its screen allows; where the screen is too low for it,
// wider by the vertical scroll bar its contents then scroll beside.
void GrowToShow(QWidget& window, const QScrollArea& scroll, QSize wanted);
