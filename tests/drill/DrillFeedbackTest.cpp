// What a drill shows and plays around a verdict: the right answer after a
// miss, the note names, the heard note, and the summary's extra lines.
#include "DrillHarness.h"

#include <algorithm>

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

// Adds helpers that narrow a drill to a few strings or one fret, so that a test knows beforehand
// which positions can be asked.
class DrillFeedback : public DrillHarness {
protected:
    // Clears all the flags first, then sets the wanted ones. Strings are numbered from 1 and the
    // flags from 0, so {1, 2} sets flags 0 and 1.
    void onlyStrings(std::initializer_list<int> strings) {
        change([&](Settings& s) {
            s.strings = {};
            for (const int string : strings)
                s.strings[static_cast<std::size_t>(string - 1)] = true;
        });
    }
    void onlyFret(int fret) {
        change([&](Settings& s) { s.lowFret = s.highFret = fret; });
    }
    // Orders by string, then fret, so that lists can be compared whatever order the engine builds
    // them in. It sorts its own copy and leaves the caller's list alone.
    static std::vector<Position> sorted(std::vector<Position> positions) {
        std::sort(positions.begin(), positions.end(), [](Position a, Position b) {
            return a.string != b.string ? a.string < b.string : a.fret < b.fret;
        });
        return positions;
    }
};

TEST_F(DrillFeedback, AMissShowsTheRightAnswerWhereItIsGivenUntilTheRepeatIsAsked) {
    for (const DrillType type : {DrillType::NameNote, DrillType::ShowNote, DrillType::WriteNote,
                                 DrillType::Flash, DrillType::Visualize, DrillType::HearNote}) {
        SCOPED_TRACE(static_cast<int>(type));
        choose(TwentyQuestions, type);
        startDrill();
        // Also settles the question carried over from the type before, which was stopped on a
        // miss, so the question missed below is a newly drawn one.
        answer(true);
        EXPECT_FALSE(view.revealed) << "nothing to show after a right answer";
        nextQuestion();
        const Question missed = engine.question();
        answer(false);
        // Has to be an ASSERT, since the next line dereferences the optional.
        ASSERT_TRUE(view.revealed);
        const RevealedAnswer& shown = *view.revealed;
        EXPECT_EQ(shown.where, answerKindOf(type));
        // Which field of the revealed answer holds it depends on the kind: a pitch class for the
        // circle, a spelling for the staff, a list of positions for the fretboard.
        switch (shown.where) {
        case AnswerKind::Circle:
            EXPECT_EQ(shown.pitchClass, missed.spelling->pitchClass());
            break;
        case AnswerKind::Staff:
            EXPECT_EQ(shown.spelling, missed.spelling);
            break;
        case AnswerKind::Fretboard:
            // The list must hold the position asked, and whatever else it holds must sound at the
            // very same pitch, octave included.
            EXPECT_NE(std::find(shown.positions.begin(), shown.positions.end(), missed.position),
                      shown.positions.end());
            for (const Position p : shown.positions)
                EXPECT_EQ(table.instrument().soundingMidi(p),
                          table.instrument().soundingMidi(missed.position));
            break;
        }
        nextQuestion();
        EXPECT_FALSE(view.revealed) << "cleared when the next question shows";
        EXPECT_EQ(engine.question(), missed) << "the missed question is asked again";
        // A second miss puts the answer back on show, so that the stop has something to clear.
        answer(false);
        EXPECT_TRUE(view.revealed);
        engine.toggleStartStop();
        EXPECT_FALSE(view.revealed) << "cleared by a stop";
    }
}

// The setting governs just what is shown; the repeat of a missed question does not depend on it.
TEST_F(DrillFeedback, WithTheAnswerNotShownAMissStillComesBack) {
    change([](Settings& s) { s.practice.showAnswer = false; });
    choose(TwentyQuestions, DrillType::ShowNote);
    startDrill();
    const Question missed = engine.question();
    answer(false);
    EXPECT_FALSE(view.revealed);
    nextQuestion();
    EXPECT_EQ(engine.question(), missed);
}

