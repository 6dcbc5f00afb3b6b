// The fretboard pictures and their rectangle tables come from one layout in
// tools/art: the checked-in tables are exactly what the layout writes, and
// in the drawn pictures every rectangle covers a string between two wires.
#include "ArtSet.h"
#include "FretboardLayout.h"
#include "model/FretboardGeometry.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>

using namespace kelvaro;
using art::FretboardLayout;

namespace {

bool metal(QRgb c) {
    const int hi = std::max({qRed(c), qGreen(c), qBlue(c)});
    const int lo = std::min({qRed(c), qGreen(c), qBlue(c)});
    return hi - lo < 45 && hi > 125;
}

// A skin's table is the text of data/<keyword>_rects.txt, built in.
TEST(FretboardArtTest, CheckedInTablesAreWhatTheLayoutWrites) {
    for (const Skin* skin : {&classicalSkin(), &electricSkin()}) {
        SCOPED_TRACE(skin->keyword);
        const FretboardLayout* layout = FretboardLayout::forSkin(*skin);
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->lastFret(), skin->lastFret);
        EXPECT_TRUE(layout->problems().empty());
        EXPECT_EQ(std::string(skin->rectTable), layout->tableText())
            << "run `cmake --build <build> --target fret_rects` after changing the layout";
    }
}

TEST(FretboardArtTest, PicturesAreNamedBySkinAndAgreeWithTheirTables) {
    for (const Skin* skin : {&classicalSkin(), &electricSkin()}) {
        SCOPED_TRACE(skin->keyword);
        // The picture as the program loads it, under the skin's name.
        const QString name = art::skinArtName(*skin, "fretboard/", ".jpg");
        const QImage picture(QStringLiteral(":/art/") + name);
        ASSERT_EQ(picture.size(), QSize(800, 500) * FretboardLayout::PictureScale)
            << name.toStdString();
        const double scale = FretboardLayout::PictureScale;
        FretboardGeometry g(*skin);
        g.setSize(800, 500);
        for (int s = 1; s <= 6; ++s)
            for (int fret = 0; fret <= skin->lastFret; ++fret) {
                SCOPED_TRACE(testing::Message() << "string " << s << " fret " << fret);
                const FretRect r = g.rect({s, fret});
                const int x = int((r.left + r.right + 1) / 2.0 * scale);
                bool string = false;
                for (int y = int(r.top * scale); y < int((r.bottom + 1) * scale) && !string; ++y)
                    string = metal(picture.pixel(x, y)) && metal(picture.pixel(x + 10, y));
                EXPECT_TRUE(string) << "no string crosses the rectangle";
                if (fret == 0)
                    continue;
                const FretRect before = g.rect({s, fret - 1});
                bool wire = false;
                const int y = int(r.top * scale) + 3;
                for (int wx = int((before.right + 1) * scale); wx < int(r.left * scale) && !wire;
                     ++wx)
                    wire = metal(picture.pixel(wx, y)) && metal(picture.pixel(wx, y + 4));
                EXPECT_TRUE(wire) << "no fret wire or nut before the rectangle";
                EXPECT_FALSE(metal(picture.pixel(x, int(r.top * scale) + 2))) << "wood inside";
            }
    }
}

} // namespace
