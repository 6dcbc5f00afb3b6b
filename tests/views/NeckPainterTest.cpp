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
#include <thread>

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
// waits: with every thread of the pool busy, the neck is painted all the
// same, without waiting for the pool to come free.
TEST(NeckPainter, PaintsWhereThePoolCannotHelp) {
    FretboardGeometry geometry(classicalSkin(), makeInstrument({"ukulele", {}, 0, 0}));
    geometry.setSize(800, 500);
    const NeckLook look = neckLook(geometry.instrument().family, classicalSkin());
    const QImage one = NeckPainter::paint(geometry.neck(), look, 1.0, 0);
    QThreadPool* const pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();

    // Its one thread held until the neck is painted.
    pool->setMaxThreadCount(1);
    QSemaphore held, letGo;
    pool->start([&] {
        held.release();
        letGo.acquire();
    });
    held.acquire();
    QImage whileBusy;
    QSemaphore done;
    std::thread painter([&] {
        whileBusy = NeckPainter::paint(geometry.neck(), look, 1.0, 7);
        done.release();
    });
    const bool inTime = done.tryAcquire(1, 60'000);
    letGo.release();
    painter.join();
    pool->waitForDone();
    pool->setMaxThreadCount(threads);
    EXPECT_TRUE(inTime) << "the neck waited for the busy pool";
    ASSERT_EQ(whileBusy.size(), one.size());
    EXPECT_LE(worstLevel(one, whileBusy), 6);
}

} // namespace