// Strings 1 and 2 at fret 5 ask A4 (s1f5) or E4 (s2f5); each sounds once
// more on the other string, outside the fret range but on the fretboard.
// String 3 has both too, but is not asked.
TEST_F(DrillFeedback, TheFretboardShowsEveryPlaceOfThePitchOnTheDrillsStrings) {
    onlyStrings({1, 2});
    onlyFret(5);
    const struct {
        DrillType type;
        bool forceString;
        bool everyPlace;
    } cases[] = {
        {DrillType::ShowNote, false, true},
        {DrillType::ShowNote, true, false}, // only the string shown counts
        {DrillType::Flash, false, true},
        {DrillType::HearNote, true, true}, // a forced string means nothing here
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << static_cast<int>(c.type) << " forced " << c.forceString);
        change([&](Settings& s) { s.setOption(Settings::ForceString, c.forceString); });
        choose(TwentyQuestions, c.type);
        startDrill();
        // Each round takes two verdicts, a miss and its repeat, so six rounds use 12 of the 20 and
        // the drill does not end inside the loop.
        for (int i = 0; i < 6; ++i) {
            const Position asked = engine.question().position;
            std::vector<Position> expected{asked};
            // A4 asked on string 1 is also at string 2 fret 10, and E4 asked on string 2 is also
            // the open string 1. With a forced string the position asked stands alone.
            if (c.everyPlace)
                expected.push_back(asked.string == 1 ? Position{2, 10} : Position{1, 0});
            // The open sixth string is a low E, neither A4 nor E4, so this is a sure miss in every
            // case.
            engine.answer(Answer::at({6, 0}), InputMethod::Mouse);
            ASSERT_TRUE(view.revealed);
            EXPECT_EQ(sorted(view.revealed->positions), sorted(expected));
            nextQuestion();
            // The repeat has to be answered right, or the same question would stay owed and no new
            // one would be drawn.
            answer(true);
            nextQuestion();
        }
        engine.toggleStartStop();
    }
}

TEST_F(DrillFeedback, NoteNamesHiddenOnlyWhileADrillAsksWithThemOff) {
    for (const DrillType type : {DrillType::ShowNote, DrillType::Flash, DrillType::WriteNote}) {
        for (const bool showNames : {true, false}) {
            SCOPED_TRACE(::testing::Message() << static_cast<int>(type) << " names " << showNames);
            change([&](Settings& s) { s.practice.showNames = showNames; });
            choose(TwentyQuestions, type);
            startDrill();
            EXPECT_EQ(view.noteNameVisible, showNames);
            answer(false);
            // The repeat after a miss must follow the setting too, not bring the names back.
            nextQuestion();
            EXPECT_EQ(view.noteNameVisible, showNames);
            engine.toggleStartStop();
            EXPECT_TRUE(view.noteNameVisible) << "the names come back outside a drill";
        }
    }
}

TEST_F(DrillFeedback, HearNotePlaysItsNoteShowsNothingAndReplaysOnRequest) {
    change([](Settings& s) { s.sound.enabled = false; }); // the ear drill plays regardless
    choose(TwentyQuestions, DrillType::HearNote);
    startDrill();
    const Position asked = engine.question().position;
    EXPECT_EQ(view.played, std::vector<Position>{asked});
    // The staff, the name and the marker would each give the note away, so the sound is all the
    // user gets.
    EXPECT_FALSE(view.staffNote);
    EXPECT_EQ(view.noteName, "");
    EXPECT_FALSE(view.markerVisible);
    EXPECT_TRUE(view.fretboardInput && view.layout.staffVisible)
        << "pressed, and clicked to replay";
    engine.replayQuestion();
    EXPECT_EQ(view.played, (std::vector<Position>{asked, asked}));
    answer(true);
    engine.replayQuestion(); // the pause: the question is answered
    EXPECT_EQ(view.played.size(), 2u);
    engine.toggleStartStop();
    engine.replayQuestion();
    EXPECT_EQ(view.played.size(), 2u);
}

// A4 on string 1, fret 5 (MIDI 69) is asked every time.
TEST_F(DrillFeedback, HearNoteTakesThePitchOnAnyStringButNotAnotherOctave) {
    onlyStrings({1});
    onlyFret(5);
    // The forced string is switched on to show that it has no say here: the presses on strings 2,
    // 3 and 4 still count as right.
    change([](Settings& s) { s.setOption(Settings::ForceString, true); });
    choose(FiftyQuestions, DrillType::HearNote);
    startDrill();
    // The open strings 1 to 4 are MIDI 64, 59, 55 and 50, so the first four presses all reach 69.
    // The next two are an octave off, at 81 and 57, and the last two a half step off, at 68 and
    // 70.
    const struct {
        Position pressed;
        bool right;
    } cases[] = {
        {{1, 5}, true},  {{2, 10}, true}, {{3, 14}, true}, {{4, 19}, true}, {{1, 17}, false}, // A5
        {{4, 7}, false},                                                                      // A3
        {{2, 9}, false}, {{1, 6}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "s" << c.pressed.string << "f" << c.pressed.fret);
        ASSERT_EQ(engine.question().position, (Position{1, 5}));
        // The count runs on through the whole drill, so each case looks at the difference its own
        // press makes.
        const int correctBefore = engine.progress().correct;
        engine.answer(Answer::at(c.pressed), InputMethod::Mouse);
        EXPECT_EQ(engine.progress().correct - correctBefore, c.right ? 1 : 0);
        EXPECT_EQ(view.verdict, c.right ? "Correct!" : "Try Again.");
        nextQuestion();
    }
}

