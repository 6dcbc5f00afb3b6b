// Texts drawn from the art generator's pictures look like the same texts
// drawn with their font, at the same place; texts without pictures are
// drawn with the font, and every text stays readable to accessibility.
#include "views/PredrawnText.h"
#include "views/PredrawnLabel.h"
#include "views/StatisticsPanel.h"
#include "views/VerdictBanner.h"

#include "ImageDifference.h"

#include <QLabel>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace kelvaro;

namespace {

using Difference = kelvaro::testing::ImageDifference;
using kelvaro::testing::compareImages;

// What the label showed before it had pictures: QLabel with the style's font.
QImage fontDrawn(const QString& style, const QString& text, QSize size, const QColor& colour) {
    QLabel label(text);
    // The style must exist, as its pointer is used unchecked. Callers with an unknown style have
    // to pass a known one here.
    label.setFont(PredrawnText::style(style)->font());
    QPalette pal = label.palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, colour);
    label.setPalette(pal);
    label.setAutoFillBackground(true);
    label.resize(size);
    return label.grab().toImage();
}

// Takes the label by reference, so a caller can change its text and grab the same label again.
// Only the text colour and the size are set; the ground is left to the label, whereas fontDrawn
// gives its QLabel a black one.
QImage predrawn(PredrawnLabel& label, QSize size, const QColor& colour) {
    QPalette pal = label.palette();
    pal.setColor(QPalette::WindowText, colour);
    label.setPalette(pal);
    label.resize(size);
    return label.grab().toImage();
}

const QSize StatisticsLineSize(117, 14);
const QColor Grey(170, 170, 170);

