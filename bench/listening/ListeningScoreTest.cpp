/*
 * Pins down the scoring rules, the truth-file reader and the two parsers of peer output with small
 * inputs written into the tests. The scoring tests share Take, whose windows are 2000 ms wide for
 * the first two notes and open-ended for the last. The truth tests write real files through
 * writeTemporary and remove them when done, while the parser tests pass text straight in. Size
 * checks use ASSERT, so a result of the wrong length ends the test before it is indexed.
 */
#include "ListeningScore.h"
#include "PeerAnswers.h"
#include "TruthFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

using namespace kelvaro::listening;

namespace {

// Three notes at 500, 2500 and 4500 ms: E2, A2 and D3.
const std::vector<TrueNote> Take = {{500, 40}, {2500, 45}, {4500, 50}};

TEST(ListeningScore, FirstAnswerInEachWindowDecides) {
    struct Case {
        const char* what;
        std::vector<Answer> answers;
        Verdict first, second, third;
        int extraFirst;
    };
    // In the octave case 58 is 13 semitones above 45, so the middle note is wrong although its
    // neighbours, each 12 away, count as octaves.
    const Case cases[] = {
        {"all right",
         {{40, 560}, {45, 2550}, {50, 4530}},
         Verdict::Right,
         Verdict::Right,
         Verdict::Right,
         0},
        // An answer late for the first note falls in the second's window.
        {"late answer belongs to the next note",
         {{40, 2510}},
         Verdict::Missed,
         Verdict::Wrong,
         Verdict::Missed,
         0},
        {"octave below and above",
         {{28, 600}, {58, 2600}, {62, 4600}},
         Verdict::Octave,
         Verdict::Wrong,
         Verdict::Octave,
         0},
        {"a second answer is extra, not the verdict",
         {{40, 560}, {41, 700}, {40, 900}},
         Verdict::Right,
         Verdict::Missed,
         Verdict::Missed,
         2},
        {"wrong first, right later is still wrong",
         {{41, 560}, {40, 700}},
         Verdict::Wrong,
         Verdict::Missed,
         Verdict::Missed,
         1},
        {"answers out of order are sorted",
         {{50, 4600}, {40, 560}},
         Verdict::Right,
         Verdict::Missed,
         Verdict::Right,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FileScore s = scoreFile(Take, c.answers);
        ASSERT_EQ(s.notes.size(), 3u);
        EXPECT_EQ(s.notes[0].verdict, c.first);
        EXPECT_EQ(s.notes[1].verdict, c.second);
        EXPECT_EQ(s.notes[2].verdict, c.third);
        EXPECT_EQ(s.notes[0].extra, c.extraFirst);
    }
}

TEST(ListeningScore, TimesFromTheOnsetAndCountsTheLeadIn) {
    // The answer at 100 precedes the onset at 500, so it only raises the lead-in count; the next
    // gives 567 - 500 = 67.
    const FileScore s = scoreFile(Take, {{33, 100}, {40, 567}, {45, 2500}, {50, 99000}});
    EXPECT_EQ(s.beforeFirstOnset, 1);
    EXPECT_DOUBLE_EQ(s.notes[0].latencyMs, 67.0);
    // An answer exactly at the next onset is that note's.
    EXPECT_DOUBLE_EQ(s.notes[1].latencyMs, 0.0);
    EXPECT_EQ(s.notes[1].verdict, Verdict::Right);
    // The last window runs to the end of the file.
    EXPECT_EQ(s.notes[2].verdict, Verdict::Right);
    EXPECT_DOUBLE_EQ(s.notes[2].latencyMs, 94500.0);
}

TEST(ListeningScore, NoNotesMakesEveryAnswerFalse) {
    const FileScore s = scoreFile({}, {{40, 10}, {52, 20000}});
    EXPECT_TRUE(s.notes.empty());
    EXPECT_EQ(s.beforeFirstOnset, 2);
}

// Must be called from a running test, whose name goes into the path to keep tests off each other's
// files. The stream is a temporary that closes at the end of its statement, so the text is on disk
// before the path is returned.
std::string writeTemporary(const std::string& text) {
    const std::string path = testing::TempDir() + "truth_" +
                             testing::UnitTest::GetInstance()->current_test_info()->name() + ".tsv";
    std::ofstream(path) << text;
    return path;
}

TEST(TruthFile, ReadsFilesNotesAndIgnoredWindows) {
    const std::string path =
        writeTemporary("# a comment\n"
                       "F\tcache/a.wav\tguitar\tlegato-fifth-other\ttimgm6mb\t24\n"
                       "N\t500\t45\t5\t0\t80\t1400\t0\n"
                       "N\t900\t52\t4\t2\t80\t1000\t1\n"
                       "F\tcache/b.wav\tguitar\tno-note-own-playback\t-\t-1\n"
                       "I\t500\t2620\n");
    const Truth t = readTruth(path);
    ASSERT_EQ(t.error, "");
    ASSERT_EQ(t.files.size(), 2u);
    const TruthEntry& a = t.files[0];
    EXPECT_EQ(a.path, "cache/a.wav");
    EXPECT_EQ(a.condition, "legato-fifth-other");
    EXPECT_EQ(a.program, 24);
    ASSERT_EQ(a.notes.size(), 2u);
    // The last field of an N line sets scored; a note with 0 there is still kept in the list.
    EXPECT_FALSE(a.notes[0].scored);
    EXPECT_TRUE(a.notes[1].scored);
    EXPECT_EQ(a.notes[1].midi, 52);
    EXPECT_DOUBLE_EQ(a.notes[1].onsetMs, 900.0);
    // One entry per N line in file order, taken from the field after the MIDI note.
    EXPECT_EQ(a.strings, (std::vector<int>{5, 4}));
    EXPECT_TRUE(t.files[1].notes.empty());
    ASSERT_EQ(t.files[1].ignored.size(), 1u);
    EXPECT_DOUBLE_EQ(t.files[1].ignored[0].second, 2620.0);
    std::remove(path.c_str());
}

TEST(TruthFile, NamesTheLineItCannotRead) {
    struct Case {
        const char* text;
        const char* where;
    };
    // The blank second line in the last case still counts, which puts the bad line at 3.
    const Case cases[] = {
        {"N\t500\t45\t5\t0\t80\t1000\t1\n", ":1:"}, // a note before any file
        {"F\ta.wav\tguitar\tclean\ttimgm6mb\t24\nN\t500\t45\n", ":2:"},
        {"F\ta.wav\tguitar\tclean\ttimgm6mb\t24\n\nX\t1\n", ":3:"},
    };
    for (const Case& c : cases) {
        const std::string path = writeTemporary(c.text);
        const std::string error = readTruth(path).error;
        EXPECT_NE(error.find(c.where), std::string::npos) << error;
        std::remove(path.c_str());
    }
    // A file that cannot be opened must also report an error, not pass as an empty truth.
    EXPECT_NE(readTruth(testing::TempDir() + "no such truth.tsv").error, "");
}

TEST(PeerAnswers, AubioNotesStartTimesAreAnswers) {
    // The line holding only 0.8 lacks three numbers and is skipped. Seconds become milliseconds,
    // and 45.2 rounds to 45.
    const auto a = parseAubioNotes("40.000000\t0.512000\t1.200000\n0.8\n45.2\t2.540000\t3.0\n");
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].midi, 40);
    EXPECT_DOUBLE_EQ(a[0].timeMs, 512.0);
    EXPECT_EQ(a[1].midi, 45);
}

