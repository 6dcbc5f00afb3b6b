// A drawn neck is painted in stripes shared out to threads: the picture
// must not depend on how it was shared out.
#include "views/NeckPainter.h"
#include "model/FretboardGeometry.h"
#include "model/InstrumentPresets.h"
#include "views/NeckLook.h"

#include <QSemaphore>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace kelvaro;

namespace {

int worstLevel(const QImage& one, const QImage& other) {
    int worst = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y), b = other.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    return worst;
}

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
            const int worst = worstLevel(one, shared);
            EXPECT_LE(worst, 6) << helpers << " helpers";
        }
    }
}

// The stripes go to the application's thread pool while the calling thread
// waits. Painted on a thread of the pool where it has no other, the neck is
// painted all the same, on that thread, rather than waiting for stripes no
// thread is left to take.
TEST(NeckPainter, PaintsOnThePoolsLastThread) {
    FretboardGeometry geometry(classicalSkin(), makeInstrument({"ukulele", {}, 0, 0}));
    geometry.setSize(800, 500);
    const NeckLook look = neckLook(geometry.instrument().family, classicalSkin());
    const QImage one = NeckPainter::paint(geometry.neck(), look, 1.0, 0);
    QThreadPool* const pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    struct Run {
        QImage picture;
        QSemaphore done;
    };
    // Shared with the task, which would outlive a failing test.
    const auto run = std::make_shared<Run>();
    pool->start([run, neck = geometry.neck(), look] {
        run->picture = NeckPainter::paint(neck, look, 1.0, 7);
        run->done.release();
    });
    const bool inTime = run->done.tryAcquire(1, 60'000);
    pool->setMaxThreadCount(threads);
    ASSERT_TRUE(inTime) << "the neck waited for threads the pool does not have";
    ASSERT_EQ(run->picture.size(), one.size());
    EXPECT_LE(worstLevel(one, run->picture), 6);
}

} // namespace
