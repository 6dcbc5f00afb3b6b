// The marks drawn over the fretboard: where they land, what they leave
// alone, and what a hover repaints.
#include "model/SpellingTable.h"
#include "views/FretboardView.h"
#include "views/HeatmapPalette.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace kelvaro;

namespace {

// The smallest rectangle holding every pixel that differs, within part.
QRect changedArea(const QImage& before, const QImage& after, QRect part = {}) {
    if (part.isNull())
        part = before.rect();
    QRect area;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                area |= QRect(x, y, 1, 1);
    return area;
}

int distance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

QRect cellOf(const FretboardView& view, Position p) {
    const FretRect r = view.fretboardGeometry().rect(p);
    return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom));
}

// Collects the areas the view is asked to paint.
class PaintLog : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    QRegion region;
};

class FretboardOverlayTest : public ::testing::Test {
protected:
    void SetUp() override { view.resize(800, 500); }
    QImage shot() { return view.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    void hover(QPoint pos) {
        QMouseEvent move(QEvent::MouseMove, pos, view.mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &move);
    }

    SpellingTable table;
    FretboardView view{table};
};

struct Placement {
    const Skin* skin;
    bool leftHanded;
    Position position;
};

std::vector<Placement> placements() {
    std::vector<Placement> list;
    for (const Skin* skin : {&classicalSkin(), &electricSkin()})
        for (const bool left : {false, true})
            for (const Position p :
                 {Position{1, 0}, Position{6, 1}, Position{3, 12}, Position{2, skin->lastFret}})
                list.push_back({skin, left, p});
    return list;
}

std::string nameOf(const Placement& c) {
    return std::string(c.skin->keyword) + (c.leftHanded ? " left" : " right") + " string " +
           std::to_string(c.position.string) + " fret " + std::to_string(c.position.fret);
}

// A heatmap cell fills its hit rectangle's height, centred in it; a ring
// lies round the rectangle.
TEST_F(FretboardOverlayTest, MarksLandOnThePositionHitTestingReports) {
    for (const Placement& c : placements()) {
        SCOPED_TRACE(nameOf(c));
        view.setSkin(*c.skin);
        view.setLeftHanded(c.leftHanded);
        const QImage bare = shot();
        const QRect cell = cellOf(view, c.position);

        Heatmap heatmap;
        heatmap.set(c.position, 0.4);
        view.setHeatmap(heatmap, QStringLiteral("Accuracy"));
        const QRect coloured = changedArea(bare, shot(), QRect(0, 0, 800, view.legendRect().top()));
        view.clearHeatmap();
        EXPECT_EQ(coloured.height(), cell.height());
        if (cell.width() >= FretboardOverlay::NarrowestTag) {
            EXPECT_TRUE(cell.contains(coloured)) << coloured.x() << "," << coloured.y();
            EXPECT_LE(std::abs(coloured.center().x() - cell.center().x()), 1);
        } else { // an open string: wide enough for its figure, inside the window
            EXPECT_GE(coloured.width(), FretboardOverlay::NarrowestTag);
            EXPECT_TRUE(view.rect().adjusted(1, 0, -1, 0).contains(coloured))
                << coloured.x() << "," << coloured.width();
        }
        EXPECT_EQ(view.fretboardGeometry().hitTest(coloured.center().x(), coloured.center().y()),
                  c.position);

        view.setHighlightedPositions({c.position});
        const QRect ringed = changedArea(bare, shot());
        view.clearHighlights();
        // An edge cell's ring keeps a pixel clear of the window's edge.
        EXPECT_TRUE(ringed.contains(cell & view.rect().adjusted(1, 1, -1, -1)));
        EXPECT_TRUE(cell.adjusted(-7, -7, 7, 7).contains(ringed))
            << ringed.x() << "," << ringed.y();
        EXPECT_EQ(shot(), bare);
    }
}

// The rows of a heatmap figure ("100": black on yellow) drawn at a
// position, clear of its tag's dark edge.
int figureRows(FretboardView& view, const QImage& bare, Position position, QRect* tagArea) {
    Heatmap heatmap;
    heatmap.set(position, 1.0);
    view.setHeatmap(heatmap, QStringLiteral("Accuracy"));
    const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    view.clearHeatmap();
    const QRect cell = cellOf(view, position);
    const QRect tag = changedArea(bare, shown, QRect(0, 0, view.width(), cell.bottom() + 1));
    if (tagArea)
        *tagArea = tag;
    int rows = 0;
    for (int y = tag.top() + 2; y <= tag.bottom() - 2; ++y) {
        bool text = false;
        for (int x = tag.left() + 2; x <= tag.right() - 2; ++x)
            text = text || qGray(shown.pixel(x, y)) < 60;
        rows += text ? 1 : 0;
    }
    return rows;
}

// The open strings lie along the window's edge: their figures stand whole
// inside it at about the size of the others' and their rings are whole, in
// either hand and at the window's larger sizes too.
TEST_F(FretboardOverlayTest, OpenStringsShowTheirFiguresAndRingsWhole) {
    for (const QSize size : {QSize(800, 500), QSize(1920, 1200)})
        for (const Skin* skin : {&classicalSkin(), &electricSkin()})
            for (const bool left : {false, true})
                for (const Position open : {Position{1, 0}, Position{6, 0}}) {
                    SCOPED_TRACE(testing::Message()
                                 << size.width() << " " << skin->keyword << (left ? " left" : "")
                                 << " string " << open.string);
                    view.resize(size);
                    view.setSkin(*skin);
                    view.setLeftHanded(left);
                    const QImage bare = shot();
                    const QRect cell = cellOf(view, open);
                    const QRect inside = view.rect().adjusted(1, 1, -1, -1);

                    QRect tag;
                    const int rows = figureRows(view, bare, open, &tag);
                    const int usual = figureRows(view, bare, {open.string, 5}, nullptr);
                    EXPECT_TRUE(inside.contains(tag)) << tag.x() << "+" << tag.width();
                    EXPECT_GE(rows, usual * 3 / 4) << "the fifth fret's figure has " << usual;

                    view.setHighlightedPositions({open});
                    const QRect ring = changedArea(bare, shot());
                    view.clearHighlights();
                    EXPECT_TRUE(inside.contains(ring)) << ring.x() << "+" << ring.width();
                    EXPECT_TRUE(ring.contains(cell & inside));
                }
}

// The low end of the ramp, the positions most in need of practice, stands
// out on the dark rosewood neck as a mark must (WCAG's 3:1 for graphics).
TEST_F(FretboardOverlayTest, ThePoorestLevelStandsOutOnTheDarkNeck) {
    view.setSkin(classicalSkin());
    const QImage bare = shot();
    for (const Position p : {Position{1, 5}, Position{3, 7}, Position{6, 3}}) {
        SCOPED_TRACE(testing::Message() << "string " << p.string << " fret " << p.fret);
        const QRect cell = cellOf(view, p);
        // The wood, not the string that crosses the cell: the median.
        std::vector<double> shades;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                shades.push_back(HeatmapPalette::luminance(QColor(bare.pixel(x, y))));
        std::nth_element(shades.begin(), shades.begin() + shades.size() / 2, shades.end());
        const double wood = shades[shades.size() / 2];
        const double poor = HeatmapPalette::luminance(HeatmapPalette::colourAt(0));
        EXPECT_GE((poor + 0.05) / (wood + 0.05), 3.0) << "wood " << wood;
    }
}

// Unseen positions show the board as it is; a figure of any level colours
// its cell clearly, on either board.
TEST_F(FretboardOverlayTest, NoDataStaysUncolouredAndEveryLevelStandsOut) {
    const Position seen{3, 5};
    const Position unseen{3, 6};
    for (const Skin* skin : {&classicalSkin(), &electricSkin()}) {
        view.setSkin(*skin);
        view.clearHeatmap();
        const QImage bare = shot();
        const QRect seenCell = cellOf(view, seen);
        const QRect unseenCell = cellOf(view, unseen);

        for (int step = 0; step <= 10; ++step) {
            SCOPED_TRACE(testing::Message() << skin->keyword << " level " << step / 10.0);
            Heatmap heatmap;
            heatmap.set(seen, step / 10.0);
            view.setHeatmap(heatmap, QStringLiteral("Accuracy"));
            const QImage shown = shot();
            // On average over the cell, whatever the wood beneath.
            long total = 0;
            for (int y = seenCell.top(); y <= seenCell.bottom(); ++y)
                for (int x = seenCell.left(); x <= seenCell.right(); ++x)
                    total += distance(shown.pixel(x, y), bare.pixel(x, y));
            EXPECT_GT(total / (seenCell.width() * seenCell.height()), 60);
            EXPECT_TRUE(changedArea(bare, shown, unseenCell).isNull());
        }
    }
}

// Lightness rises along the ramp, which keeps the order readable without
// hue; each cell's figure reads at the WCAG AA contrast on its colour.
TEST(HeatmapPalette, LightnessRisesAndFiguresStayLegible) {
    double previous = -1;
    for (int step = 0; step <= 100; ++step) {
        SCOPED_TRACE(step);
        const QColor colour = HeatmapPalette::colourAt(step / 100.0);
        EXPECT_EQ(colour.alpha(), 255);
        EXPECT_NE(colour, HeatmapPalette::noDataColour());
        const double l = HeatmapPalette::luminance(colour);
        EXPECT_GT(l, previous);
        previous = l;
        const double text = HeatmapPalette::luminance(HeatmapPalette::textColourOn(colour));
        const double contrast = (std::max(l, text) + 0.05) / (std::min(l, text) + 0.05);
        EXPECT_GE(contrast, 4.5);
    }
    EXPECT_EQ(HeatmapPalette::colourAt(-1), HeatmapPalette::colourAt(0));
    EXPECT_EQ(HeatmapPalette::colourAt(2), HeatmapPalette::colourAt(1));
}

// The mark follows the pointer only while enabled; a move repaints the
// mark it leaves and the one it makes, nothing else.
TEST_F(FretboardOverlayTest, HoverMarksThePositionUnderThePointerAndRepaintsOnlyTwoCells) {
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const auto centre = [this](Position p) { return cellOf(view, p).center(); };
    hover(centre({2, 3}));
    EXPECT_EQ(view.hoveredPosition(), std::nullopt); // not enabled yet

    view.setHoverHighlight(true);
    hover(centre({2, 3}));
    EXPECT_EQ(view.hoveredPosition(), (Position{2, 3}));
    QCoreApplication::processEvents();
    PaintLog log;
    view.installEventFilter(&log);
    hover(centre({5, 8}));
    EXPECT_EQ(view.hoveredPosition(), (Position{5, 8}));
    QCoreApplication::processEvents();
    EXPECT_EQ(log.region, QRegion(view.hoverRect({2, 3})) + view.hoverRect({5, 8}));
    EXPECT_TRUE(view.hoverRect({5, 8}).contains(cellOf(view, {5, 8})));

    log.region = {};
    hover(centre({5, 8}) + QPoint(1, 0)); // the same position: nothing to paint
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.region.isEmpty());

