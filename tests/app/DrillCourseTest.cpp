// The course of drills in the window: time-mode drills run out on the
// clock, a stop in the pause asks nothing more, a restart gets its full
// time, and a wrongly answered question opens the next drill.
#include "WholeDrillFixture.h"

using namespace kelvaro;
using namespace kelvaro::test;

namespace {

using DrillCourseTest = WholeDrillFixture;

std::string remaining(int seconds) {
    const int rest = seconds % 60;
    return "time remaining: " + std::to_string(seconds / 60) + ":" + (rest < 10 ? "0" : "") +
           std::to_string(rest);
}

TEST_F(DrillCourseTest, AMinuteWithoutAnswersEndsAtZeroWithNothingCounted) {
    choose({.mode = 0, .type = NameNoteType});
    clickStart();
    EXPECT_EQ(line(0), "total questions: 0");
    EXPECT_EQ(line(4), "time remaining: 1:00");
    fireTimer(1);
    ASSERT_TRUE(markedPosition().has_value());
    for (int second = 1; second <= 60; ++second) {
        fireTimer(3);
        ASSERT_EQ(line(4), remaining(60 - second));
    }
    EXPECT_TRUE(window->drill().DrillRunning); // the length has not run out yet
    fireTimer(2);
    infoScript->then([&] {
        EXPECT_EQ(info().infoLine(0)->text(), "correct answers: 0");
        EXPECT_EQ(info().infoLine(1)->text(), "wrong answers: 0");
        EXPECT_EQ(info().message()->text(), "Drill over!");
        closeInfo();
    });
    fireTimer(3);
    EXPECT_EQ(infoScript->showings(), 1);
    EXPECT_EQ(line(4), "time remaining: 0:00"); // never below
    EXPECT_TRUE(startPictureShows(":/art/chrome/start.png"));
    EXPECT_FALSE(window->fretboard()->markerVisible());
    EXPECT_FALSE(window->timer(3).isActive());
}

TEST_F(DrillCourseTest, ARestartedTwoMinuteDrillGetsTheFullTwoMinutes) {
    choose({.mode = 1, .type = ShowNoteType});
    clickStart();
    fireTimer(1);
    for (int second = 1; second <= 30; ++second)
        fireTimer(3);
    EXPECT_EQ(line(4), "time remaining: 1:30");
    clickStart(); // stop
    EXPECT_EQ(line(4), "time remaining: 1:30");

    clickStart();
    EXPECT_EQ(line(4), "time remaining: 2:00");
    ASSERT_TRUE(window->timer(2).isActive());
    EXPECT_EQ(window->timer(2).interval(), 120000);
    fireTimer(1);
    for (int second = 1; second < 120; ++second)
        fireTimer(3);
    EXPECT_EQ(line(4), "time remaining: 0:01");
    EXPECT_TRUE(window->drill().DrillRunning);
    fireTimer(2);
    infoScript->then([&] { closeInfo(); });
    fireTimer(3);
    EXPECT_EQ(infoScript->showings(), 1);
    EXPECT_FALSE(window->drill().DrillRunning);
}

TEST_F(DrillCourseTest, AStopInThePauseAsksNoNewQuestion) {
    choose({.type = ShowNoteType});
    clickStart();
    fireTimer(1);
    const std::string asked = staffSpelling();
    answer(ShowNoteType, shownQuestion(ShowNoteType), true);
    ASSERT_TRUE(window->timer(1).isActive()); // the pause
    const Position pressed = *markedPosition();
    EXPECT_EQ(line(0), "remaining questions: 19");

    clickStart(); // stop
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->timer(1).isActive());
    EXPECT_FALSE(window->timer(3).isActive());
    EXPECT_TRUE(startPictureShows(":/art/chrome/start.png"));
    EXPECT_TRUE(preferencesEnabled());
    EXPECT_EQ(staffSpelling(), asked); // the answered question stays
    EXPECT_FALSE(window->fretboard()->markerVisible());
    EXPECT_EQ(verdict(), "Correct!");
    EXPECT_EQ(line(0), "remaining questions: 19");
    EXPECT_EQ(infoScript->showings(), 0); // a stop shows no summary
    // The fretboard takes presses again, but judges none.
    clickPosition(pressed);
    EXPECT_EQ(line(1), "correct answers: 1");
}

// The question answered wrongly last is the first of the next drill, also
// when that drill is of another type and whether the drill ended or was
// stopped.
TEST_F(DrillCourseTest, AWrongLastAnswerOpensTheNextDrillOfAnotherType) {
    const struct {
        int firstType;
        int secondType;
        bool runToTheEnd;
    } cases[] = {
        {ShowNoteType, WriteNoteType, true},
        {NameNoteType, FlashType, false},
        {WriteNoteType, VisualizeType, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.firstType << " then " << c.secondType);
        choose({.type = c.firstType});
        clickStart();
        const int questions = c.runToTheEnd ? 20 : 3;
        for (int i = 0; i < questions; ++i) {
            fireTimer(1);
            const bool last = i == questions - 1;
            if (last && c.runToTheEnd)
                infoScript->then([&] { closeInfo(); });
            answer(c.firstType, shownQuestion(c.firstType), last ? false : true);
        }
        if (!c.runToTheEnd)
            clickStart(); // stop
        ASSERT_FALSE(window->drill().DrillRunning);
        const tnota wrong = window->drill().CurrentQuestion;

        choose({.type = c.secondType});
        clickStart();
        fireTimer(1);
        const ShownQuestion shown = shownQuestion(c.secondType);
        if (shown.position) {
            EXPECT_EQ(*shown.position, (Position{wrong.StringNo, wrong.Fret}));
        } else {
            EXPECT_EQ(shown.spelling, wrong.Note);
        }
        answer(c.secondType, shown, true);
        EXPECT_EQ(verdict(), "Correct!");
        clickStart(); // stop
    }
}

} // namespace
