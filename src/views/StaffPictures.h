#pragma once

#include "model/StaffGeometry.h"

#include <QImage>
#include <QRect>

namespace kelvaro {

class PictureList;

// Makes the staff view's pictures in its PictureList, in the order of
// StaffView::Picture: the artwork as drawn (dark on white), then the reveal
// pictures cut and tinted from it. Each picture may have a sharp copy at the
// detail the screen and the scale have the pixels for, made as the 1x
// pictures were, so that both always show the same staff. The view lays the
// pictures out; making them lives here.
class StaffPictures {
public:
    // The 1x artwork and the reveal pictures made from it. The staves the
    // layout does not show (the other layouts', the empty ones a flash
    // shows) are held as places until shown: each is some 240 KB.
    static void load(PictureList& list, StaffLayout layout);
    // Makes the layout's staff and its ledger columns, if still pending, as
    // load, invert and drawFrame would have made them.
    static void showLayout(PictureList& list, StaffLayout layout, bool white);
    // The same for the layout's empty staff.
    static void showEmptyStaff(PictureList& list, StaffLayout layout, bool white);
    // Every picture's sharp copy at detail (none at 1): turned black unless
    // the staff is white, the reveal pictures cut and tinted from it, the
    // frame drawn in. Of the staves only the layout's staff has one: the
    // others are not shown, and at 3x each would hold 2 MB; its empty staff
    // is shown only by a flash (see setEmptyStaffDetail).
    static void setDetail(PictureList& list, int detail, bool white, StaffLayout layout);
    // The layout's empty staff's sharp copy at detail, framed, unless it
    // has it already.
    static void setEmptyStaffDetail(PictureList& list, int detail, bool white, StaffLayout layout);
    // Turns the staff from dark on white to light on black or back; the
    // tinted glyphs keep their colour.
    static void invert(PictureList& list);
    // A 1-pixel frame along the edges the panel shows, in every staff
    // picture and the cut ledger columns.
    static void drawFrame(PictureList& list);

private:
    static QImage sharpArt(int picture, int detail, bool white);
    static QImage artPicture(int picture);
    static void fillStaff(PictureList& list, int picture, bool white, int columnsPicture);
    static void drawLedgerFrame(PictureList& list, int columns);
    static QRect ledgerColumns(const PictureList& list);
    static void drawFrameOf(PictureList& list, int picture);
};

} // namespace kelvaro
