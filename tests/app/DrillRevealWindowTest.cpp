// The right answer after a miss and the notes a drill plays, through the
// main window's real widgets.
#include "WindowFixture.h"
#include "model/Instrument.h"
#include "views/FretboardView.h"
#include "views/NotesCircle.h"
#include "views/PictureButton.h"
#include "views/PictureLayer.h"
#include "views/StaffView.h"

#include <algorithm>
#include <functional>

#include "model/NoteSpelling.h"

#include <QSignalSpy>

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

// Drives a drill through the window and checks what its widgets show after a miss and which notes
// it asks to have played. Each test starts from the start button, and questions come by firing the
// question timer by hand, so no real time passes. Answers go straight to the drill controller,
// while the results are read back from the fretboard, the circle and the staff. The info dialog
// and the shake are switched off first, so a start leads directly to a question.
class DrillRevealWindowTest : public WindowFixture {
protected:
    void SetUp() override {
        Settings settings;
        settings.setOption(Settings::ShowInfo, false);
        settings.setOption(Settings::Shake, false);
        writeSettings(settings);
        openWindow();
    }
    void startDrill(DrillType type) {
        // Starts from the window's own settings, so the options chosen in SetUp stay in force and
        // only the type changes.
        Settings settings = window->settings();
        settings.drillType = static_cast<int>(type);
        window->applySettings(settings);
        QTest::mouseClick(window->startButton(), Qt::LeftButton, {}, {40, 17});
        fire(drill().questionTimer());
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_EQ(engine().phase(), DrillEngine::Phase::Asking);
    }
};

TEST_F(DrillRevealWindowTest, EachAnswerPlaceShowsTheRightAnswerUntilTheNextQuestion) {
    const struct {
        DrillType type;
        std::function<void(MainWindow&, const Question&)> miss;
        std::function<bool(MainWindow&, const Question&)> shown;
    } cases[] = {
        {DrillType::ShowNote, [](MainWindow&, const Question&) {},
         [](MainWindow& w, const Question& q) {
             const auto& lit = w.fretboard()->highlightedPositions();
             return std::find(lit.begin(), lit.end(), q.position) != lit.end();
         }},
        {DrillType::NameNote, [](MainWindow&, const Question&) {},
         [](MainWindow& w, const Question& q) {
             return w.notesCircle()->glowingPitchClass() == q.spelling->pitchClass();
         }},
        {DrillType::WriteNote, [](MainWindow&, const Question&) {},
         [](MainWindow& w, const Question& q) {
             return w.staff()->revealedNote() == q.spelling->text();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        startDrill(c.type);
        // A copy, because the engine's question may change when the timer fires below.
        const Question asked = engine().question();
        switch (answerKindOf(c.type)) {
        case AnswerKind::Fretboard:
            // Another fret on the same string, so surely a miss: asked fret 0 gives 1, asked fret
            // 7 gives 0.
            drill().answer(Answer::at({asked.position.string, asked.position.fret == 0 ? 1 : 0}),
                           InputMethod::Mouse);
            break;
        case AnswerKind::Circle:
            // The next semitone, wrapped to stay within 0 to 11: 11 becomes 0.
            drill().answer(Answer::pitchClass((asked.spelling->pitchClass() + 1) % 12),
                           InputMethod::Mouse);
            break;
        case AnswerKind::Staff:
            drill().answer(Answer::nothingWritten(), InputMethod::Mouse);
            break;
        }
        EXPECT_TRUE(c.shown(*window, asked));
        fire(drill().questionTimer());
        EXPECT_FALSE(c.shown(*window, asked)) << "gone with the next question";
        // Looks at all three places whatever the type, so a reveal left on another widget fails
        // too.
        EXPECT_TRUE(window->fretboard()->highlightedPositions().empty());
        EXPECT_EQ(window->notesCircle()->glowingPitchClass(), -1);
        EXPECT_EQ(window->staff()->revealedNote(), "");
        // Stops the drill; otherwise the click in the next startDrill would stop it instead of
        // starting one.
        QTest::mouseClick(window->startButton(), Qt::LeftButton, {}, {40, 17});
    }
}

TEST_F(DrillRevealWindowTest, TheEarDrillAsksForItsNoteAndAgainOnAStaffClick) {
    // Attached before the start, or the first question's request would be missed.
    QSignalSpy notes(&drill(), &DrillController::notePlayRequested);
    startDrill(DrillType::HearNote);
    const int midi = Instrument::standardGuitar().soundingMidi(engine().question().position);
    ASSERT_EQ(notes.count(), 1);
    EXPECT_EQ(notes.at(0).at(0).toInt(), midi);
    // The staff stays empty, since a written note would give the answer away.
    EXPECT_EQ(window->staff()->note(), "");
    QTest::mouseClick(window->staff()->staffPicture(), Qt::LeftButton, {}, {140, 100});
    // Exactly one more request for the click, and the guard for reading index 1 below.
    ASSERT_EQ(notes.count(), 2);
    EXPECT_EQ(notes.at(1).at(0).toInt(), midi);
    EXPECT_EQ(window->staff()->note(), "") << "the click writes nothing";
}

} // namespace
