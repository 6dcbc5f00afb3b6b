/*
 * Checks the musical side of an instrument: which strings, frets and clef a choice yields, and how
 * each position's pitch is spelled on the staff. Choices go through makeInstrument, and the
 * resulting instrument feeds a SpellingTable whose cells are compared with stored text, with
 * expected rows or with the instrument's own written pitches. Two octave numberings meet here:
 * tuning names put MIDI 60 at C4, while written spellings put it at c2.
 */
#include "model/InstrumentPresets.h"
#include "model/Spelling.h"
#include "model/SpellingTable.h"

#include "SpellingText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kelvaro::data {
// A const at namespace scope has internal linkage by default, so extern is needed here, and the
// definition must have external linkage too or the tests will not link.
extern const std::string_view SpellingTableText;
}

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

// The built-in table's text: a comment line, then a block of 25 cells per
// string starting with the lowest, each cell the text forms of its
// spellings between single spaces.
std::vector<std::string> builtInLines() {
    std::vector<std::string> lines;
    std::string_view text = data::SpellingTableText;
    while (!text.empty()) {
        // find gives npos when the last line has no newline; the two min calls turn that into the
        // text's end, since remove_prefix beyond the size is undefined. A final newline adds no
        // empty line.
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string line(text.substr(0, end));
        // Text with CRLF line ends would otherwise keep a carriage return on each line and match
        // no cell.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

TEST(ComputedSpellings, StandardTuningEqualsTheBuiltInTableCellForCell) {
    const std::vector<std::string> lines = builtInLines();
    Instrument guitar = Instrument::standardGuitar();
    // The stored text has 25 cells per string, frets 0 to 24, so the guitar must reach fret 24
    // whatever its own count is.
    guitar.frets = 24;
    const SpellingTable computed(guitar);
    ASSERT_EQ(computed.strings(), 6);
    int cells = 0;
    for (int s = 1; s <= 6; ++s)
        for (int fret = 0; fret <= 24; ++fret) {
            SCOPED_TRACE("string " + std::to_string(s) + ", fret " + std::to_string(fret));
            const std::size_t line = 1 + static_cast<std::size_t>((6 - s) * 25 + fret);
            ASSERT_LT(line, lines.size());
            ASSERT_FALSE(lines[line].empty());
            // every spelling, in order
            EXPECT_EQ(cellText(computed.spellingsAt({s, fret})), lines[line]);
            ++cells;
        }
    EXPECT_EQ(cells, 150);
}

// One row per preset: the open strings as a tuner names them (lowest
// first), the written open strings and where the staff puts them.
TEST(InstrumentPresets, OpenStringsAndTheirWrittenNotes) {
    struct Row {
        std::string_view preset;
        std::string tuning;
        std::string writtenOpen; // the first spelling of each open string, lowest first
        Clef clef;
    };
    // Guitars and basses are written an octave above their sound: E2 is MIDI 40 and its e1 is 52.
    // The ukuleles are written as they sound: G4 and g2 are both 67.
    const Row rows[] = {
        {"guitar", "E2 A2 D3 G3 B3 E4", "e1 a1 d2 g2 b2 e3", Clef::Treble},
        {"guitar-drop-d", "D2 A2 D3 G3 B3 E4", "d1 a1 d2 g2 b2 e3", Clef::Treble},
        {"guitar-d-standard", "D2 G2 C3 F3 A3 D4", "d1 g1 c2 f2 a2 d3", Clef::Treble},
        {"guitar-half-step-down", "D#2 G#2 C#3 F#3 A#3 D#4", "d1s g1s c2s f2s a2s d3s",
         Clef::Treble},
        {"guitar-dadgad", "D2 A2 D3 G3 A3 D4", "d1 a1 d2 g2 a2 d3", Clef::Treble},
        {"guitar-open-g", "D2 G2 D3 G3 B3 D4", "d1 g1 d2 g2 b2 d3", Clef::Treble},
        {"guitar-open-d", "D2 A2 D3 F#3 A3 D4", "d1 a1 d2 f2s a2 d3", Clef::Treble},
        {"guitar-open-e", "E2 B2 E3 G#3 B3 E4", "e1 b1 e2 g2s b2 e3", Clef::Treble},
        {"guitar7", "B1 E2 A2 D3 G3 B3 E4", "b0 e1 a1 d2 g2 b2 e3", Clef::Treble},
        {"guitar7-drop-a", "A1 E2 A2 D3 G3 B3 E4", "a0 e1 a1 d2 g2 b2 e3", Clef::Treble},
        {"guitar8", "F#1 B1 E2 A2 D3 G3 B3 E4", "f0s b0 e1 a1 d2 g2 b2 e3", Clef::Treble},
        {"bass4", "E1 A1 D2 G2", "e0 a0 d1 g1", Clef::Bass},
        {"bass5", "B0 E1 A1 D2 G2", "b-1 e0 a0 d1 g1", Clef::Bass},
        {"bass6", "B0 E1 A1 D2 G2 C3", "b-1 e0 a0 d1 g1 c2", Clef::Bass},
        {"ukulele", "G4 C4 E4 A4", "g2 c2 e2 a2", Clef::Treble},
        {"ukulele-low-g", "G3 C4 E4 A4", "g1 c2 e2 a2", Clef::Treble},
    };
    // A preset added without a row here fails at once instead of going untested.
    ASSERT_EQ(instrumentPresets().size(), std::size(rows));
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.preset));
        // The zeros are the fret count and the capo. A fret count of 0 leaves the number to the
        // instrument; it does not mean a neck without frets.
        const Instrument i = makeInstrument({std::string(row.preset), {}, 0, 0});
        EXPECT_EQ(i.preset, row.preset);
        EXPECT_EQ(i.tuningText(), row.tuning);
        EXPECT_EQ(i.clef, row.clef);
        const SpellingTable table(i);
        std::string written;
        // Counting down from the highest string number matches the order of the tuning text. That
        // is not always rising pitch: the ukulele starts on G4, above its C4.
        for (int s = i.strings(); s >= 1; --s)
            written += (written.empty() ? "" : " ") + table.spellingsAt({s, 0}).front().text();
        EXPECT_EQ(written, row.writtenOpen);
        // Every cell's spellings are spellings of the position's written
        // pitch, and each reads back from the text the history stores.
        for (int s = 1; s <= i.strings(); ++s)
            for (int fret = 0; fret <= i.frets; ++fret)
                for (const Spelling& spelling : table.spellingsAt({s, fret})) {
                    EXPECT_EQ(spelling.writtenMidi(), i.writtenMidi({s, fret})) << spelling.text();
                    EXPECT_EQ(Spelling::parse(spelling.text()), spelling);
                }
    }
}