TEST(PeerAnswers, PitchTrackAnswersOncePerOnsetWhenSteady) {
    // Frames every 10 ms; onsets at 0.1 s and 0.5 s.
    std::string pitch;
    auto frame = [&](double t, double midi) {
        pitch += std::to_string(t) + " " + std::to_string(midi) + "\n";
    };
    frame(0.05, 40.0); // before any onset: no answer
    frame(0.06, 40.0);
    frame(0.07, 40.0);
    frame(0.10, 52.0); // an unsteady start
    frame(0.11, 40.1);
    frame(0.12, 40.6); // rounds to 41: starts over
    frame(0.13, 41.2); // still 41, but too far from 40.6: starts over
    frame(0.14, 41.1);
    frame(0.15, 41.0); // three frames of 41
    frame(0.16, 41.0); // held on: no second answer
    frame(0.17, 41.0);
    frame(0.18, 41.0);
    // This frame also reaches the second onset, which starts the wait for a new answer.
    frame(0.50, 0.0); // silence breaks a run
    frame(0.51, 45.0);
    frame(0.52, 0.0);
    frame(0.53, 45.0);
    frame(0.54, 45.0);
    // Rounds to 45 and lies 0.4 from the lowest of its run, so it completes the three steady
    // frames.
    frame(0.55, 45.4);
    const auto a = answersFromPitchTrack(pitch, "0.1\n0.5\n", 10.0);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].midi, 41);
    // The third steady frame is at 150 ms, and the 10 ms frame length is added to it.
    EXPECT_NEAR(a[0].timeMs, 160.0, 1e-6);
    EXPECT_EQ(a[1].midi, 45);
    EXPECT_NEAR(a[1].timeMs, 560.0, 1e-6);
}

} // namespace
