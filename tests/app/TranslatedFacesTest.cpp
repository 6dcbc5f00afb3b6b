// The start button and the logo speak the user's language: a word the
// translation keeps in English shows the picture made at build time, any
// other word is drawn on the same face.
#include "WindowFixture.h"
#include "app/ProgramTranslation.h"
#include "app/TitleBar.h"
#include "views/ArtLoader.h"
#include "views/ButtonFace.h"
#include "views/LogoTagline.h"
#include "views/NotesCircle.h"
#include "views/PictureButton.h"
#include "views/StaffView.h"

#include <QTranslator>

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

// QImage counts a different format as a difference, so shown, art and face all convert to the same
// one before their pictures are compared.
QImage shown(const PictureButton* button) {
    return button->picture().toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage art(const char* path, qreal ratio) {
    return loadArtImage(QString::fromLatin1(path), ratio).convertToFormat(QImage::Format_ARGB32);
}

QImage face(const char* word, const QColor& colour, qreal ratio) {
    return ButtonFace::picture(QString::fromUtf8(word), colour, ratio)
        .convertToFormat(QImage::Format_ARGB32);
}

class TranslatedFacesTest : public WindowFixture {
protected:
    // The translation goes in before the window opens, so that the window is built with its words.
    // An empty path installs nothing and leaves the program in English.
    void openIn(const char* qm) {
        if (*qm)
            translateWith(QString::fromLatin1(qm));
        openWindowWithoutBriefing();
    }
};

// Each case opens the window in one language and follows the button from stopped to running and
// back, comparing its picture at each stage. For German the table has no start word, so the
// stopped face must be the built-in start.png, while the running one must equal Stopp drawn by
// ButtonFace.
TEST_F(TranslatedFacesTest, TheStartButtonShowsTheWordOfTheUsersLanguage) {
    const struct {
        const char* language;
        const char* qm;
        const char* start; // empty: the built-in face
        const char* stop;
    } cases[] = {
        {"English", "", "", ""},
        {"German", ":/i18n/kelvaro_de.qm", "", "Stopp"},
        {"Spanish", ":/i18n/kelvaro_es.qm", "Iniciar", "Detener"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        openIn(c.qm);
        // The reference pictures are made at the button's own pixel ratio; at another ratio they
        // could differ in size and not match.
        const qreal ratio = window->startButton()->devicePixelRatioF();
        const QImage start = *c.start ? face(c.start, ButtonFace::StartColour, ratio)
                                      : art(":/art/chrome/start.png", ratio);
        const QImage stop = *c.stop ? face(c.stop, ButtonFace::StopColour, ratio)
                                    : art(":/art/chrome/stop.png", ratio);
        EXPECT_EQ(shown(window->startButton()), start);
        engine().toggleStartStop();
        ASSERT_TRUE(engine().running());
        EXPECT_EQ(shown(window->startButton()), stop);
        engine().toggleStartStop();
        EXPECT_EQ(shown(window->startButton()), start);
        EXPECT_EQ(window->startButton()->size(), ButtonFace::Size);
        // Run by hand to close this case's window before the next openIn. GoogleTest calls it once
        // more after the body, so it has to stand a second call.
        TearDown();
    }
}

TEST_F(TranslatedFacesTest, TheLogoCarriesTheTranslatedLine) {
    openIn(":/i18n/kelvaro_de.qm");
    const qreal ratio = window->titleBar()->logo()->devicePixelRatioF();
    const QImage built = art(":/art/chrome/logo.png", ratio);
    const auto* logo = static_cast<const PictureButton*>(window->titleBar()->logo());
    EXPECT_EQ(shown(logo), LogoTagline::replaced(built, QStringLiteral("GRIFFBRETT-TRAINER"))
                               .convertToFormat(QImage::Format_ARGB32));
    // Without this, the check above would also pass if replaced handed its input back and the logo
    // had kept the built-in line.
    EXPECT_NE(shown(logo), built);
}

// A new user reads the note names of the program's language, on the
// circle and everywhere else; a style once chosen stays, whatever the
// language.
TEST_F(TranslatedFacesTest, TheCircleNamesTheNotesAsTheLanguageDoes) {
    // An empty chosen leaves the style to the language; a keyword must win over it, as in the last
    // two cases: English names under the German translation and German names without one.
    const struct {
        const char* language;
        const char* qm;
        const char* chosen; // the Display tab's keyword in kelvaro.conf; empty: none
        NoteNameStyle style;
    } cases[] = {
        {"English", "", "", NoteNameStyle::English},
        {"German", ":/i18n/kelvaro_de.qm", "", NoteNameStyle::German},
        {"Spanish", ":/i18n/kelvaro_es.qm", "", NoteNameStyle::Solfege},
        {"German, English names chosen", ":/i18n/kelvaro_de.qm", "english", NoteNameStyle::English},
        {"English, German names chosen", "", "german", NoteNameStyle::German},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // A file left by the case before could count as a chosen style, so every case starts
        // without one.
        QFile::remove(QDir(folder.path()).filePath(QStringLiteral("kelvaro.conf")));
        if (*c.chosen) {
            // The end of the block closes the file, so the text is written out before openIn
            // starts the window.
            QFile conf(QDir(folder.path()).filePath(QStringLiteral("kelvaro.conf")));
            ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
            conf.write(QByteArray("[Display]\nNoteNames=") + c.chosen + "\n");
        }
        openIn(c.qm);
        EXPECT_EQ(window->settings().display.noteNames, c.style);
        EXPECT_EQ(window->notesCircle()->nameStyle(), c.style);
        EXPECT_EQ(window->staff()->nameStyle(), c.style);
        const QString face = NotesCircle::faceArt(11, c.style, false);
        EXPECT_EQ(shown(window->notesCircle()->button(11)),
                  art(face.toLatin1().constData(), window->notesCircle()->devicePixelRatioF()));
        TearDown();
    }
}

} // namespace
