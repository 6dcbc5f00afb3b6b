// The faces of the notes circle in each style of note names, and the glow
// of the right answer kept across a change of style.
#include "views/ArtLoader.h"
#include "views/NotesCircle.h"
#include "views/PictureButton.h"

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

constexpr NoteNameStyle Styles[] = {NoteNameStyle::English, NoteNameStyle::German,
                                    NoteNameStyle::Solfege};

QImage shown(const NotesCircle& circle, int pitchClass) {
    return circle.button(pitchClass)->picture().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage art(int pitchClass, NoteNameStyle style) {
    return loadArt(NotesCircle::faceArt(pitchClass, style, false), 1.0)
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

TEST(NotesCircleStyles, EachStyleShowsItsOwnFaces) {
    NotesCircle circle;
    EXPECT_EQ(circle.nameStyle(), NoteNameStyle::English);
    // English keeps the faces the circle always had.
    EXPECT_EQ(NotesCircle::faceArt(1, NoteNameStyle::English, false), ":/art/circle/cs.png");
    EXPECT_EQ(NotesCircle::faceArt(1, NoteNameStyle::English, true), ":/art/circle/cs-hover.png");
    for (const NoteNameStyle style : Styles) {
        SCOPED_TRACE(static_cast<int>(style));
        circle.setNameStyle(style);
        EXPECT_EQ(circle.nameStyle(), style);
        for (int pitchClass = 0; pitchClass < 12; ++pitchClass) {
            SCOPED_TRACE(pitchClass);
            const QImage face = art(pitchClass, style);
            ASSERT_FALSE(face.isNull());
            EXPECT_EQ(shown(circle, pitchClass), face);
            EXPECT_FALSE(loadArt(NotesCircle::faceArt(pitchClass, style, true), 2.0).isNull());
        }
    }
}

// Where the styles name a key alike the faces may agree; where they do not,
// the pictures must differ, or a German user would read B for H.
TEST(NotesCircleStyles, FacesDifferWhereTheNamesDo) {
    const struct {
        int pitchClass;
        NoteNameStyle a;
        NoteNameStyle b;
    } differing[] = {
        {11, NoteNameStyle::English, NoteNameStyle::German}, // B / H
        {10, NoteNameStyle::English, NoteNameStyle::German}, // B♭ / B
        {0, NoteNameStyle::English, NoteNameStyle::Solfege}, // C / Do
        {11, NoteNameStyle::German, NoteNameStyle::Solfege}, // H / Si
        {7, NoteNameStyle::German, NoteNameStyle::Solfege},  // G / Sol
    };
    for (const auto& c : differing) {
        SCOPED_TRACE(c.pitchClass);
        EXPECT_NE(art(c.pitchClass, c.a), art(c.pitchClass, c.b));
    }
    // Every face is drawn from the names the rest of the program shows, so
    // English and German agree on every key they name alike ("C♯" over
    // "D♭", not another spelling of the same names).
    for (int pitchClass = 0; pitchClass < 12; ++pitchClass) {
        SCOPED_TRACE(pitchClass);
        const bool alike = pitchClassNames(pitchClass, NoteNameStyle::English) ==
                           pitchClassNames(pitchClass, NoteNameStyle::German);
        EXPECT_EQ(art(pitchClass, NoteNameStyle::English) == art(pitchClass, NoteNameStyle::German),
                  alike);
    }
}

TEST(NotesCircleStyles, TheGlowMovesToTheNewFace) {
    NotesCircle circle;
    circle.setGlowing(11);
    circle.setNameStyle(NoteNameStyle::German);
    EXPECT_EQ(circle.glowingPitchClass(), 11);
    EXPECT_NE(shown(circle, 11), art(11, NoteNameStyle::German)) << "the ring is drawn on it";
    circle.setGlowing(-1);
    EXPECT_EQ(shown(circle, 11), art(11, NoteNameStyle::German))
        << "the unlit face is the new style's";
}

} // namespace