TEST(InstrumentChoice, CustomTuningsFretsAndCapoAreKeptInRange) {
    InstrumentChoice choice{"custom", parseTuning("D2 A2 D3 G3 B3 E4"), 30, 15};
    Instrument i = makeInstrument(choice);
    EXPECT_EQ(i.preset, "custom");
    EXPECT_EQ(i.tuningText(), "D2 A2 D3 G3 B3 E4");
    EXPECT_EQ(i.frets, Instrument::MaxFrets);
    EXPECT_EQ(i.capo, Instrument::MaxCapo);

    // A custom tuning that cannot be used is the guitar's, under its own name.
    choice.customStrings = {40, 45};
    // Two strings are fewer than the four a tuning needs, so the standard strings step in while
    // the preset name stays "custom". An unknown keyword such as "lute" becomes "guitar" in name
    // as well.
    i = makeInstrument(choice);
    EXPECT_EQ(i.preset, "custom");
    EXPECT_EQ(i.tuningText(), "E2 A2 D3 G3 B3 E4");

    // How a custom tuning is written follows its range.
    EXPECT_EQ(makeInstrument({"custom", parseTuning("C1 F1 A#1 D#2"), 0, 0}).clef, Clef::Bass);
    // The lowest string here is D4, in the ukulele's range, so the notes are written where they
    // sound.
    EXPECT_EQ(makeInstrument({"custom", parseTuning("A4 D4 F#4 B4"), 0, 0}).writtenShift, 0);

    EXPECT_EQ(makeInstrument({"lute", {}, 0, 0}).preset, "guitar");
    EXPECT_TRUE(parseTuning("E2 A2 X3").empty());
    EXPECT_TRUE(parseTuning("E2 A2 D3").empty()); // fewer than four strings
}

