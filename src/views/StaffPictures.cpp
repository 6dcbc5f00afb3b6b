/*
 * Fills a PictureList with the staff view's pictures, whose place in the list is their index: the
 * artwork first, then a ledger-column cut for each layout, then the tinted glyphs. load reads the
 * staff of the chosen layout and leaves the other staves pending; showLayout and showEmptyStaff
 * fill those through fillStaff when they are wanted. setDetail and setEmptyStaffDetail put sharper
 * copies under the same indexes. Inverting changes the frame's pixels too, so the frame is drawn
 * after it.
 */
#include "views/StaffPictures.h"

#include "model/StaffGeometry.h"
#include "views/ArtLoader.h"
#include "views/PictureList.h"
#include "views/StaffView.h"

namespace kelvaro {

namespace {

// What a picture must measure and whether it is masked; the substitute for a masked picture is
// fully transparent, for the others solid white.
struct PictureSpec {
    QSize size;
    bool masked;
};

// The sizes the layers are laid out for; the artwork is drawn by tools/art
// and compiled into the program as ":/art/staff/N.png".
const PictureSpec PictureSpecs[StaffView::ArtPictureCount] = {
    {{287, 206}, false}, {{StaffGeometry::HeadWidth, StaffGeometry::HeadHeight}, true},
    {{34, 100}, false},  {{14, 30}, true},
    {{14, 28}, true},    {{10, 10}, true},
    {{14, 14}, true},    {{14, 14}, true},
    {{14, 14}, true},    {{14, 14}, true},
    {{14, 14}, true},    {{14, 14}, true},
    {{287, 206}, false}, {{287, 206}, false},
    {{287, 206}, false}, {{287, 206}, false},
    {{287, 206}, false}, {{36, 14}, true},
    {{14, 14}, true},    {{14, 14}, true},
};

// The order counts: load adds the tinted copies in it and setDetail numbers them by it, so the
// flat, third here, has its copy at FirstTintedPicture + 2.
constexpr int Glyphs[] = {StaffView::HeadPicture, StaffView::SharpPicture, StaffView::FlatPicture,
                          StaffView::DoubleSharpPicture, StaffView::OttavaPicture};

// load adds the ledger cuts in this order, which has to agree with the indexes
// revealLedgerPictureOf gives.
constexpr StaffLayout Layouts[] = {StaffLayout::Treble, StaffLayout::LowTreble, StaffLayout::Bass};

QString artPath(int picture) {
    return QStringLiteral(":/art/staff/%1.png").arg(picture);
}

// The glyph's shape in the reveal colour; its opacity keeps the edges soft.
QImage tinted(const QImage& glyph) {
    // setDetail passes a null image for a glyph that has no sharp copy; it comes back null.
    if (glyph.isNull())
        return {};
    // This format stores one QRgb per pixel with colour not multiplied by alpha, so a row can be
    // read as QRgb and its colour replaced while the alpha stays.
    QImage picture = glyph.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            row[x] = qRgba(qRed(StaffView::RevealColour), qGreen(StaffView::RevealColour),
                           qBlue(StaffView::RevealColour), qAlpha(row[x]));
    }
    return picture;
}

// Whether a picture is a staff not shown but by a flash or another layout.
bool staffNotShown(int picture, StaffLayout layout) {
    // With Bass as the layout this holds for the empty staves of all layouts and for the two
    // treble staves, but not for the bass staff or a glyph.
    for (const StaffLayout other : Layouts)
        if (picture == StaffView::emptyStaffPictureOf(other) ||
            (other != layout && picture == StaffView::staffPictureOf(other)))
            return true;
    return false;
}

} // namespace

// The reveal pictures are made before the pictures are turned black, so the
// ledger columns turn with the staff; the tinted glyphs keep their colour on
// either staff.
void StaffPictures::load(PictureList& list, StaffLayout layout) {
    for (int i = 0; i < StaffView::ArtPictureCount; ++i) {
        if (staffNotShown(i, layout)) {
            // A pending entry takes up its index, so the pictures after it keep their numbers.
            list.addPending(PictureSpecs[i].size, PictureSpecs[i].masked);
            continue;
        }
        list.add(artPicture(i), PictureSpecs[i].masked);
    }
    for (const StaffLayout each : Layouts) {
        const int staff = StaffView::staffPictureOf(each);
        // The cut is made from the staff's pixels, so it has to wait whenever the staff does.
        if (list.isPending(staff))
            list.addPending(ledgerColumns(list).size(), false);
        else
            list.add(list.picture(staff).copy(ledgerColumns(list)), false);
    }
    for (const int glyph : Glyphs)
        list.add(tinted(list.picture(glyph)), true);
}

QImage StaffPictures::artPicture(int picture) {
    QImage art = loadArtImage(artPath(picture), 1);
    // A null image measures 0 by 0, so this test catches an absent picture as well as one of the
    // wrong size.
    if (art.size() != PictureSpecs[picture].size) {
        // Without the artwork the view still works on white pictures of
        // the sizes it is laid out for.
        art = QImage(PictureSpecs[picture].size, QImage::Format_ARGB32);
        art.fill(PictureSpecs[picture].masked ? qRgba(255, 255, 255, 0) : qRgb(255, 255, 255));
    }
    return art;
}

