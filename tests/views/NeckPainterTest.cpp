// A drawn neck is painted in stripes shared out to threads: the picture
// must not depend on how it was shared out.
#include "views/NeckPainter.h"
#include "model/FretboardGeometry.h"
#include "model/InstrumentPresets.h"
#include "views/NeckLook.h"

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

TEST(NeckPainter, ThreadsPaintTheSamePixelsAsOne) {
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
        ASSERT_EQ(one.size(), (c.size * c.ratio).toSize());
        EXPECT_EQ(one.devicePixelRatio(), c.ratio);
        for (const int helpers : {1, 3, 7}) {
            const QImage shared = NeckPainter::paint(geometry.neck(), look, c.ratio, helpers);
            ASSERT_EQ(shared.size(), one.size());
            int differing = 0;
            for (int y = 0; y < one.height(); ++y)
                for (int x = 0; x < one.width(); ++x)
                    differing += one.pixel(x, y) != shared.pixel(x, y);
            EXPECT_EQ(differing, 0) << helpers << " helpers";
        }
    }
}

} // namespace