TEST(InstrumentCapo, PositionsBelowTheCapoAreNotPlayedAndItsFretIsTheNut) {
    Instrument i = makeInstrument({"guitar", {}, 0, 3});
    EXPECT_EQ(i.firstFret(), 3);
    EXPECT_FALSE(i.playable({6, 2}));
    EXPECT_TRUE(i.playable({6, 3}));
    // Frets count from the real nut even with a capo: open string 6 is 40, and fret 3 gives 40 + 3
    // = 43.
    EXPECT_EQ(i.soundingMidi({6, 3}), 43); // G2: the capo's fret sounds as the open string did
    EXPECT_FALSE(i.playable({7, 3}));      // a six-string neck has no seventh string
    EXPECT_FALSE(i.playable({1, 23}));
}

TEST(SpellingValue, TextFormsRoundTripAndBadTextsAreRefused) {
    struct Case {
        std::string_view text;
        int letter, accidental, octave, midi;
    };
    // Letters count from c = 0 to b = 6, and written MIDI is 36 + 12 * octave + the letter's
    // semitones + the accidental. For b1ff that is 36 + 12 + 11 - 2 = 57, and for b-1 it is 36 -
    // 12 + 11 = 35.
    for (const Case& c :
         {Case{"e1", 2, 0, 1, 52}, Case{"F1S", 3, 1, 1, 54}, Case{"b1ff", 6, -2, 1, 57},
          Case{"b-1", 6, 0, -1, 35}, Case{"c5", 0, 0, 5, 96}}) {
        SCOPED_TRACE(std::string(c.text));
        const auto s = Spelling::parse(c.text);
        ASSERT_TRUE(s);
        EXPECT_EQ((Spelling{c.letter, c.accidental, c.octave}), *s);
        EXPECT_EQ(s->writtenMidi(), c.midi);
        EXPECT_EQ(Spelling::parse(s->text()), s);
    }
    // The form is a letter, an octave, then at most two equal accidentals. So "es1" fails on
    // order, "e1sf" on mixed signs, "e1sss" on length and "e-" on a sign without a digit.
    for (const std::string_view bad : {"", "e", "h1", "e1x", "e1sf", "e1sss", "e-", "es1"})
        EXPECT_FALSE(Spelling::parse(bad)) << bad;
    // One step below c of octave 0 is b of octave -1, so the division into octaves has to round
    // down: -1 = 7 * -1 + 6.
    EXPECT_EQ(Spelling::natural(-1).text(), "b-1");
}

TEST(MidiNames, NamesAndTheirNotesAgree) {
    const std::pair<int, const char*> names[] = {{40, "E2"},  {59, "B3"}, {60, "C4"},
                                                 {61, "C#4"}, {0, "C-1"}, {127, "G9"}};
    for (const auto& [midi, name] : names)
        EXPECT_EQ(midiName(midi), name);
    // Going through the whole MIDI range includes the negative octave, where the minus sign must
    // be read as part of the number.
    for (int midi = 0; midi <= 127; ++midi)
        EXPECT_EQ(midiOfName(midiName(midi)), midi) << midiName(midi);
    // Flats are accepted on input: B1 is 35, less one is 34. An accidental after the octave is
    // refused with -1, which is no MIDI note.
    EXPECT_EQ(midiOfName("Bb1"), 34);
    EXPECT_EQ(midiOfName("B1b"), -1);
}

} // namespace
