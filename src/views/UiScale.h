#pragma once

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

namespace kelvaro {

// The one mapping between the 800 x 500 design space, in which every panel's
// place and every picture's table is written, and the pixels of a client
// area of any size. Painting and hit testing both go through it, so a click
// lands on what the pixel under it shows.
namespace UiScale {

// The factor for a client area: the whole design fits in both directions,
// so no panel leaves the window however narrow or flat it is. At the
// design's 8:5 (1280 x 800, 1920 x 1200) this is the fretboard's own scale,
// and the panels keep their places over its picture. Never below 1: the
// window is never smaller than its design size.
double ofClient(QSize client);

// A length, a place or a rectangle in client pixels; a rectangle's edges are
// rounded each on its own, so neighbours stay neighbours.
int length(int design, double scale);
QPoint point(QPoint design, double scale);
QSize size(QSize design, double scale);
QRect rect(const QRect& design, double scale);

// The design pixel under a client pixel, judged by its centre.
QPoint toDesign(QPoint pixel, double scale);

// A picture of `design` size, drawn at any detail (1x, 2x or 3x of it),
// for a screen of device pixel ratio `ratio` at `scale`: smooth-scaled to
// the device pixels it covers, with that screen's ratio.
QImage scaledPicture(const QImage& picture, QSize design, double scale, qreal ratio);

// The detail of picture (1, 2 or 3 times the design size) that has the
// pixels for a panel at `scale` on a screen of `ratio`; see artDetailFor.
int detailFor(double scale, qreal ratio);

} // namespace UiScale

} // namespace kelvaro
