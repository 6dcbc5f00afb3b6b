#include "model/FretboardPicture.h"
#include "model/Skin.h"
#include "model/SpellingTable.h"
#include "views/ArtLoader.h"
#include "views/FretboardView.h"

#include <QResource>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace kelvaro;

namespace {

const QSize Design(FretboardPicture::DesignWidth, FretboardPicture::DesignHeight);

QString designPath(const Skin& skin) {
    return QStringLiteral(":/art/fretboard/") +
           QLatin1String(skin.picture.data(), skin.picture.size()) + QStringLiteral("-design.rgb");
}

// The design-size picture is read where the program's file holds it: a copy
// would cost start-up the memory and time the bare pixels are there to save.
TEST(DesignPictureTest, BarePixelsAreShownInPlace) {
    for (const Skin* skin : {&classicalSkin(), &electricSkin()}) {
        SCOPED_TRACE(skin->keyword);
        const QResource resource(designPath(*skin));
        ASSERT_TRUE(resource.isValid());
        EXPECT_EQ(resource.compressionAlgorithm(), QResource::NoCompression);
        const QImage picture = rawArtImage(designPath(*skin), Design);
        ASSERT_EQ(picture.size(), Design);
        EXPECT_EQ(picture.constBits(), resource.data());
        // Not a blank or garbled buffer: the two skins' pictures differ.
        EXPECT_NE(picture, rawArtImage(designPath(otherSkin(*skin)), Design));
    }
}

// A window of the design size shows the bare pixels, any other size the
// large picture scaled: both must show the same fretboard.
TEST(DesignPictureTest, BarePixelsAreTheLargePictureScaledDown) {
    for (const Skin* skin : {&classicalSkin(), &electricSkin()}) {
        SCOPED_TRACE(skin->keyword);
        const QImage large(QStringLiteral(":/art/fretboard/") +
                           QLatin1String(skin->picture.data(), skin->picture.size()) +
                           QStringLiteral(".jpg"));
        const QImage expected =
            large.scaled(Design, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_RGB32);
        const QImage shown =
            rawArtImage(designPath(*skin), Design).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), expected.size());
        double total = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb a = shown.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                total += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                         std::abs(qBlue(a) - qBlue(b));
            }
        // Only the large picture's JPEG encoding lies between them.
        EXPECT_LT(total / (3.0 * shown.width() * shown.height()), 1.2);
    }
}

TEST(DesignPictureTest, RefusesWhatIsNotBarePixelsOfThatSize) {
    const struct {
        const char* name;
        QString path;
        QSize size;
    } cases[] = {
        {"missing", QStringLiteral(":/art/fretboard/none-design.rgb"), Design},
        {"a compressed picture", QStringLiteral(":/art/fretboard/classical.jpg"), Design},
        {"another width", designPath(classicalSkin()), QSize(Design.width() + 1, Design.height())},
        {"fewer rows", designPath(classicalSkin()), QSize(Design.width(), Design.height() - 1)},
        {"empty", designPath(classicalSkin()), QSize()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(rawArtImage(c.path, c.size).isNull());
    }
}

// A window of the design size shows the bare pixels exactly, in either hand,
// and after a change of skin the new skin's.
TEST(DesignPictureTest, FretboardOfTheDesignSizeShowsThePictureAsStored) {
    SpellingTable table;
    FretboardView view(table);
    view.resize(Design);
    for (const Skin* skin : {&electricSkin(), &classicalSkin()}) {
        view.setSkin(*skin);
        const QImage stored =
            rawArtImage(designPath(*skin), Design).convertToFormat(QImage::Format_RGB32);
        for (const bool left : {false, true, false}) {
            SCOPED_TRACE(std::string(skin->keyword) + (left ? " left" : " right"));
            view.setLeftHanded(left);
            const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(shown, left ? stored.mirrored(true, false) : stored);
        }
    }
}

} // namespace
