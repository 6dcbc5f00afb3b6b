// The main window on a screen of device pixel ratio 2: every drawn picture
// and the texts drawn into bitmaps paint with twice the pixels, while the
// widgets keep their logical sizes and the 1x pixels the program reads.
#include "app/DrillController.h"
#include "app/MainWindow.h"
#include "app/TitleBar.h"
#include "views/ArtLoader.h"
#include "views/BitmapView.h"
#include "views/DrillInfoDialog.h"
#include "views/NotesCircle.h"
#include "views/PictureButton.h"
#include "views/PictureLayer.h"
#include "views/PromptView.h"
#include "views/StaffView.h"
#include "views/StatisticsPanel.h"
#include "views/VerdictBanner.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace kelvaro;

namespace {

// The pixels of an image, compared without its device pixel ratio.
QImage pixelsOf(QImage image) {
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1);
    return image;
}

QImage upscaled(const QImage& plain) {
    return pixelsOf(plain.scaled(plain.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

// A raw pixel's blue, green and red, as a widget paints an opaque picture.
QRgb colourAt(const QImage& image, int x, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x] & 0x00FFFFFFu;
}

// 2 x 2 blocks of a 2x image that are not one colour: detail a 1x picture
// scaled up cannot have.
int detailedBlocks(const QImage& sharp, const QRect& logical) {
    int count = 0;
    for (int y = logical.top(); y <= logical.bottom(); ++y) {
        for (int x = logical.left(); x <= logical.right(); ++x) {
            const QRgb corner = colourAt(sharp, 2 * x, 2 * y);
            count += colourAt(sharp, 2 * x + 1, 2 * y) != corner ||
                     colourAt(sharp, 2 * x, 2 * y + 1) != corner ||
                     colourAt(sharp, 2 * x + 1, 2 * y + 1) != corner;
        }
    }
    return count;
}

// The bounding box of the light pixels (text on black).
QRect lightArea(const QImage& image) {
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) > 100 || qRed(image.pixel(x, y)) > 100)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

class SharpWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<MainWindow>(SettingsStore(folder.path()));
        window->move(100, 80);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_EQ(window->devicePixelRatioF(), 2.0) << "the screen is not at ratio 2";
    }
    QTemporaryDir folder;
    std::unique_ptr<MainWindow> window;
};

TEST_F(SharpWindowTest, PictureButtonsPaintTheirTwiceAsLargePictures) {
    TitleBar* bar = window->titleBar();
    auto* logo = qobject_cast<PictureButton*>(bar->logo());
    const struct {
        const char* name;
        PictureButton* button;
        const char* picture;
        QSize size; // logical, as on an ordinary screen
        bool opaque;
        bool finer = true; // false: whole-pixel lines, the same scaled up
    } cases[] = {
        {"logo", logo, ":/art/chrome/logo.png", {215, 40}, true},
        {"start", window->startButton(), ":/art/chrome/start.png", {84, 35}, true},
        {"maximise", bar->maximiseButton(), ":/art/chrome/maximise.png", {16, 13}, true, false},
        {"close", bar->closeButton(), ":/art/chrome/close.png", {16, 13}, true},
        {"preferences", bar->preferencesButton(), ":/art/chrome/preferences.png", {40, 40}, true},
        {"skin", bar->skinButton(), ":/art/fretboard/guitar-electric.png", {100, 38}, false},
        {"grip", window->grip(), ":/art/chrome/grip.png", {105, 105}, false},
        {"circle C", window->notesCircle()->button(0), ":/art/circle/c.png", {25, 25}, true},
        {"circle C sharp", window->notesCircle()->button(1), ":/art/circle/cs.png", {25, 25}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PictureButton* button = c.button;
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->size(), c.size);
        const QString path = QString::fromLatin1(c.picture);
        const QImage plain(path);
        const QPixmap& shown = button->picture();
        EXPECT_EQ(shown.devicePixelRatio(), 2.0);
        EXPECT_EQ(shown.size(), plain.size() * 2);
        const QImage sharp = pixelsOf(loadArtImage(path, 2));
        EXPECT_EQ(pixelsOf(shown.toImage()), sharp);
        if (c.finer) {
            EXPECT_NE(sharp, upscaled(plain)) << "the 2x picture has no more detail";
        }
        if (c.opaque) { // what lands on the screen
            const QPixmap grabbed = button->grab();
            EXPECT_EQ(grabbed.devicePixelRatio(), 2.0);
            EXPECT_EQ(pixelsOf(grabbed.toImage()), sharp);
        }
    }
}

