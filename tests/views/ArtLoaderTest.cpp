// The picture loader and the generator's 2x pictures: which file a screen's
// ratio loads, and that every 2x picture the program can ask for exists.
#include "views/ArtLoader.h"
#include "ArtSet.h"
#include "GuitarIconArt.h"

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

TEST(ArtLoaderTest, DetailPathInsertsTheSuffixBeforeTheExtension) {
    const struct {
        const char* path;
        const char* detail;
    } cases[] = {
        {":/art/chrome/logo.png", ":/art/chrome/logo@2x.png"},
        {":/art/circle/cs-hover.png", ":/art/circle/cs-hover@2x.png"},
        {":/art/staff/12.png", ":/art/staff/12@2x.png"},
        {":/art/dir.d/name", ":/art/dir.d/name@2x"}, // a dot in a folder is no extension
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(detailArtPath(QString::fromLatin1(c.path)), QString::fromLatin1(c.detail));
    }
}

TEST(ArtLoaderTest, ScreenRatioChoosesThePicture) {
    const struct {
        const char* path;
        qreal screenRatio;
        QSize pixels;
        qreal pictureRatio;
    } cases[] = {
        {":/art/chrome/logo.png", 1.0, {215, 40}, 1.0},
        {":/art/chrome/logo.png", 2.0, {430, 80}, 2.0},
        {":/art/chrome/logo.png", 1.5, {430, 80}, 2.0}, // scaled down, not up
        {":/art/circle/b-hover.png", 2.0, {50, 50}, 2.0},
        {":/art/staff/0.png", 2.0, {574, 412}, 2.0},
        // No 2x drawing: the 1x picture at its own ratio.
        {":/art/icons/hicolor/16x16/apps/org.kelvaro.Kelvaro.png", 2.0, {16, 16}, 1.0},
        {":/art/fretboard/classical.jpg", 2.0, {2000, 1250}, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " at " + std::to_string(c.screenRatio));
        const QPixmap picture = loadArt(QString::fromLatin1(c.path), c.screenRatio);
        EXPECT_EQ(picture.size(), c.pixels);
        EXPECT_EQ(picture.devicePixelRatio(), c.pictureRatio);
    }
}

TEST(ArtLoaderTest, EveryScalablePictureHasItsTwiceAsLargeTwin) {
    art::ArtSet set; // all but the large fretboards, which the view scales itself
    art::addChromeArt(set);
    art::addStaffArt(set);
    art::addCircleArt(set);
    art::addDialogArt(set);
    art::addGuitarIconArt(set);
    int scalable = 0;
    for (const auto& item : set.items()) {
        if (item.detail.isNull())
            continue;
        ++scalable;
        SCOPED_TRACE(item.name.toStdString());
        const QString path = QStringLiteral(":/art/") + item.name;
        const QImage plain = loadArtImage(path, 1);
        const QImage sharp = loadArtImage(path, 2);
        EXPECT_EQ(plain.size(), item.image.size());
        EXPECT_EQ(sharp.size(), plain.size() * 2);
        EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(plain.size()));
    }
    EXPECT_GT(scalable, 0); // the generator drew 2x pictures at all
}

} // namespace
