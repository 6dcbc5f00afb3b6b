// Texts drawn from the art generator's pictures on a screen of ratio 2 use
// the pictures drawn at twice the size and look like the same texts drawn
// with their font there.
#include "views/PredrawnLabel.h"
#include "views/PredrawnText.h"
#include "views/VerdictBanner.h"

#include "../support/ImageDifference.h"

#include <QLabel>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

using namespace kelvaro;

namespace {

using Difference = kelvaro::testing::ImageDifference;

// The pictures compared here must also be of one size.
Difference compare(const QImage& a, const QImage& b) {
    // A difference in size is reported but does not stop the test, so the comparison below still
    // runs.
    EXPECT_EQ(a.size(), b.size());
    return kelvaro::testing::compareImages(a, b);
}

TEST(SharpTextTest, LabelsUseTheirTwiceAsLargePictures) {
    const QColor grey(170, 170, 170);
    const struct {
        const char* style;
        const char* text;
    } cases[] = {{"statistics", "total questions:"},
                 {"statistics", "remaining questions: 19"},
                 {"statistics", "success rate: 95%"},
                 {"statistics", "time elapsed: 0:41"},
                 {"link", "kelvaro.org"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        PredrawnLabel label(QString::fromLatin1(c.style), text);
        // Without a picture for this text, the comparison would not test the predrawn path at all.
        ASSERT_TRUE(label.isPredrawn());
        QLabel plain(text);
        plain.setFont(label.font());
        // A plain label does not fill its background by itself; without this the black set below
        // would be missing from its grab.
        plain.setAutoFillBackground(true);
        // Both widgets get the same colours and size, so any difference left comes from how the
        // text is drawn.
        for (QWidget* widget : {static_cast<QWidget*>(&label), static_cast<QWidget*>(&plain)}) {
            QPalette pal = widget->palette();
            pal.setColor(QPalette::Window, Qt::black);
            pal.setColor(QPalette::WindowText, grey);
            widget->setPalette(pal);
            widget->resize(117, 14);
        }
        const QPixmap shown = label.grab();
        ASSERT_EQ(shown.devicePixelRatio(), 2.0);
        // 117 x 14 logical pixels at ratio 2 give 234 x 28.
        ASSERT_EQ(shown.size(), QSize(234, 28));
        const Difference d = compare(shown.toImage(), plain.grab().toImage());
        // Two blank pictures would agree perfectly, so some ink is required first.
        EXPECT_FALSE(d.inkA.isEmpty());
        EXPECT_EQ(d.inkA, d.inkB);
        EXPECT_LE(d.largest, 2);
        EXPECT_EQ(d.pixels, 0);
    }
}

TEST(SharpTextTest, TheVerdictIsDrawnAtTwiceTheSizeBesideItsPlainBitmap) {
    VerdictBanner banner;
    ASSERT_EQ(banner.devicePixelRatioF(), 2.0);
    banner.showVerdict(QStringLiteral("Try Again."), Qt::red);
    const QImage& sharp = banner.shownBitmap();
    // Different addresses show that the banner paints from a separate sharp copy. The const access
    // matters: the non-const bitmap() is meant for edits and drops that copy.
    ASSERT_NE(&sharp, &std::as_const(banner).bitmap());
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    EXPECT_EQ(std::as_const(banner).bitmap().devicePixelRatio(), 1.0);
    QImage reference(banner.size() * 2, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter starts, so that it works in logical coordinates on an image of twice
    // the pixels.
    reference.setDevicePixelRatio(2);
    reference.fill(Qt::black);
    QPainter p(&reference);
    p.setFont(banner.font());
    p.setPen(Qt::red);
    // The text starts at logical (1, 2), which is pixel (2, 4) of this image.
    p.drawText(QRect(QPoint(1, 2), banner.size()), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("Try Again."));
    // The painter must finish before the image it draws on is compared.
    p.end();
    const Difference d = compare(sharp, reference);
    EXPECT_FALSE(d.inkA.isEmpty());
    EXPECT_EQ(d.inkA, d.inkB);
    EXPECT_LE(d.largest, 2);
    EXPECT_EQ(d.pixels, 0);
}

} // namespace
