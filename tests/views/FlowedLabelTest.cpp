// The info dialog's message flows around the picture's "OK": no line may
// run into the corner kept clear, and the lines beside it are still used.
#include "views/FlowedLabel.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// The rows and columns drawn on, against a black ground.
QRect inkOf(const QImage& image, const QRect& within) {
    QRect ink;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::black))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

class FlowedLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        label.setAutoFillBackground(true);
        QPalette pal = label.palette();
        pal.setColor(QPalette::Window, Qt::black);
        pal.setColor(QPalette::WindowText, Qt::white);
        label.setPalette(pal);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(11);
        label.setFont(font);
        label.resize(300, 100);
        label.setClearCorner(QSize(80, 40));
    }
    QImage shown() { return label.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QRect corner() const { return QRect(300 - 80, 100 - 40, 80, 40); }

    FlowedLabel label;
};

TEST_F(FlowedLabelTest, FlowsAroundTheCornerAndUsesTheRoomBesideIt) {
    const struct {
        const char* name;
        QString text;
    } cases[] = {
        {"plain",
         QStringLiteral("Lorem ipsum dolor sit amet, consectetur adipiscing elit. ").repeated(6)},
        {"two paragraphs", QStringLiteral("A note is played and nothing is shown. ").repeated(4) +
                               u'\n' + QStringLiteral("Keys: arrows, 1 to 6, Enter. ").repeated(3)},
        {"rich", QStringLiteral("<b>Drill over!</b><br>") +
                     QStringLiteral("missed: string 1, fret 3 and 12 more ").repeated(5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        label.setText(c.text);
        const QImage image = shown();
        EXPECT_TRUE(inkOf(image, corner()).isEmpty());
        // Beside the corner the text goes on.
        EXPECT_FALSE(inkOf(image, QRect(0, corner().top(), corner().left(), 40)).isEmpty());
        EXPECT_TRUE(label.fits()) << label.textHeight();
    }
}

TEST_F(FlowedLabelTest, TellsWhenTheTextIsTooLong) {
    label.setText(QStringLiteral("Far too many words for so small a label. ").repeated(20));
    EXPECT_GT(label.textHeight(), label.height());
    EXPECT_FALSE(label.fits());
    label.setText(QStringLiteral("Short."));
    EXPECT_TRUE(label.fits());
    EXPECT_GT(label.textHeight(), 0);
}

TEST_F(FlowedLabelTest, RichTextKeepsItsBoldHeading) {
    label.setText(QStringLiteral("<b>Drill over!</b><br>Drill over!"));
    const QImage image = shown();
    // The same words, bold on the first line and plain on the second: the
    // bold ones are wider.
    const int lineHeight = QFontMetrics(label.font()).height();
    const QRect bold = inkOf(image, QRect(0, 0, 300, lineHeight));
    const QRect plain = inkOf(image, QRect(0, lineHeight, 300, lineHeight));
    ASSERT_FALSE(bold.isEmpty());
    ASSERT_FALSE(plain.isEmpty());
    EXPECT_GT(bold.width(), plain.width());
}

} // namespace
