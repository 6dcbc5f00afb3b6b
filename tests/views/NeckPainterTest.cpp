// A drawn neck is painted in stripes shared out to threads: the picture
// must not depend on how it was shared out.
#include "views/NeckPainter.h"
#include "model/FretboardGeometry.h"
#include "model/InstrumentPresets.h"
#include "views/NeckLook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace kelvaro;

namespace {

TEST(NeckPainter, StripesOnThreadsPaintWhatOnePainterDoes) {
    struct Case {
        const char* preset;
        QSize size;
        qreal ratio;
    };
    // The ukulele has a wooden body; a fractional ratio puts the stripes'
    // edges between logical pixels.
    const Case cases[] = {{"bass5", {800, 500}, 1.0},
                          {"ukulele", {800, 500}, 1.0},
                          {"guitar8", {1003, 611}, 1.5},
                          {"ukulele", {640, 400}, 2.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.preset << " " << c.size.width() << "x"
                                        << c.size.height() << " at " << c.ratio);
        FretboardGeometry geometry(electricSkin(), makeInstrument({c.preset, {}, 0, 0}));
        geometry.setSize(c.size.width(), c.size.height());
        const NeckLook look = neckLook(geometry.instrument().family, electricSkin());
        const QImage one = NeckPainter::paint(geometry.neck(), look, c.ratio, 0);
        ASSERT_EQ(one.size(), c.size * c.ratio);
        EXPECT_EQ(one.devicePixelRatio(), c.ratio);
        for (const int helpers : {1, 3, 7}) {
            const QImage shared = NeckPainter::paint(geometry.neck(), look, c.ratio, helpers);
            ASSERT_EQ(shared.size(), one.size());
            // The stripes' painters reach each pixel from another origin: a
            // gradient or a stretched wood may come out a few levels apart, a
            // difference nobody sees; a stripe out of place is far more.
            int worst = 0;
            for (int y = 0; y < one.height(); ++y)
                for (int x = 0; x < one.width(); ++x) {
                    const QRgb a = one.pixel(x, y), b = shared.pixel(x, y);
                    worst =
                        std::max({worst, std::abs(qRed(a) - qRed(b)),
                                  std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
                }
            EXPECT_LE(worst, 6) << helpers << " helpers";
        }
    }
}

} // namespace
