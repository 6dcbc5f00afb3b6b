// The fret numbers under the neck read wherever they fall: on the window's
// black, on a body's pale wood or its dark rim, on every neck and look.
#include "model/InstrumentPresets.h"
#include "model/SpellingTable.h"
#include "views/FretboardView.h"

#include "TextContrast.h"

#include <QHash>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace kelvaro;
using kelvaro::test::contrast;
using kelvaro::test::luminance;
using kelvaro::test::textContrast;

namespace {

QImage grabbed(FretboardView& view, bool numbers) {
    view.setFretNumbersVisible(numbers);
    return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// How a number reads: its fill, the light grey it drew its figure in (the
// colour most of its changed light grey pixels have: edges are blends),
// against the ground it leaves touching the fill, the pixels beside the
// fill that the number did not change. A figure ringed by its own halo
// leaves none; one drawn straight on the wood is measured against it.
struct Reading {
    bool drawn = false;
    double againstGround = 99; // the worst contrast of the fill with a bare pixel beside it
};

bool lightGrey(QRgb c) {
    const int hi = std::max({qRed(c), qGreen(c), qBlue(c)});
    const int lo = std::min({qRed(c), qGreen(c), qBlue(c)});
    return hi - lo <= 12 && luminance(QColor(c)) >= 0.3;
}

Reading readingOf(const QImage& bare, const QImage& shown, const QRect& area) {
    Reading reading;
    const QRect inside = area.intersected(shown.rect()).adjusted(1, 1, -1, -1);
    QHash<QRgb, int> greys;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (bare.pixel(x, y) != shown.pixel(x, y) && lightGrey(shown.pixel(x, y)))
                ++greys[shown.pixel(x, y)];
    if (greys.isEmpty())
        return reading;
    reading.drawn = true;
    QRgb fill = greys.constBegin().key();
    for (auto it = greys.constBegin(); it != greys.constEnd(); ++it)
        if (it.value() > greys.value(fill))
            fill = it.key();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (shown.pixel(x, y) != fill || bare.pixel(x, y) == fill)
                continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const QRgb beside = bare.pixel(x + dx, y + dy);
                    if (beside == shown.pixel(x + dx, y + dy))
                        reading.againstGround =
                            std::min(reading.againstGround, contrast(QColor(fill), QColor(beside)));
                }
        }
    return reading;
}

constexpr int InlaidFrets[] = {3, 5, 7, 9, 12, 15, 17, 19, 21, 24};

TEST(FretNumbers, EveryNumberReadsOnEveryNeckAndLook) {
    SpellingTable table;
    FretboardView view{table};
    for (const char* preset : {"guitar", "ukulele", "ukulele-low-g", "bass4", "bass6", "guitar8"})
        for (const Skin* skin : {&classicalSkin(), &electricSkin()})
            for (const QSize size : {QSize(800, 500), QSize(1920, 1200)}) {
                SCOPED_TRACE(testing::Message() << preset << " " << skin->keyword << " "
                                                << size.width() << "x" << size.height());
                const Instrument instrument = makeInstrument({preset, {}, 0, 0});
                table.setInstrument(instrument);
                view.setInstrument(instrument);
                view.setSkin(*skin);
                view.resize(size);
                const QImage bare = grabbed(view, false);
                const QImage shown = grabbed(view, true);
                const FretboardGeometry& geometry = view.fretboardGeometry();
                const double s = size.height() / 500.0;
                for (int fret = 1; fret <= geometry.lastFret(); ++fret) {
                    SCOPED_TRACE(testing::Message() << "fret " << fret);
                    const FretRect cell = geometry.rect({geometry.strings(), fret});
                    const QRect area(QPoint(cell.left - int(3 * s), cell.bottom + 2),
                                     QPoint(cell.right + int(3 * s), cell.bottom + int(20 * s)));
                    const Reading reading = readingOf(bare, shown, area);
                    // Where the frets close in, an unmarked fret may go without a
                    // number; an inlaid one always has its own.
                    const bool inlaid = std::find(std::begin(InlaidFrets), std::end(InlaidFrets),
                                                  fret) != std::end(InlaidFrets);
                    EXPECT_TRUE(reading.drawn || !inlaid);
                    if (!reading.drawn)
                        continue;
                    EXPECT_GE(reading.againstGround, 4.5);
                    EXPECT_GE(textContrast(shown, area), 4.5);
                }
            }
}

