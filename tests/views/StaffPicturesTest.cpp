// The staff holds only the staves it shows; one made later, when the
// instrument or a flash first asks for it, is the picture it would have
// been had it been made at the start.
#include "model/InstrumentPresets.h"
#include "model/StaffGeometry.h"
#include "views/ArtLoader.h"
#include "views/PictureList.h"
#include "views/StaffView.h"

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// Inside the frame drawn along the edges the panel shows.
QImage inside(const QImage& picture) {
    return picture.copy(1, 1, StaffView::Width - 2, StaffView::Height - 2);
}

// The art as the staff shows it inside its frame: dark on white, or turned.
QImage artInside(int picture, bool white) {
    QImage art = loadArtImage(QStringLiteral(":/art/staff/%1.png").arg(picture), 1)
                     .convertToFormat(QImage::Format_ARGB32);
    if (!white)
        art.invertPixels(QImage::InvertRgb);
    return inside(art);
}

TEST(StaffPicturesTest, StavesNotShownAreMadeWhenFirstShown) {
    const struct {
        const char* preset;
        StaffLayout layout;
    } cases[] = {{"bass4", StaffLayout::Bass}, {"guitar7", StaffLayout::LowTreble}};
    for (const auto& c : cases)
        for (const bool white : {false, true}) {
            SCOPED_TRACE(c.preset);
            SCOPED_TRACE(white);
            StaffView staff;
            const PictureList& list = staff.pictures();
            const int shown = StaffView::staffPictureOf(c.layout);
            const int columns = StaffView::revealLedgerPictureOf(c.layout);
            const int empty = StaffView::emptyStaffPictureOf(c.layout);
            EXPECT_FALSE(list.isPending(StaffView::StaffPicture));
            EXPECT_TRUE(list.isPending(shown));
            EXPECT_TRUE(list.isPending(columns));
            EXPECT_TRUE(list.isPending(StaffView::EmptyStaffPicture));
            EXPECT_EQ(list.size(shown), list.size(StaffView::StaffPicture));

            staff.setWhite(white);
            staff.setInstrument(makeInstrument({c.preset, {}, 0, 0}));
            ASSERT_FALSE(list.isPending(shown));
            EXPECT_EQ(inside(list.picture(shown)), artInside(shown, white));
            EXPECT_EQ(list.pixel(shown, 0, 40) & 0xFFFFFFu, StaffView::FrameColour & 0xFFFFFFu);
            // The reveal's ledger columns are cut from the staff shown.
            const QRect cut(StaffGeometry::LedgerLeft, 0, list.size(columns).width(),
                            list.size(columns).height());
            EXPECT_EQ(list.picture(columns), list.picture(shown).copy(cut));
            EXPECT_TRUE(list.isPending(empty));

            staff.startFlash();
            ASSERT_FALSE(list.isPending(empty));
            EXPECT_EQ(inside(list.picture(empty)), artInside(empty, white));

            // Made black and turned white later, or made white: the same.
            StaffView later;
            later.setInstrument(makeInstrument({c.preset, {}, 0, 0}));
            later.startFlash();
            later.setWhite(white);
            for (const int picture : {shown, columns, empty})
                EXPECT_EQ(later.pictures().picture(picture), list.picture(picture)) << picture;
        }
}

} // namespace
