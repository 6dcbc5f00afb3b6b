#include "views/StaffPictures.h"

#include "model/StaffGeometry.h"
#include "views/ArtLoader.h"
#include "views/PictureList.h"
#include "views/StaffView.h"

namespace kelvaro {

namespace {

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
    {{287, 206}, false},
};

constexpr int Glyphs[] = {StaffView::HeadPicture, StaffView::SharpPicture, StaffView::FlatPicture,
                          StaffView::DoubleSharpPicture};

QString artPath(int picture) {
    return QStringLiteral(":/art/staff/%1.png").arg(picture);
}

// The glyph's shape in the reveal colour; its opacity keeps the edges soft.
QImage tinted(const QImage& glyph) {
    if (glyph.isNull())
        return {};
    QImage picture = glyph.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            row[x] = qRgba(qRed(StaffView::RevealColour), qGreen(StaffView::RevealColour),
                           qBlue(StaffView::RevealColour), qAlpha(row[x]));
    }
    return picture;
}

} // namespace

// The reveal pictures are made before the pictures are turned black, so the
// ledger columns turn with the staff; the tinted glyphs keep their colour on
// either staff.
void StaffPictures::load(PictureList& list) {
    for (int i = 0; i < StaffView::ArtPictureCount; ++i) {
        QImage picture = loadArtImage(artPath(i), 1);
        if (picture.size() != PictureSpecs[i].size) {
            // Without the artwork the view still works on white pictures of
            // the sizes it is laid out for.
            picture = QImage(PictureSpecs[i].size, QImage::Format_ARGB32);
            picture.fill(PictureSpecs[i].masked ? qRgba(255, 255, 255, 0) : qRgb(255, 255, 255));
        }
        list.add(picture, PictureSpecs[i].masked);
    }
    list.add(list.picture(StaffView::StaffPicture).copy(ledgerColumns(list)), false);
    for (const int glyph : Glyphs)
        list.add(tinted(list.picture(glyph)), true);
}

QRect StaffPictures::ledgerColumns(const PictureList& list) {
    return {StaffGeometry::LedgerLeft, 0,
            StaffGeometry::LedgerRight - StaffGeometry::LedgerLeft + 1,
            list.size(StaffView::StaffPicture).height()};
}

void StaffPictures::setDetail(PictureList& list, int detail, bool white) {
    for (int i = 0; i < StaffView::ArtPictureCount; ++i) {
        QImage sharp;
        if (detail > 1) {
            sharp = loadArtImage(artPath(i), detail).convertToFormat(QImage::Format_ARGB32);
            if (!white)
                sharp.invertPixels(QImage::InvertRgb);
        }
        // A copy of the wrong size (artwork missing) is left out.
        list.setSharpPicture(i, sharp);
    }
    const QImage& staff = list.sharpPicture(StaffView::StaffPicture);
    const int scale = list.sharpDetail(StaffView::StaffPicture);
    const QRect columns = ledgerColumns(list);
    list.setSharpPicture(
        StaffView::RevealLedgerPicture,
        staff.isNull() ? QImage()
                       : staff.copy(QRect(columns.topLeft() * scale, columns.size() * scale)));
    int tintedPicture = StaffView::FirstTintedPicture;
    for (const int glyph : Glyphs)
        list.setSharpPicture(tintedPicture++, tinted(list.sharpPicture(glyph)));
    drawFrame(list);
}

void StaffPictures::invert(PictureList& list) {
    for (int i = 0; i < StaffView::FirstTintedPicture; ++i)
        list.invertColours(i);
}

void StaffPictures::drawFrame(PictureList& list) {
    constexpr QRgb Frame = StaffView::FrameColour;
    constexpr int Bottom = StaffView::Height - 1;
    constexpr int Right = StaffView::Width - 1;
    for (const int picture : {int(StaffView::StaffPicture), int(StaffView::EmptyStaffPicture)}) {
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
    for (int x = 0; x < list.size(StaffView::RevealLedgerPicture).width(); ++x) {
        list.setPixel(StaffView::RevealLedgerPicture, x, 0, Frame);
        list.setPixel(StaffView::RevealLedgerPicture, x, Bottom, Frame);
    }
}

} // namespace kelvaro