// Below a capo the frets are not played: no number, and no dot, is drawn
// for them.
TEST(FretNumbers, NoneBelowTheCapo) {
    SpellingTable table;
    FretboardView view{table};
    view.resize(800, 500);
    for (const char* preset : {"guitar", "bass4"}) {
        SCOPED_TRACE(preset);
        const Instrument instrument = makeInstrument({preset, {}, 0, 5});
        table.setInstrument(instrument);
        view.setInstrument(instrument);
        view.setSkin(classicalSkin());
        const QImage bare = grabbed(view, false);
        const QImage shown = grabbed(view, true);
        const FretboardGeometry& geometry = view.fretboardGeometry();
        // Everything the numbers change lies from the capo's fret on.
        const FretRect capoCell = geometry.rect({1, 5});
        for (int y = 0; y < bare.height(); ++y)
            for (int x = 0; x < capoCell.left - 4; ++x)
                ASSERT_EQ(bare.pixel(x, y), shown.pixel(x, y)) << x << "," << y;
        const FretRect low = geometry.rect({geometry.strings(), 5});
        EXPECT_TRUE(readingOf(bare, shown,
                              QRect(QPoint(low.left - 3, low.bottom + 2),
                                    QPoint(low.right + 3, low.bottom + 20)))
                        .drawn);
    }
}

// The regions of the paint events the view is sent, in turn.
class PaintLog : public QObject {
public:
    std::vector<QRegion> regions;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            regions.push_back(static_cast<QPaintEvent*>(event)->region());
        return QObject::eventFilter(watched, event);
    }
};

// Measuring the numbers reads the font configuration, which the first
// frame does without: the numbers come with a paint of their own on the
// event loop's next pass, and from then on every frame has them.
TEST(FretNumbers, TheFirstFrameGoesWithoutThemAndTheNextPassPaintsThem) {
    for (const char* preset : {"guitar", "bass5"}) {
        SCOPED_TRACE(preset);
        const Instrument instrument = makeInstrument({preset, {}, 0, 0});
        SpellingTable table;
        table.setInstrument(instrument);
        const auto made = [&](bool numbers) {
            auto view = std::make_unique<FretboardView>(table);
            view->setInstrument(instrument);
            view->resize(800, 500);
            view->setFretNumbersVisible(numbers);
            return view;
        };
        const QImage bare = grabbed(*made(false), false);
        const auto first = made(true);
        EXPECT_EQ(first->grab().toImage().convertToFormat(QImage::Format_RGB32), bare);

        const auto view = made(true);
        PaintLog log;
        view->installEventFilter(&log);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
        view->removeEventFilter(&log);
        ASSERT_GE(log.regions.size(), 2U);
        const QImage later = grabbed(*view, true);
        const FretboardGeometry& geometry = view->fretboardGeometry();
        for (const int fret : {3, 12}) {
            SCOPED_TRACE(testing::Message() << "fret " << fret);
            const FretRect cell = geometry.rect({geometry.strings(), fret});
            const QRect area(QPoint(cell.left - 3, cell.bottom + 2),
                             QPoint(cell.right + 3, cell.bottom + 20));
            EXPECT_TRUE(readingOf(bare, later, area).drawn);
            // Painted after the first frame, not left for whatever comes next.
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) {
                    if (bare.pixel(x, y) != later.pixel(x, y)) {
                        ASSERT_TRUE(log.regions.back().contains(QPoint(x, y))) << x << "," << y;
                    }
                }
        }
    }
}

} // namespace
