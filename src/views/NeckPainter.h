#pragma once

#include "model/NeckLayout.h"
#include "views/NeckLook.h"

#include <QImage>
#include <QRectF>
#include <QSize>

class QPainter;

namespace kelvaro {

// Paints a neck drawn by code from its layout: the body beyond the
// fingerboard, the wood with its grain, nickel frets, the bone nut, the
// inlays and the strings by gauge, wound ones with their winding. Painting
// takes a while at large sizes, so the view keeps the result and only
// copies it; everything here is a pure function of layout and look.
class NeckPainter {
public:
    // The neck at the layout's size times ratio device pixels, right-handed.
    static QImage paint(const NeckLayout& layout, const NeckLook& look, qreal ratio);
    // The same, shared out in stripes to so many threads besides the
    // calling one; with none, painted in one piece.
    static QImage paint(const NeckLayout& layout, const NeckLook& look, qreal ratio, int helpers);

    // A capo's rubber-padded bar with its metal clamp, over bar (in the
    // painter's pixels); the clamp's screw lies on the body's side, towards
    // the right unless mirrored.
    static void paintCapo(QPainter& p, const QRectF& bar, bool mirrored);

    // A short piece of the look's fingerboard for the title bar's switch.
    static QImage swatch(const NeckLook& look, QSize size, qreal ratio);
};

} // namespace kelvaro