TEST_F(DrillFeedback, NotesArePlayedWhenTheSoundChoicesAskForThem) {
    // The two play choices are independent of each other, and both give way to the main sound
    // switch, as the last case shows.
    const struct {
        const char* name;
        bool enabled, playQuestion, playCorrection;
        bool questionPlayed, correctionPlayed;
    } cases[] = {
        {"neither", true, false, false, false, false},
        {"each question", true, true, false, true, false},
        {"the correction", true, false, true, false, true},
        {"sound off", false, true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        change([&](Settings& s) {
            s.sound.enabled = c.enabled;
            s.sound.playQuestion = c.playQuestion;
            s.sound.playCorrection = c.playCorrection;
        });
        choose(TwentyQuestions, DrillType::NameNote);
        view.played.clear();
        startDrill();
        const Position asked = engine.question().position;
        EXPECT_EQ(view.played.size(), c.questionPlayed ? 1u : 0u);
        // A replay sounds just when the question itself did: one note becomes two, and none stays
        // none.
        engine.replayQuestion();
        EXPECT_EQ(view.played.size(), c.questionPlayed ? 2u : 0u) << "replayed as it was played";
        // Drops the question's notes, so that what is left after the miss is the correction alone.
        view.played.clear();
        answer(false);
        EXPECT_EQ(view.played,
                  c.correctionPlayed ? std::vector<Position>{asked} : std::vector<Position>{});
        engine.toggleStartStop();
    }
}

TEST_F(DrillFeedback, TheSummaryHasTheMedianAnswerTimeAndEachMissedPositionOnce) {
    // Passes no recorder, just a time source. With the fake clock the measured answer times equal
    // the advances below to the millisecond.
    engine.setRecorder(nullptr, [this] { return clock.now(); });
    onlyStrings({6});
    // Four positions for twenty questions make it likely that one is missed more than once, which
    // the list of missed positions must not show twice.
    change([](Settings& s) {
        s.lowFret = 0;
        s.highFret = 3;
    });
    choose(TwentyQuestions, DrillType::ShowNote);
    startDrill();
    std::vector<int> times;
    std::vector<Position> missed;
    for (int i = 0; i < 20; ++i) {
        // 7 and 20 share no factor, so (i * 7) % 20 takes each value from 0 to 19 once: 300, 1259,
        // 2218, then 437 and so on.
        const int thinking = 300 + 137 * ((i * 7) % 20); // every time different, out of order
        clock.advance(thinking);
        times.push_back(thinking);
        const bool right = i % 3 != 0;
        const Position asked = engine.question().position;
        // Keeps the order of the first misses, since the comparison at the end is by order as well
        // as content.
        if (!right && std::find(missed.begin(), missed.end(), asked) == missed.end())
            missed.push_back(asked);
        answer(right);
        if (i < 19)
            nextQuestion();
    }
    ASSERT_EQ(view.summaries.size(), 1u);
    std::sort(times.begin(), times.end());
    // Sorted, entry k is 300 + 137 * k, so the two middle ones are 1533 and 1670. The engine
    // reports 1670, not their mean.
    EXPECT_EQ(view.summaries[0].medianAnswerMs, times[10]) << "the upper middle of twenty";
    EXPECT_EQ(view.summaries[0].missed, missed);
}

TEST_F(DrillFeedback, ADrillWithoutAnswersHasNoMedian) {
    engine.setRecorder(nullptr, [this] { return clock.now(); });
    choose(OneMinute, DrillType::ShowNote);
    startDrill();
    clock.advance(60'000);
    ASSERT_EQ(view.summaries.size(), 1u);
    // -1 marks that nothing was measured; 0 could be taken for an answer time.
    EXPECT_EQ(view.summaries[0].medianAnswerMs, -1);
    EXPECT_TRUE(view.summaries[0].missed.empty());
}

} // namespace
