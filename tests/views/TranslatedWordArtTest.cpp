// The start button's face and the logo's line in another language are drawn
// at run time; the English ones are pictures made at build time. Both must
// look the same where they share a word, and a longer word must still fit.
#include "views/ArtLoader.h"
#include "views/ButtonFace.h"
#include "views/LogoTagline.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

#include <cstdlib>

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// The columns that hold anything but the plate's own shades, i.e. the word.
QRect inkOutsideThe(const QImage& face, const QImage& plate) {
    QRect ink;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            if (face.pixel(x, y) != plate.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

QImage plateOnly(qreal ratio) {
    return ButtonFace::picture(QString(), Qt::white, ratio);
}

TEST(ButtonFace, DrawsTheEnglishWordsExactlyAsTheBuiltInFaces) {
    const struct {
        const char* word;
        QColor colour;
        const char* art;
        qreal ratio;
    } cases[] = {
        {"Start", ButtonFace::StartColour, ":/art/chrome/start.png", 1},
        {"Stop", ButtonFace::StopColour, ":/art/chrome/stop.png", 1},
        {"Start", ButtonFace::StartColour, ":/art/chrome/start.png", 2},
        {"Stop", ButtonFace::StopColour, ":/art/chrome/stop.png", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.word) + " at " + std::to_string(c.ratio));
        const QImage drawn = ButtonFace::picture(QString::fromLatin1(c.word), c.colour, c.ratio)
                                 .convertToFormat(QImage::Format_ARGB32);
        const QImage built = loadArtImage(QString::fromLatin1(c.art), c.ratio)
                                 .convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(built.isNull());
        EXPECT_EQ(drawn.size(), built.size());
        EXPECT_EQ(drawn, built);
    }
}

TEST(ButtonFace, KeepsEveryWordInsideThePlate) {
    const QImage plate = plateOnly(1);
    const QRect plateArea(2, 2, ButtonFace::Size.width() - 4, ButtonFace::Size.height() - 4);
    const struct {
        const char* word;
        bool shrinks;
    } cases[] = {
        {"Stopp", false},   {"Iniciar", false}, {"Detener", true},
        {"Démarrer", true}, {"Anhalten", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        const QString word = QString::fromUtf8(c.word);
        EXPECT_EQ(ButtonFace::fittedFont(word).pixelSize() < ButtonFace::wordFont().pixelSize(),
                  c.shrinks);
        const QImage face = ButtonFace::picture(word, ButtonFace::StopColour, 1);
        const QRect ink = inkOutsideThe(face, plate);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_TRUE(plateArea.contains(ink)) << ink.x() << "," << ink.width();
        // Centred: the same room is left on either side, give or take a pixel.
        EXPECT_LE(std::abs(ink.left() - (face.width() - 1 - ink.right())), 2);
    }
}

TEST(LogoTagline, ReplacesOnlyTheLineUnderTheName) {
    const QImage logo = loadArtImage(QStringLiteral(":/art/chrome/logo.png"), 1)
                            .convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(logo.isNull());
    const QImage translated = LogoTagline::replaced(logo, QStringLiteral("GRIFFBRETT-TRAINER"))
                                  .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(translated.size(), logo.size());
    QRect changed;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x)
            if (logo.pixel(x, y) != translated.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    EXPECT_FALSE(changed.isEmpty());
    // The pick and the name above stay as they were.
    EXPECT_GE(changed.top(), qFloor(LogoTagline::Room.top()));
    EXPECT_GE(changed.left(), qFloor(LogoTagline::Room.left()) - 1);

    // The English line drawn again over its own place leaves the logo as built.
    const QImage english = LogoTagline::replaced(logo, QStringLiteral("FRETBOARD TRAINER"))
                               .convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(english, logo);
}

TEST(LogoTagline, FitsLongLinesIntoItsRoom) {
    for (const char* line : {"FRETBOARD TRAINER", "GRIFFBRETT-TRAINER", "ENTRENADOR DE DIAPASÓN",
                             "ENTRENAMIENTO DEL DIAPASÓN"}) {
        SCOPED_TRACE(line);
        const QString text = QString::fromUtf8(line);
        const QFont font = LogoTagline::fittedFont(text);
        EXPECT_LE(QFontMetricsF(font).horizontalAdvance(text), LogoTagline::Room.width());
        EXPECT_GE(font.pixelSize(), 7);
    }
}

} // namespace