    const FretRect a = view.fretboardGeometry().rect({5, 8});
    hover({a.left, a.bottom + 30}); // below the strings
    EXPECT_EQ(view.hoveredPosition(), std::nullopt);
    hover(centre({4, 4}));
    view.setHoverHighlight(false);
    EXPECT_EQ(view.hoveredPosition(), std::nullopt);
    view.removeEventFilter(&log);
}

// The numbers go under the neck; the dots only where the picture has none.
TEST_F(FretboardOverlayTest, FretNumbersUnderTheNeckAndInlaysOnlyWhereThePictureLacksThem) {
    const struct {
        const Skin* skin;
        bool inlaysAdded;
    } cases[] = {{&classicalSkin(), true}, {&electricSkin(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skin->keyword);
        view.setSkin(*c.skin);
        const QImage bare = shot();
        view.setFretNumbersVisible(true);
        const QImage numbered = shot();
        view.setFretNumbersVisible(false);
        const int neckBottom = cellOf(view, {6, 1}).bottom();
        const QRect below(0, neckBottom + 1, 800, 30);
        EXPECT_FALSE(changedArea(bare, numbered, below).isNull());
        // Between the third and fourth strings at the fifth fret.
        const QRect fifth = cellOf(view, {3, 5}).united(cellOf(view, {4, 5}));
        EXPECT_EQ(!changedArea(bare, numbered, fifth).isNull(), c.inlaysAdded);
        // No fret between the marked ones gets a dot.
        const QRect fourth = cellOf(view, {3, 4}).united(cellOf(view, {4, 4}));
        EXPECT_TRUE(changedArea(bare, numbered, fourth).isNull());
        EXPECT_EQ(shot(), bare);
    }
}

TEST_F(FretboardOverlayTest, HighlightsKeepOnlyPositionsTheSkinHas) {
    view.setSkin(classicalSkin());
    view.setHighlightedPositions({{1, 3}, {1, 20}, {7, 1}, {2, 19}});
    EXPECT_EQ(view.highlightedPositions(), (std::vector<Position>{{1, 3}, {2, 19}}));
}

} // namespace
