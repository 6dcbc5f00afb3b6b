// Drills on other necks than the six-string guitar: the strings and frets
// asked come from the instrument, a capo takes the frets below it away, and
// a change of instrument stops the drill that runs.
#include "DrillHarness.h"
#include "model/FretRange.h"
#include "model/InstrumentPresets.h"

#include <set>

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

Instrument preset(const char* keyword) {
    InstrumentChoice choice;
    choice.preset = keyword;
    return makeInstrument(choice);
}

class InstrumentDrill : public DrillHarness {
protected:
    void use(const Instrument& instrument) {
        table.setInstrument(instrument);
        engine.instrumentChanged();
    }
    QuestionMaker maker{table, random};
};

// Every string of the neck is drawn and none beyond it, and the frets end
// at the neck's last.
TEST_F(InstrumentDrill, QuestionsCoverEveryStringOfTheNeck) {
    for (const char* keyword : {"bass4", "guitar7", "guitar8", "ukulele"}) {
        SCOPED_TRACE(keyword);
        use(preset(keyword));
        const Instrument& instrument = table.instrument();
        Settings limits = settings;
        limits.highFret = Instrument::MaxFrets;
        std::set<int> strings;
        int highest = 0;
        for (int i = 0; i < 2000; ++i) {
            const auto q = maker.draw(limits, std::nullopt);
            ASSERT_TRUE(q);
            ASSERT_TRUE(instrument.has(q->position));
            strings.insert(q->position.string);
            highest = std::max(highest, q->position.fret);
        }
        EXPECT_EQ(static_cast<int>(strings.size()), instrument.strings());
        EXPECT_EQ(*strings.begin(), 1);
        EXPECT_EQ(*strings.rbegin(), instrument.strings());
        EXPECT_EQ(highest, lastFretShown(instrument, skinOrClassical(limits.skin)));
    }
}

// A string switched off is never asked, on the seventh and eighth strings
// as on the first six.
TEST_F(InstrumentDrill, TheStringChoiceReachesTheSeventhAndEighthStrings) {
    use(preset("guitar8"));
    Settings limits = settings;
    limits.strings = {false, false, false, false, false, false, false, true};
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(maker.draw(limits, std::nullopt)->position.string, 8);
    limits.strings[7] = false;
    EXPECT_FALSE(maker.usable(limits));
}

// Weights made for six strings leave the eighth string's positions out of
// the weak-spot draw rather than reading past the grid.
TEST_F(InstrumentDrill, AGridWithoutAStringNeverDrawsIt) {
    use(preset("guitar8"));
    QuestionMaker::Weights weights(6, 24, 1.0);
    for (int i = 0; i < 500; ++i)
        EXPECT_LE(maker.draw(settings, std::nullopt, &weights)->position.string, 6);
}

// With a capo on fret 3 the frets below it are never asked nor taken, the
// capo's fret is asked as an open string is, and a range wholly below the
// capo asks nothing.
TEST_F(InstrumentDrill, ACapoTakesTheFretsBelowItAway) {
    Instrument capoed = Instrument::standardGuitar();
    capoed.capo = 3;
    use(capoed);
    change([](Settings& s) {
        s.lowFret = 0;
        s.highFret = 5;
    });
    std::set<int> frets;
    for (int i = 0; i < 1000; ++i)
        frets.insert(maker.draw(settings, std::nullopt)->position.fret);
    EXPECT_EQ(frets, (std::set<int>{3, 4, 5}));

    choose(FiftyQuestions, DrillType::ShowNote);
    startDrill();
    const Position asked = engine.question().position;
    engine.answer(Answer::at({asked.string, 2}), InputMethod::Mouse);
    EXPECT_EQ(engine.phase(), DrillEngine::Phase::Asking); // no answer at all
    // The right answer shown after a miss never lies below the capo.
    engine.answer(Answer::at({asked.string, asked.fret == 5 ? 4 : 5}), InputMethod::Mouse);
    ASSERT_TRUE(view.revealed);
    for (const Position p : view.revealed->positions)
        EXPECT_GE(p.fret, 3);
    engine.toggleStartStop();

    change([](Settings& s) { s.highFret = 2; });
    EXPECT_FALSE(maker.usable(settings));
    engine.toggleStartStop();
    EXPECT_FALSE(engine.running());
}

TEST_F(InstrumentDrill, ANewInstrumentStopsTheDrillAndForgetsItsPositions) {
    choose(FiftyQuestions, DrillType::ShowNote);
    startDrill();
    answer(false);
    ASSERT_TRUE(engine.repeatPending());
    use(preset("bass4"));
    EXPECT_FALSE(engine.running());
    EXPECT_FALSE(engine.repeatPending());
    EXPECT_TRUE(view.stopButton == false);
    startDrill();
    EXPECT_TRUE(table.instrument().has(engine.question().position));
    EXPECT_LE(engine.question().position.string, 4);
}

} // namespace
