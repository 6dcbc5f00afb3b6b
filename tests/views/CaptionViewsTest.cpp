// The verdict banner and the Visualize prompt draw their texts as smooth
// text into their bitmaps, which is what they show; the raised label fits
// its text.
#include "views/PromptView.h"
#include "views/RaisedLabel.h"
#include "views/VerdictBanner.h"

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

const QColor Amber(192, 107, 1);

// Where a colour is drawn at full strength, and how many pixels lie between
// it and the black ground (the smooth edges).
struct Ink {
    QRect area;
    int edges = 0;
};

Ink inkOf(const QImage& bitmap, const QColor& colour, int firstRow = 0, int lastRow = -1) {
    Ink ink;
    const int last = lastRow < 0 ? bitmap.height() - 1 : lastRow;
    for (int y = firstRow; y <= last; ++y)
        for (int x = 0; x < bitmap.width(); ++x) {
            const QColor c = bitmap.pixelColor(x, y);
            if (c == colour)
                ink.area |= QRect(x, y, 1, 1);
            else if (c != QColor(Qt::black) && qRed(c.rgb()) <= colour.red() &&
                     qGreen(c.rgb()) <= colour.green() && qBlue(c.rgb()) <= colour.blue())
                ++ink.edges;
        }
    return ink;
}

bool allClear(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

bool allBlack(const QImage& bitmap) {
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            if (bitmap.pixelColor(x, y) != QColor(Qt::black))
                return false;
    return true;
}

TEST(VerdictBannerTest, DrawsTheVerdictInItsColourAndClearsToBlack) {
    VerdictBanner banner;
    EXPECT_EQ(banner.size(), QSize(VerdictBanner::Width, VerdictBanner::Height));
    EXPECT_TRUE(allBlack(banner.bitmap()));
    const struct {
        const char* text;
        QColor colour;
    } cases[] = {{"Correct!", Qt::white}, {"Try Again.", Qt::red}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        banner.showVerdict(QString::fromLatin1(c.text), c.colour);
        EXPECT_EQ(banner.text(), c.text);
        const QImage& bitmap = banner.bitmap();
        ASSERT_EQ(bitmap.size(), banner.size());
        const Ink ink = inkOf(bitmap, c.colour);
        ASSERT_FALSE(ink.area.isEmpty());
        EXPECT_GT(ink.edges, 20) << "smooth, not aliased, text";
        EXPECT_GE(ink.area.left(), 1);
        EXPECT_LE(ink.area.left(), 4);
        EXPECT_GE(ink.area.top(), 2);
        EXPECT_GT(ink.area.width(), 60);
        EXPECT_EQ(banner.grab().toImage().convertToFormat(bitmap.format()), bitmap);
    }
    // Each verdict is drawn on a fresh ground: nothing of the last remains.
    VerdictBanner fresh;
    fresh.showVerdict(QStringLiteral("Try Again."), Qt::red);
    EXPECT_EQ(banner.bitmap(), fresh.bitmap());
    banner.clear();
    EXPECT_EQ(banner.text(), "");
    EXPECT_TRUE(allBlack(banner.bitmap()));
}

TEST(PromptViewTest, ShowsTheFixedFirstLineInAmberAndThePositionInWhite) {
    PromptView prompt;
    EXPECT_TRUE(prompt.isHidden());
    EXPECT_EQ(prompt.size(), QSize(PromptView::Width, PromptView::Height));
    prompt.showPrompt(QStringLiteral("String: 1   Fret: 0"));
    prompt.showPrompt(QStringLiteral("String: 3   Fret: 7"));
    EXPECT_FALSE(prompt.isHidden());
    EXPECT_EQ(prompt.secondLine(), "String: 3   Fret: 7");
    const QImage& bitmap = prompt.bitmap();
    const Ink first = inkOf(bitmap, Amber);
    const Ink second = inkOf(bitmap, Qt::white);
    ASSERT_FALSE(first.area.isEmpty());
    ASSERT_FALSE(second.area.isEmpty());
    EXPECT_GT(first.edges, 20);
    EXPECT_LT(first.area.bottom(), 35) << "the first line above the second";
    EXPECT_GE(second.area.top(), 35);
    EXPECT_GT(first.area.width(), second.area.width()) << "the longer text is the first line";
    // Nothing of the earlier prompt remains.
    PromptView fresh;
    fresh.showPrompt(QStringLiteral("String: 3   Fret: 7"));
    EXPECT_EQ(prompt.bitmap(), fresh.bitmap());
    prompt.hide();
    EXPECT_TRUE(prompt.isHidden());
}

// Text grows the label past its design size; without text it goes back to
// that size and paints nothing, whatever its font.
TEST(RaisedLabelTest, FitsItsTextAndNeverShrinksBelowItsDesignSize) {
    RaisedLabel label;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(32);
    font.setBold(true);
    label.setFont(font);
    label.setDesignSize({52, 42});
    EXPECT_EQ(label.size(), QSize(52, 42));
    label.setText(QStringLiteral("bbB"));
    const QSize grown = label.size();
    EXPECT_GT(grown.width(), 52);
    EXPECT_GE(grown.height(), 42);
    label.setAltitude(6);
    EXPECT_EQ(label.width(), grown.width() + 3) << "deeper sides widen the block";
    label.setText({});
    EXPECT_EQ(label.size(), QSize(52, 42));
    QImage shot(label.size(), QImage::Format_ARGB32_Premultiplied);
    shot.fill(Qt::transparent);
    label.render(&shot, {}, {}, QWidget::DrawChildren);
    EXPECT_TRUE(allClear(shot));
    label.setDesignSize({});
    EXPECT_EQ(label.size(), QSize(6 + 1 + 1, 6 + 2)) << "room for the sides alone";
}

} // namespace
