// The pause after a miss in the main window: a click or a key ends it and
// is no answer to the next question; Stop still stops; the staff names the
// right note.
#include "WindowFixture.h"
#include "app/NoteKeyController.h"
#include "app/ShakeClickGuard.h"
#include "model/NoteNames.h"
#include "views/FretboardView.h"
#include "views/PictureButton.h"
#include "views/PictureLayer.h"
#include "views/StaffView.h"

#include <functional>

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

class AnswerPauseWindowTest : public WindowFixture {
protected:
    void SetUp() override {
        Settings settings;
        settings.setOption(Settings::ShowInfo, false);
        settings.setOption(Settings::Shake, false);
        settings.practice.answerPause = Settings::AnswerPause::UntilInput;
        writeSettings(settings);
        openWindow();
    }
    void startDrill(DrillType type) {
        Settings settings = window->settings();
        settings.drillType = static_cast<int>(type);
        window->applySettings(settings);
        QTest::mouseClick(window->startButton(), Qt::LeftButton, {}, {40, 17});
        fire(drill().questionTimer());
        ASSERT_EQ(engine().phase(), DrillEngine::Phase::Asking);
    }
    // A wrong place on the fretboard, so the question comes back.
    void missOnTheFretboard() {
        const Position p = engine().question().position;
        drill().answer(Answer::at({p.string, p.fret == 0 ? 1 : p.fret - 1}), InputMethod::Mouse);
        ASSERT_TRUE(engine().showingAnswer());
    }
    QPoint centreOf(Position position) const {
        const FretRect r = window->fretboard()->fretboardGeometry().rect(position);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
};

// The missed question comes back at once, so a click on its right place
// during the pause would be a right answer if it were taken as one.
TEST_F(AnswerPauseWindowTest, AClickOrAKeyEndsThePauseAndAnswersNothing) {
    const struct {
        const char* name;
        std::function<void(MainWindow&, QPoint)> act;
    } cases[] = {
        {"click on the answer",
         [](MainWindow& w, QPoint at) {
             QTest::mouseClick(w.fretboard(), Qt::LeftButton, {}, at);
         }},
        {"double click on the answer",
         [](MainWindow& w, QPoint at) {
             QTest::mouseDClick(w.fretboard(), Qt::LeftButton, {}, at);
         }},
        {"a key", [](MainWindow& w, QPoint) { QTest::keyClick(&w, 'a'); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startDrill(DrillType::ShowNote);
        const Question missed = engine().question();
        missOnTheFretboard();
        c.act(*window, centreOf(missed.position));
        EXPECT_EQ(engine().phase(), DrillEngine::Phase::Asking);
        EXPECT_EQ(engine().question(), missed);
        EXPECT_EQ(engine().progress().judged, 1);
        EXPECT_EQ(engine().progress().asked, 2);
        // A click elsewhere is an answer again.
        const Position p = missed.position;
        QTest::mouseClick(window->fretboard(), Qt::LeftButton, {},
                          centreOf({p.string, p.fret < 5 ? p.fret + 4 : p.fret - 4}));
        EXPECT_EQ(engine().progress().judged, 2);
        QTest::mouseClick(window->startButton(), Qt::LeftButton, {}, {40, 17});
        ASSERT_EQ(engine().phase(), DrillEngine::Phase::Idle);
    }
}

// A press while the window shakes is handed to the place it was aimed at,
// where it ends the pause as any click does.
TEST_F(AnswerPauseWindowTest, APressDuringTheShakeEndsThePauseOnly) {
    Settings settings = window->settings();
    settings.setOption(Settings::Shake, true);
    window->applySettings(settings);
    startDrill(DrillType::ShowNote);
    const Question missed = engine().question();
    const QPoint home = window->pos();
    missOnTheFretboard();
    const auto& guard = *window->findChild<ShakeClickGuard*>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return guard.isGrabbing(); }));
    const QPoint aimed = home + window->fretboard()->mapTo(window.get(), centreOf(missed.position));
    QTest::mousePress(window.get(), Qt::LeftButton, {}, aimed - window->geometry().topLeft());
    QTest::mouseRelease(window.get(), Qt::LeftButton, {}, aimed - window->geometry().topLeft());
    EXPECT_EQ(window->pos(), home);
    EXPECT_FALSE(guard.isGrabbing());
    EXPECT_EQ(engine().phase(), DrillEngine::Phase::Asking);
    EXPECT_EQ(engine().question(), missed);
    EXPECT_EQ(engine().progress().judged, 1);
}

TEST_F(AnswerPauseWindowTest, StopStopsAndATypedNameIsNotKept) {
    startDrill(DrillType::ShowNote);
    missOnTheFretboard();
    QTest::mouseClick(window->startButton(), Qt::LeftButton, {}, {40, 17});
    EXPECT_EQ(engine().phase(), DrillEngine::Phase::Idle);
    // A note name typed in the pause of a circle drill goes on, and is not
    // half an answer to the next question.
    startDrill(DrillType::NameNote);
    const int pitch = engine().question().spelling->pitchClass();
    drill().answer(Answer::pitchClass((pitch + 1) % 12), InputMethod::Mouse);
    ASSERT_TRUE(engine().showingAnswer());
    QTest::keyClick(window.get(), 'c');
    EXPECT_EQ(engine().phase(), DrillEngine::Phase::Asking);
    EXPECT_FALSE(window->findChild<NoteKeyController*>()->pauseTimer().isActive());
}

// While the answer of a Write note miss shows, the name is that of the
// note asked, whatever the pointer passes over.
TEST_F(AnswerPauseWindowTest, WriteNoteNamesTheRightNote) {
    startDrill(DrillType::WriteNote);
    const Question asked = engine().question();
    drill().answer(Answer::nothingWritten(), InputMethod::Mouse);
    ASSERT_TRUE(engine().showingAnswer());
    const std::string right = noteName(*asked.spelling, window->settings().display.noteNames);
    EXPECT_EQ(window->staff()->noteName().toStdString(), right);
    QWidget* staff = window->staff()->staffPicture();
    for (const int y : {10, 40, 70, 100})
        QTest::mouseMove(staff, {staff->width() / 3, y});
    EXPECT_EQ(window->staff()->noteName().toStdString(), right);
    EXPECT_EQ(window->staff()->revealedNote(), asked.spelling->text());
    // The next question writes again.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_TRUE(window->staff()->isWritable());
}

} // namespace