// Made as load and invert would have made them at the start: the staff
// cut for its ledger columns while dark on white, then turned and framed.
void StaffPictures::fillStaff(PictureList& list, int picture, bool white, int columnsPicture) {
    // A staff is filled once; going on for one already filled would invert it a second time.
    if (!list.isPending(picture))
        return;
    list.fill(picture, artPicture(picture));
    // Cut before the loop below inverts both: a cut taken from the inverted staff would be
    // inverted again, back to dark on white.
    if (columnsPicture >= 0 && list.isPending(columnsPicture))
        list.fill(columnsPicture, list.picture(picture).copy(ledgerColumns(list)));
    // A columnsPicture of -1 means there is no ledger cut to make, as for an empty staff.
    for (const int each : {picture, columnsPicture}) {
        if (each < 0)
            continue;
        if (!white)
            list.invertColours(each);
    }
    drawFrameOf(list, picture);
    if (columnsPicture >= 0)
        drawLedgerFrame(list, columnsPicture);
}

void StaffPictures::showLayout(PictureList& list, StaffLayout layout, bool white) {
    fillStaff(list, StaffView::staffPictureOf(layout), white,
              StaffView::revealLedgerPictureOf(layout));
}

void StaffPictures::showEmptyStaff(PictureList& list, StaffLayout layout, bool white) {
    fillStaff(list, StaffView::emptyStaffPictureOf(layout), white, -1);
}

QRect StaffPictures::ledgerColumns(const PictureList& list) {
    // Both edge columns belong to the cut, hence the + 1: edges at 40 and 69 would give a width of
    // 30.
    return {StaffGeometry::LedgerLeft, 0,
            StaffGeometry::LedgerRight - StaffGeometry::LedgerLeft + 1,
            list.size(StaffView::StaffPicture).height()};
}

void StaffPictures::setDetail(PictureList& list, int detail, bool white, StaffLayout layout) {
    for (int i = 0; i < StaffView::ArtPictureCount; ++i) {
        QImage sharp;
        if (detail > 1 && !staffNotShown(i, layout))
            sharp = sharpArt(i, detail, white);
        // A copy of the wrong size (artwork missing) is left out.
        list.setSharpPicture(i, sharp);
    }
    const QRect columns = ledgerColumns(list);
    for (const StaffLayout layout : Layouts) {
        const QImage& staff = list.sharpPicture(StaffView::staffPictureOf(layout));
        const int scale = list.sharpDetail(StaffView::staffPictureOf(layout));
        // The cut is measured in sharp pixels: at detail 2, columns starting at 40 and 30 wide are
        // taken from 80, 60 wide. sharpArt has already inverted the staff where needed, so the cut
        // is not inverted again.
        list.setSharpPicture(
            StaffView::revealLedgerPictureOf(layout),
            staff.isNull() ? QImage()
                           : staff.copy(QRect(columns.topLeft() * scale, columns.size() * scale)));
    }
    int tintedPicture = StaffView::FirstTintedPicture;
    // tinted keeps only the alpha of the glyph, so it does not matter whether sharpArt inverted
    // its colours.
    for (const int glyph : Glyphs)
        list.setSharpPicture(tintedPicture++, tinted(list.sharpPicture(glyph)));
    // Comes last, since the copies just set were made without a frame.
    drawFrame(list);
}

void StaffPictures::setEmptyStaffDetail(PictureList& list, int detail, bool white,
                                        StaffLayout layout) {
    const int picture = StaffView::emptyStaffPictureOf(layout);
    // setDetail leaves the empty staves out, so their sharp copy is loaded here on demand; one
    // already at this detail is kept.
    if (detail <= 1 || list.sharpDetail(picture) == detail)
        return;
    list.setSharpPicture(picture, sharpArt(picture, detail, white));
    drawFrameOf(list, picture);
}

QImage StaffPictures::sharpArt(int picture, int detail, bool white) {
    QImage sharp = loadArtImage(artPath(picture), detail).convertToFormat(QImage::Format_ARGB32);
    // InvertRgb leaves the alpha alone, so a masked glyph keeps its shape.
    if (!white)
        sharp.invertPixels(QImage::InvertRgb);
    return sharp;
}

void StaffPictures::invert(PictureList& list) {
    // Stops before the tinted glyphs but takes in the ledger cuts. Frames already drawn are
    // inverted as well, so drawFrame has to follow.
    for (int i = 0; i < StaffView::FirstTintedPicture; ++i)
        list.invertColours(i);
}

void StaffPictures::drawFrame(PictureList& list) {
    for (const StaffLayout layout : Layouts) {
        drawFrameOf(list, StaffView::staffPictureOf(layout));
        drawFrameOf(list, StaffView::emptyStaffPictureOf(layout));
        drawLedgerFrame(list, StaffView::revealLedgerPictureOf(layout));
    }
}

void StaffPictures::drawLedgerFrame(PictureList& list, int columns) {
    constexpr QRgb Frame = StaffView::FrameColour;
    constexpr int Bottom = StaffView::Height - 1;
    // A cut has the staff's full height and so carries a piece of the frame's top and bottom rows;
    // it gets no side edges.
    for (int x = 0; x < list.size(columns).width(); ++x) {
        list.setPixel(columns, x, 0, Frame);
        list.setPixel(columns, x, Bottom, Frame);
    }
}

void StaffPictures::drawFrameOf(PictureList& list, int picture) {
    constexpr QRgb Frame = StaffView::FrameColour;
    constexpr int Bottom = StaffView::Height - 1;
    constexpr int Right = StaffView::Width - 1;
    // The loops run over the picture's own size while Bottom and Right come from the view's, so
    // the picture has to measure the same as the view.
    const QSize size = list.size(picture);
    for (int x = 0; x < size.width(); ++x) {
        list.setPixel(picture, x, 0, Frame);
        list.setPixel(picture, x, Bottom, Frame);
    }
    for (int y = 0; y < size.height(); ++y) {
        list.setPixel(picture, 0, y, Frame);
        list.setPixel(picture, Right, y, Frame);
    }
}

} // namespace kelvaro