TEST(PredrawnLabelTest, LooksLikeTheTextDrawnWithItsFont) {
    const struct {
        const char* style;
        const char* text;
    } cases[] = {
        {"statistics", "total questions:"},
        {"statistics", "total questions: 0"},
        {"statistics", "remaining questions: 100"},
        {"statistics", "correct answers: 17"},
        {"statistics", "wrong answers: 3"},
        {"statistics", "success rate: 85%"},
        {"statistics", "time elapsed: 12:05"},
        {"statistics", "time remaining: 0:59"},
        {"link", "kelvaro.org"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString style = QString::fromLatin1(c.style);
        const QString text = QString::fromLatin1(c.text);
        PredrawnLabel label(style, text);
        // Without this a label that had fallen back to the font would match the font's image and
        // the comparison would prove nothing about the pictures.
        ASSERT_TRUE(label.isPredrawn());
        // The link is compared at its own size hint, the statistics texts at one fixed size
        // whatever their length.
        const QSize size = style == u"link" ? label.sizeHint() : StatisticsLineSize;
        if (style == u"link") { // the size the title bar gives it
            QLabel plain(text);
            plain.setFont(PredrawnText::style(style)->font());
            // The width may be off by one pixel from a plain QLabel's, but the height must be the
            // same.
            EXPECT_LE(std::abs(size.width() - plain.sizeHint().width()), 1);
            EXPECT_EQ(size.height(), plain.sizeHint().height());
        }
        const Difference d =
            compareImages(predrawn(label, size, Grey), fontDrawn(style, text, size, Grey));
        // Two blank images would agree in all the checks that follow, so there must be some ink
        // first. inkA belongs to the label, inkB to the font's reference.
        EXPECT_FALSE(d.inkA.isEmpty());
        EXPECT_EQ(d.inkA, d.inkB) << "the letters at another place";
        EXPECT_LE(d.largest, 2);
        EXPECT_EQ(d.pixels, 0);
        EXPECT_EQ(label.text(), text);
        EXPECT_EQ(label.accessibleName(), text);
    }
}

TEST(PredrawnLabelTest, TextsWithoutPicturesAreDrawnWithTheFont) {
    const struct {
        const char* style;
        const char* text;
    } cases[] = {
        {"statistics", "questions left: 4"},  // no such phrase
        {"statistics", "total questions: x"}, // no such glyph
        {"no such style", "total questions: 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        // In the two statistics cases the label starts with a text that has pictures, so setText
        // must also take it back from pictures to the font.
        PredrawnLabel label(QString::fromLatin1(c.style), QStringLiteral("total questions:"));
        label.setText(text);
        EXPECT_FALSE(label.isPredrawn());
        EXPECT_EQ(label.accessibleName(), text);
        // The reference uses the statistics font in each case, because an unknown style has no
        // font to look up.
        const Difference d =
            compareImages(predrawn(label, StatisticsLineSize, Grey),
                          fontDrawn(QStringLiteral("statistics"), text, StatisticsLineSize, Grey));
        // Only the statistics cases must match the reference exactly; the unknown style need not
        // use that font, so it only has to draw something. The std::string makes this compare the
        // characters and not two pointers.
        if (c.style == std::string("statistics")) {
            // Both sides are drawn with the font here, so the tolerance of 2 used for pictures
            // does not apply.
            EXPECT_EQ(d.largest, 0);
        }
        EXPECT_FALSE(d.inkA.isEmpty()) << "nothing drawn";
    }
}

// The picture shown is made again when the text or the colour changes.
TEST(PredrawnLabelTest, FollowsItsTextAndColour) {
    const QString seven = QStringLiteral("correct answers: 7");
    PredrawnLabel label(QStringLiteral("statistics"), QStringLiteral("correct answers: 1"));
    // Grabbed while the text still ends in 1, so that a picture left over from before setText
    // would be noticed.
    const QImage before = predrawn(label, StatisticsLineSize, Grey);
    label.setText(seven);
    const struct {
        const char* name;
        QColor colour;
    } cases[] = {{"grey", Grey}, {"red", Qt::red}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same label goes through both colours with its text unchanged. In the red pass only
        // the colour is new, so a picture kept from the grey pass would fail against the red
        // reference.
        const QImage shown = predrawn(label, StatisticsLineSize, c.colour);
        EXPECT_NE(shown, before);
        const Difference d = compareImages(
            shown, fontDrawn(QStringLiteral("statistics"), seven, StatisticsLineSize, c.colour));
        EXPECT_EQ(d.inkA, d.inkB);
        EXPECT_LE(d.largest, 2);
        EXPECT_EQ(d.pixels, 0);
    }
}

// The lines a drill shows are all drawn from pictures: no font is loaded
// during a drill for them.
TEST(PredrawnLabelTest, StatisticsLinesOfADrillArePredrawn) {
    // One panel serves all the cases, so the questions and time lines each take a second text
    // after their first, as they would in use.
    StatisticsPanel panel;
    const struct {
        StatisticsLine line;
        const char* text;
    } cases[] = {
        {StatisticsLine::Questions, "total questions:"},
        {StatisticsLine::Questions, "remaining questions: 20"},
        {StatisticsLine::Correct, "correct answers: 0"},
        {StatisticsLine::Wrong, "wrong answers: 12"},
        {StatisticsLine::SuccessRate, "success rate: 100%"},
        {StatisticsLine::Time, "time elapsed: 1:07"},
        {StatisticsLine::Time, "time remaining: 10:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        panel.setLine(c.line, QString::fromLatin1(c.text));
        EXPECT_EQ(panel.lineText(c.line), c.text);
        // The numbers vary in length and form, such as 0, 12, 100% and 10:00, and one missing
        // glyph is enough to send a text to the font.
        EXPECT_TRUE(panel.label(c.line)->isPredrawn());
    }
}

// The banner's verdict from pictures against the same verdict drawn with
// the font at the banner's text place.
TEST(PredrawnVerdictTest, LooksLikeTheVerdictDrawnWithItsFont) {
    const struct {
        const char* text;
        QColor colour;
    } cases[] = {{"Correct!", QColor(0, 200, 0)}, {"Try Again.", Qt::red}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        VerdictBanner banner;
        const QString text = QString::fromLatin1(c.text);
        // Makes sure there are pictures for this verdict before the banner is compared; otherwise
        // a match would say nothing about them.
        ASSERT_TRUE(PredrawnText::style(u"verdict")->holds(text));
        banner.showVerdict(text, c.colour);
        EXPECT_EQ(banner.accessibleName(), text);
        // The reference has the banner's size and starts black, so the ink can be compared by
        // place as well as by shape.
        QImage reference(banner.size(), QImage::Format_ARGB32_Premultiplied);
        reference.fill(Qt::black);
        QPainter p(&reference);
        p.setFont(PredrawnText::style(u"verdict")->font());
        p.setPen(c.colour);
        // The rectangle keeps the banner's full size after moving by (1, 2), so it reaches 1 pixel
        // past the right edge and 2 past the bottom. The image cuts off whatever falls there.
        p.drawText(QRect(QPoint(1, 2), banner.size()), Qt::AlignLeft | Qt::AlignTop, text);
        // Painting has to be finished before the image is read for the comparison.
        p.end();
        // This reads the banner's own bitmap and not a grab of the widget.
        const Difference d = compareImages(banner.bitmap(), reference);
        EXPECT_FALSE(d.inkA.isEmpty());
        EXPECT_EQ(d.inkA, d.inkB);
        EXPECT_LE(d.largest, 2);
        EXPECT_EQ(d.pixels, 0);
    }
}

} // namespace