TEST_F(SharpWindowTest, BackgroundPicturesAreTwiceAsLarge) {
    DrillInfoDialog& dialog = window->drill().infoDialog();
    const struct {
        const char* name;
        QPixmap picture;
        QSizeF size;
    } cases[] = {
        {"circle background", window->notesCircle()->backgroundPicture(), {174, 174}},
        {"drill info name",
         dialog.picture()->findChild<QLabel*>(QStringLiteral("infoName"))->pixmap(),
         {200, 42}},
        {"drill info OK", dialog.okArea()->pixmap(), {81, 49}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.picture.devicePixelRatio(), 2.0);
        EXPECT_EQ(c.picture.deviceIndependentSize(), c.size);
    }
    EXPECT_EQ(dialog.picture()->size(), QSize(321, 209));
}

// The staff keeps its 1x pixels, which its note tests read; the 2x copy it
// paints matches them pixel block for pixel block through the start-up
// inversion and frame and a later inversion, and is sharper in the clef.
TEST_F(SharpWindowTest, StaffPaintsASharpCopyInStepWithItsPixels) {
    StaffView& staff = *window->staff();
    const PictureList& list = staff.pictures();
    ASSERT_EQ(list.picture(StaffView::StaffPicture).size(), QSize(287, 206));
    EXPECT_EQ(list.picture(StaffView::StaffPicture).devicePixelRatio(), 1.0);
    const QRect clef(38, 80, 35, 90);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "as started" : "inverted again");
        const QImage grabbed = staff.staffPicture()->grab().toImage();
        ASSERT_EQ(grabbed.size(), QSize(574, 412));
        for (int y = 0; y < 206; ++y) {
            for (int x = 0; x < 287; ++x) {
                if (clef.contains(x, y))
                    continue;
                const QRgb plain = list.pixel(StaffView::StaffPicture, x, y) & 0x00FFFFFFu;
                ASSERT_EQ(colourAt(grabbed, 2 * x, 2 * y), plain) << x << "," << y;
                ASSERT_EQ(colourAt(grabbed, 2 * x + 1, 2 * y + 1), plain) << x << "," << y;
            }
        }
        EXPECT_GT(detailedBlocks(grabbed, clef), 50);
        staff.setWhite(!staff.isWhite());
    }
}

TEST_F(SharpWindowTest, BannerAndPromptDrawTheirTextsAtTwoTimes) {
    DrillController& drillView = window->drill();
    const struct {
        const char* name;
        BitmapView* view;
        QSize size;
        std::function<void()> draw;
    } cases[] = {
        {"banner",
         window->statistics()->banner(),
         {113, 36},
         [&] { drillView.showVerdict(VerdictKind::Correct); }},
        {"prompt",
         window->prompt(),
         {312, 72},
         [&] {
             drillView.showPrompt(Position{3, 7});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.draw();
        BitmapView& view = *c.view;
        // What the drill reads back stays at one pixel per logical pixel.
        const QImage& plain = std::as_const(view).bitmap();
        ASSERT_EQ(plain.size(), c.size);
        EXPECT_EQ(plain.devicePixelRatio(), 1.0);
        EXPECT_EQ(view.size(), c.size);
        const QImage grabbed = view.grab().toImage();
        ASSERT_EQ(grabbed.size(), c.size * 2);
        EXPECT_GT(detailedBlocks(grabbed, QRect(QPoint(0, 0), c.size)), 50);
        // The same text at the same place, only finer.
        const QRect plainText = lightArea(plain);
        const QRect sharpText = lightArea(grabbed);
        ASSERT_FALSE(plainText.isEmpty());
        EXPECT_NEAR(sharpText.left(), 2 * plainText.left(), 3);
        EXPECT_NEAR(sharpText.top(), 2 * plainText.top(), 3);
        EXPECT_NEAR(sharpText.right(), 2 * plainText.right() + 1, 3);
        EXPECT_NEAR(sharpText.bottom(), 2 * plainText.bottom() + 1, 3);
        // An edit of the 1x bitmap in place shows: the stale copy is dropped.
        view.bitmap().setPixel(0, 0, qRgb(255, 0, 0));
        EXPECT_EQ(&view.shownBitmap(), &std::as_const(view).bitmap());
    }
}

} // namespace
