// The listening benchmark's scorer: every file of a set made by make_set.py
// goes through the program's own NoteListener, fed in blocks the size the
// capture stream delivers (AudioInput's device buffer, 20 ms), with the
// default threshold and the range of the instrument the notes were played
// on; and, in the same run, through the peer detector's command-line tools
// (aubionotes, and aubiopitch + aubioonset turned into answers by the
// listener's rule), run as separate programs. Each note is judged by the
// first answer between its onset and the next (ListeningScore.h). An
// answer of the listener is timed at the end of the block it came out of:
// the earliest moment the program could act on it. The peer's output is
// kept beside each file (FILE.aubionotes.txt...), so that scoring a changed
// listener again runs only the listener.
// With --answers FILE (what bench/audio/sound_path.py --files printed for
// some files of the set), the module's answers through a sound server are
// scored too, and set beside the offline answers of the same files.
// --list prints the note files instead: "PATH LOW_MIDI HIGH_MIDI INSTRUMENT
// CONDITION SOUNDFONT PROGRAM STRING", the range the instrument listens with.
// Usage: listening_bench SET_DIR... [--details] [--no-peer] [--jobs N] [--block-ms MS]
//                        [--answers FILE] [--list]

#include "ListeningScore.h"
#include "PeerAnswers.h"
#include "TruthFile.h"
#include "model/InstrumentPresets.h"
#include "pitch/NoteListener.h"
#include "pitch/WavReader.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

using namespace kelvaro;
using namespace kelvaro::listening;

namespace {

// The clock counts only the calling thread's CPU time, so the difference between two calls on one
// worker leaves out what the other workers do meanwhile.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The set names its instruments by their presets.
Instrument instrumentOf(const std::string& preset) {
    InstrumentChoice choice;
    choice.preset = preset;
    return makeInstrument(choice);
}

// The values index the score, answer and tally arrays, and their order matters: Listener is 0, so
// a loop up to 1 covers it alone, the peer's two follow, and RealTime stands last before the
// count, so a loop up to RealTime leaves it out.
enum Detector { Listener, AubioNotes, AubioPitch, RealTime, DetectorCount };
constexpr const char* DetectorNames[] = {"Kelvaro", "aubionotes", "aubiopitch rule",
                                         "real-time path"};
constexpr int PrintedDetectors = RealTime; // the real path has a section of its own

// One file's outcome, written by a single worker and read by main after the join. A file with
// notes fills score, a file without notes fills falseAnswers. The RealTime score comes later, from
// main, when an answers file was given.
struct FileResult {
    double seconds = 0.0;
    double listenerCpu = 0.0;
    bool peerRan = false;
    FileScore score[DetectorCount];
    int falseAnswers[DetectorCount] = {}; // on a file without notes
    // When this is not empty the sound could not be read, the scores were never filled, and main
    // ends the run before it uses them.
    std::string error;
};

struct Options {
    std::vector<std::string> dirs;
    bool details = false;
    bool peer = true;
    int jobs = 2;
    // The command line keeps this at 1 ms or more, so that the block runListener derives from it
    // does not come out as zero samples at usual sample rates, which would keep its loop from
    // advancing.
    double blockMs = 20.0;
    std::string answersFile;
    bool list = false;
};

// The real path's answers per file ("file PATH", then "heard MIDI MS"),
// keyed by the path as the benchmark's list named it.
std::map<std::string, std::vector<Answer>> readRealTime(const std::string& path, bool& ok) {
    // Reads line by line, each answer going to the file named last. An "error" line clears ok but
    // reading goes on, so that later errors are printed too; the caller must check ok before it
    // uses the map.
    std::map<std::string, std::vector<Answer>> files;
    std::ifstream in(path);
    ok = bool(in);
    std::string line;
    // Points at a value inside the map. Later insertions into a std::map do not move its elements,
    // so the pointer stays good while more files are added.
    std::vector<Answer>* current = nullptr;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string tag;
        fields >> tag;
        if (tag == "file") {
            std::string file;
            fields >> file;
            // The entry is made even if no "heard" line follows. A file that was played but drew
            // no answer is thus still scored, against an empty list, instead of being taken for
            // one that was not played.
            current = &files[file];
        } else if (tag == "heard" && current) {
            // Both numbers must parse, or the line is dropped. A "heard" line before the first
            // "file" line has nowhere to go and is passed over by the test above.
            Answer a;
            if (fields >> a.midi >> a.timeMs)
                current->push_back(a);
        } else if (tag == "error") {
            std::fprintf(stderr, "the real path: %s\n", line.c_str());
            ok = false;
        }
    }
    return files;
}

// Runs the command through the shell and collects its standard output. The text may be returned
// with ok false, when the command printed something and then failed, so ok decides whether it is
// complete.
std::string capture(const std::string& command, bool& ok) {
    std::string out;
    ok = false;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return out;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, got);
    // pclose gives the command's wait status, which is 0 only for a normal exit with code 0. It
    // also waits for the command to end.
    ok = ::pclose(pipe) == 0;
    return out;
}

// The peer's output for a file, kept beside it: the set's files are named by
// their content, so a later run (of a changed listener) reads it back.
std::string peerOutput(const std::string& tool, const std::string& path) {
    // For example, a.wav and aubionotes give a.wav.aubionotes.txt. The name carries neither the
    // tool's version nor its options, so after a change to either the kept files must be deleted
    // for the tools to run again.
    const std::string kept = path + "." + tool + ".txt";
    {
        // A kept file counts even when it is empty, since a tool that heard nothing prints
        // nothing; the tool is not run again for it.
        std::ifstream in(kept);
        if (in) {
            std::ostringstream text;
            text << in.rdbuf();
            return text.str();
        }
    }
    // The command goes through a shell, and the quotes keep a path with spaces together as one
    // argument.
    const std::string quoted = "'" + path + "'";
    bool ok = false;
    // aubiopitch prints hertz unless told otherwise, so it alone gets the option for MIDI numbers.
    // The tools' messages on standard error are discarded.
    const std::string out = capture(
        tool + (tool == "aubiopitch" ? " -u midi" : "") + " -i " + quoted + " 2>/dev/null", ok);
    // The output of a failed run is handed back but not kept, so that the next run tries the tool
    // again instead of reading a cut-off result.
    if (!ok)
        return out;
    // The text is written under another name and then renamed, so that a run that is interrupted
    // or goes on at the same time does not find half a file under the kept name. The process
    // number keeps two running benchmarks from writing to the same temporary file.
    const std::string pending = kept + ".tmp" + std::to_string(::getpid());
    // The stream is a temporary that is flushed and closed at the end of this statement, so the
    // text has been handed over before the rename below.
    std::ofstream(pending) << out;
    std::rename(pending.c_str(), kept.c_str());
    return out;
}

// A window holds its start but not its end: with a window from 1000 to 1500 ms, an answer at 1000
// is ignored and one at 1500 counts.
bool ignoredAt(const TruthEntry& e, double ms) {
    return std::any_of(e.ignored.begin(), e.ignored.end(),
                       [ms](const auto& w) { return ms >= w.first && ms < w.second; });
}

// Feeds one file to a fresh listener, so nothing learnt from an earlier file carries over. The
// blocks must go in file order, because the times handed over grow with them.
std::vector<Answer> runListener(const TruthEntry& e, const WavAudio& audio, const Options& o,
                                double& cpu) {
    const int rate = audio.sampleRate;
    NoteListener listener(rate);
    const Instrument instrument = instrumentOf(e.instrument);
    listener.setRange(instrument.lowestMidi(), instrument.highestMidi());
    // The threshold's default in the settings (50 of 100) is the listener's own default.
    listener.setThreshold(NoteListener::DefaultThresholdDb);
    // At 44100 samples a second, 20 ms make 882 samples; at 48000 they make 960. Rounding to whole
    // samples can make a block slightly longer or shorter than asked.
    const std::size_t block = std::size_t(std::lround(o.blockMs * rate / 1000.0));
    std::vector<Answer> answers;
    // Only ever moves forward, so each window is announced once. This relies on the windows being
    // sorted by their start.
    std::size_t nextIgnore = 0;
    // Started after the listener is set up and the sound is read, so the figure covers the feeding
    // loop and not the loading of the file.
    const double start = threadSeconds();
    for (std::size_t i = 0; i < audio.samples.size(); i += block) {
        // The last block is shorter when the file is not a whole number of blocks, and its end
        // time below then follows the real sample count.
        const std::size_t n = std::min(block, audio.samples.size() - i);
        const double endMs = double(i + n) * 1000.0 / rate;
        // The output tells the input when its stream opens: the listener
        // then ignores everything until the stream has closed and its echo
        // allowance has passed.
        while (nextIgnore < e.ignored.size() && e.ignored[nextIgnore].first < endMs)
            listener.ignoreUntil(std::int64_t(e.ignored[nextIgnore++].second));
        // The listener is given the time of the block's first sample, while the answer is stamped
        // with its end. For the third block of 882 samples at 44100 a second, i is 1764: the
        // listener is told 40 ms and an answer is timed at 60 ms.
        for (const HeardNote& h :
             listener.feed(audio.samples.data() + i, int(n), std::int64_t(i * 1000 / rate)))
            answers.push_back({h.midi, endMs});
    }
    cpu = threadSeconds() - start;
    return answers;
}

// Runs on a worker thread and shares nothing with the other calls except the options and truth,
// which it only reads, and the peer's kept files on disk.
FileResult scoreOne(const TruthEntry& e, const Options& o) {
    FileResult r;
    const std::string& path = e.path;
    WavReader::Result read = WavReader::readFile(path);
    if (!read.ok()) {
        r.error = path + ": " + read.error;
        return r;
    }
    const WavAudio& audio = *read.audio;
    r.seconds = double(audio.samples.size()) / audio.sampleRate;
    std::vector<Answer> answers[DetectorCount];
    answers[Listener] = runListener(e, audio, o, r.listenerCpu);
    if (o.peer) {
        r.peerRan = true;
        answers[AubioNotes] = parseAubioNotes(peerOutput("aubionotes", path));
        // aubiopitch's default hop is 256 samples.
        const double frameMs = 256.0 * 1000.0 / audio.sampleRate;
        // The frame length turns frame counts into times: at 44100 samples a second a frame lasts
        // about 5.8 ms. Onsets come from a separate tool, so the two outputs must belong to the
        // same file.
        answers[AubioPitch] = answersFromPitchTrack(peerOutput("aubiopitch", path),
                                                    peerOutput("aubioonset", path), frameMs);
        // The peer is not told when the program sounds; what it answers
        // while the listener is told to ignore its input is dropped too.
        for (int d : {AubioNotes, AubioPitch}) {
            std::erase_if(answers[d], [&](const Answer& a) { return ignoredAt(e, a.timeMs); });
        }
    }
    // Covers detectors that did not run as well: their answer lists are empty, so their slots hold
    // scores against no answers. Printing must leave those slots out, and main replaces the
    // RealTime one for the files that were played.
    for (int d = 0; d < DetectorCount; ++d) {
        if (e.notes.empty())
            r.falseAnswers[d] = int(answers[d].size());
        else
            r.score[d] = scoreFile(e.notes, answers[d]);
    }
    return r;
}

// ------------------------------------------------------------ figures ----

struct Tally {
    // Sums for one printed cell. add() keeps the counts for notes; the lead-in, seconds and false
    // answers belong to whole files and are added by the callers.
    int notes = 0, right = 0, octave = 0, wrong = 0, missed = 0, extra = 0, leadIn = 0;
    std::vector<double> latencies;
    double seconds = 0.0;
    int falseAnswers = 0;
    int files = 0;

    // Extra answers count whatever the verdict, but a latency is kept only for a right answer, so
    // the times describe just the notes that were recognised.
    void add(const NoteScore& s) {
        ++notes;
        extra += s.extra;
        switch (s.verdict) {
        case Verdict::Right:
            ++right;
            latencies.push_back(s.latencyMs);
            break;
        case Verdict::Octave:
            ++octave;
            break;
        case Verdict::Wrong:
            ++wrong;
            break;
        case Verdict::Missed:
            ++missed;
            break;
        }
    }
};

// Takes its own copy because it sorts. The index is the share of the count, rounded down: of 10
// values, 0.5 picks the sixth smallest and 0.9 the largest. The min keeps a share of 1 inside the
// list.
double percentile(std::vector<double> v, double share) {
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(share * double(v.size())))];
}

// The dash avoids a division by zero. All percentages are of the notes: 190 right out of 200 print
// as 95.00 %, and extra can pass 100 % when notes draw several extra answers.
std::string noteCell(const Tally& t) {
    if (t.notes == 0)
        return "-";
    char cell[160];
    std::snprintf(cell, sizeof cell, "%6.2f %% (oct %d, wrong %d, missed %d; extra %.2f %%)",
                  100.0 * t.right / t.notes, t.octave, t.wrong, t.missed,
                  100.0 * t.extra / t.notes);
    return cell;
}

// With no right answer both times print as nan, and the count of 0 beside them tells why.
std::string timeCell(const Tally& t) {
    char cell[80];
    std::snprintf(cell, sizeof cell, "%4.0f / %4.0f ms (n %zu)", percentile(t.latencies, 0.5),
                  percentile(t.latencies, 0.9), t.latencies.size());
    return cell;
}

// The rows: a condition, or a group of them by prefix.
struct Row {
    const char* label;
    const char* prefix;
};
// The rows overlap on purpose, indented ones being parts of a wider group. A file with the
// condition v40-150ms counts under "v", "v40-" and "*-150ms", so the rows must not be added up.
constexpr Row NoteRows[] = {
    {"clean, velocity 80, 1 s", "clean"},
    {"velocity 40/80/120 x 150 ms/1 s/3 s", "v"},
    {"  velocity 40, all lengths", "v40-"},
    {"  velocity 80, all lengths", "v80-"},
    {"  velocity 120, all lengths", "v120-"},
    {"  150 ms, all velocities", "*-150ms"},
    {"  3 s, all velocities", "*-3000ms"},
    {"white noise 20 dB under the note", "white20"},
    {"white noise 10 dB under the note", "white10"},
    {"50 Hz hum 10 dB under the note", "hum"},
    {"pink noise 10 dB under the note", "pink"},
    {"legato from a fifth", "legato-fifth"},
    {"  on another string", "legato-fifth-other"},
    {"  on the same string", "legato-fifth-same"},
    {"legato from an octave", "legato-octave"},
    {"  on another string", "legato-octave-other"},
    {"  on the same string", "legato-octave-same"},
    {"quiet after loud", "quiet-after-loud"},
    {"  on another string", "quiet-after-loud-other"},
    {"  on the same string", "quiet-after-loud-same"},
};

// Reads a row's pattern in three ways. A leading star matches the end of a velocity condition:
// "*-150ms" takes v80-150ms. A lone "v" matches a v followed by a digit. Anything else is a plain
// prefix.
bool matches(const std::string& condition, const char* prefix) {
    const std::string p = prefix;
    if (p[0] == '*')
        return condition[0] == 'v' && condition.ends_with(p.substr(1));
    if (p == "v")
        return condition.size() > 1 && condition[0] == 'v' && std::isdigit(condition[1]);
    return condition.starts_with(p);
}

const char* verdictName(Verdict v) {
    switch (v) {
    case Verdict::Right:
        return "right";
    case Verdict::Octave:
        return "octave";
    case Verdict::Wrong:
        return "wrong";
    case Verdict::Missed:
        return "missed";
    }
    return "?";
}

} // namespace

// Exits with 2 for a wrong command line and 1 when input cannot be used or the peer is not found.
// Scoring ends before the figures are printed, so a file that fails to read leaves no partial
// report.
int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--details")
            o.details = true;
        else if (a == "--no-peer")
            o.peer = false;
        else if (a == "--jobs" && i + 1 < argc)
            o.jobs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--list")
            o.list = true;
        else if (a == "--answers" && i + 1 < argc)
            o.answersFile = argv[++i];
        else if (a == "--block-ms" && i + 1 < argc)
            o.blockMs = std::max(1.0, std::atof(argv[++i]));
        else if (a[0] != '-')
            o.dirs.push_back(a);
        else {
            // An option that needs a value also ends here when it is the last argument, since its
            // branch requires one more.
            std::fprintf(stderr, "usage: listening_bench SET_DIR... [--details] [--no-peer] "
                                 "[--jobs N] [--block-ms MS] [--answers FILE] [--list]\n");
            return 2;
        }
    }
    if (o.dirs.empty()) {
        std::fprintf(stderr, "usage: listening_bench SET_DIR... [--details] [--no-peer] [--jobs N] "
                             "[--block-ms MS] [--answers FILE] [--list]\n");
        return 2;
    }
    // Several sets are scored as one: a full set rendered folder by folder.
    Truth truth;
    for (const std::string& dir : o.dirs) {
        Truth one = readTruth(dir + "/truth.tsv");
        if (!one.error.empty()) {
            std::fprintf(stderr, "%s\n", one.error.c_str());
            return 1;
        }
        for (TruthEntry& e : one.files) {
            // The folder is put in front as it was typed. The real path's answers are matched by
            // this exact text, so the list and the later scoring must name the folders in the same
            // way.
            e.path = dir + "/" + e.path;
            truth.files.push_back(std::move(e));
        }
    }
    // Done before the check for the peer's tools, so that listing works where they are not
    // installed.
    if (o.list) {
        // For the real path: what to play, and the range to listen with.
        for (const TruthEntry& e : truth.files) {
            // Files without notes have no string to print, and taking the last one below needs at
            // least one.
            if (e.notes.empty())
                continue;
            const Instrument instrument = instrumentOf(e.instrument);
            std::printf("%s %d %d %s %s %s %d %d\n", e.path.c_str(), instrument.lowestMidi(),
                        instrument.highestMidi(), e.instrument.c_str(), e.condition.c_str(),
                        e.soundfont.c_str(), e.program, e.strings.back());
        }
        return 0;
    }
    // Checked before a worker starts, because peerOutput does not report a tool that cannot run:
    // its empty output would be scored as a detector that heard nothing.
    if (o.peer && std::system("command -v aubionotes >/dev/null 2>&1") != 0) {
        std::fprintf(stderr, "aubio-tools is not installed: run with --no-peer\n");
        return 1;
    }

    // Sized in full before the threads start, so that each worker writes to its own element and
    // nothing is moved. An index here means the same file as in truth.files, which the rest of
    // main relies on.
    std::vector<FileResult> results(truth.files.size());
    // Hands out file indexes, each to one worker. With five files and two workers, 0 to 4 are
    // scored, and the workers stop on drawing 5 and 6.
    std::atomic<std::size_t> next = 0;
    std::vector<std::thread> workers;
    for (int j = 0; j < o.jobs; ++j) {
        workers.emplace_back([&] {
            for (std::size_t i; (i = next++) < truth.files.size();)
                results[i] = scoreOne(truth.files[i], o);
        });
    }
    // The results may be read only after this, and a thread must be joined before its object is
    // destroyed or the program is terminated.
    for (std::thread& w : workers)
        w.join();

    double audioSeconds = 0.0, cpu = 0.0;
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (!results[i].error.empty()) {
            std::fprintf(stderr, "%s\n", results[i].error.c_str());
            return 1;
        }
        audioSeconds += results[i].seconds;
        cpu += results[i].listenerCpu;
    }
    // Without the peer only index 0, the listener, is printed; with it the two peer detectors
    // follow.
    const int detectors = o.peer ? PrintedDetectors : 1;

    // The real path's answers, scored by the same rule on the files it played.
    std::vector<bool> onRealPath(truth.files.size(), false);
    if (!o.answersFile.empty()) {
        bool ok = false;
        const auto realTime = readRealTime(o.answersFile, ok);
        if (!ok) {
            std::fprintf(stderr, "cannot use the real path's answers in %s\n",
                         o.answersFile.c_str());
            return 1;
        }
        for (const auto& [path, answers] : realTime) {
            for (std::size_t i = 0; i < truth.files.size(); ++i) {
                if (!truth.files[i].notes.empty() && path == truth.files[i].path) {
                    // Replaces the score made from an empty list in scoreOne. The flag below marks
                    // the file as played, and later sections use it to leave out files that still
                    // hold the empty score.
                    results[i].score[RealTime] = scoreFile(truth.files[i].notes, answers);
                    onRealPath[i] = true;
                }
            }
        }
    }

    std::string dirs;
    for (const std::string& dir : o.dirs)
        dirs += (dirs.empty() ? "" : ", ") + dir;
    std::printf("listening set %s: %zu files, %.1f min of sound; blocks of %.0f ms, threshold "
                "%.0f dBFS\n",
                dirs.c_str(), truth.files.size(), audioSeconds / 60.0, o.blockMs,
                NoteListener::DefaultThresholdDb);
    std::printf("right = the first answer in the note's window is its exact MIDI note; extra = "
                "answers after the first, per note; onset to answer = from the note-on in the "
                "file to the end of the block the answer came out of (aubionotes: the time it "
                "prints; aubiopitch: the end of the deciding frame), median / p90\n");
    // The family is a prefix of the instrument's name, so "guitar" takes in guitar-drop-d as well.
    for (const char* family : {"guitar", "bass5"}) {
        std::printf("\n%s notes (%s)\n", family,
                    std::strcmp(family, "guitar") == 0 ? "standard tuning and drop D"
                                                       : "5-string bass");
        for (const Row& row : NoteRows) {
            Tally t[DetectorCount];
            for (std::size_t i = 0; i < results.size(); ++i) {
                const TruthEntry& e = truth.files[i];
                if (e.notes.empty() || !e.instrument.starts_with(family) ||
                    !matches(e.condition, row.prefix))
                    continue;
                for (int d = 0; d < detectors; ++d) {
                    for (std::size_t n = 0; n < e.notes.size(); ++n) {
                        if (e.notes[n].scored)
                            t[d].add(results[i].score[d].notes[n]);
                    }
                    t[d].leadIn += results[i].score[d].beforeFirstOnset;
                }
            }
            // The detectors are tallied over the same notes, so the listener's count tells for all
            // of them whether the row is empty.
            if (t[0].notes == 0)
                continue;
            std::printf("  %-38s %5d notes\n", row.label, t[0].notes);
            for (int d = 0; d < detectors; ++d)
                std::printf("    %-16s %s; onset to answer %s\n", DetectorNames[d],
                            noteCell(t[d]).c_str(), timeCell(t[d]).c_str());
        }
        // Timings of right answers on the clean notes, per string.
        std::printf("  onset to answer on clean notes, median / p90, per string (1 = highest):\n");
        for (int string = 1; string <= 6; ++string) {
            // Only the guitar's sixth string gets a second line for drop D. Drop D files are kept
            // out of the other lines, so their strings 1 to 5 do not appear in this table.
            for (const bool dropD : {false, true}) {
                if (dropD && (string != 6 || std::strcmp(family, "guitar") != 0))
                    continue;
                Tally t[DetectorCount];
                for (std::size_t i = 0; i < results.size(); ++i) {
                    const TruthEntry& e = truth.files[i];
                    if (e.condition != "clean" || !e.instrument.starts_with(family) ||
                        (e.instrument == "guitar-drop-d") != dropD)
                        continue;
                    for (int d = 0; d < detectors; ++d)
                        for (std::size_t n = 0; n < e.notes.size(); ++n)
                            if (e.strings[n] == string)
                                t[d].add(results[i].score[d].notes[n]);
                }
                if (t[0].notes == 0)
                    continue;
                std::printf("    string %d%-8s", string,
                            dropD                                                 ? " drop D"
                            : (string == 6 && std::strcmp(family, "guitar") == 0) ? " (low E)"
                                                                                  : "");
                for (int d = 0; d < detectors; ++d)
                    std::printf("  %s %s", DetectorNames[d], timeCell(t[d]).c_str());
                std::printf("\n");
            }
        }
    }

    std::printf("\nno note: false answers a minute\n");
    std::map<std::string, Tally> kinds[DetectorCount];
    for (std::size_t i = 0; i < results.size(); ++i) {
        const TruthEntry& e = truth.files[i];
        if (!e.notes.empty())
            continue;
        for (int d = 0; d < detectors; ++d) {
            Tally& t = kinds[d][e.condition];
            // The length is added for each detector, as every tally needs its own divisor for the
            // rate: 3 false answers in 90 s print as 2.0 a minute.
            t.seconds += results[i].seconds;
            t.falseAnswers += results[i].falseAnswers[d];
        }
    }
    for (const auto& [kind, t] : kinds[0]) {
        // Skips the common start of the names, so the condition of a file without notes must begin
        // with "no-note-".
        std::printf("  %-30s", kind.c_str() + std::strlen("no-note-"));
        for (int d = 0; d < detectors; ++d) {
            const Tally& k = kinds[d][kind];
            std::printf("  %s %.1f (%d in %.0f s)", DetectorNames[d],
                        k.falseAnswers * 60.0 / k.seconds, k.falseAnswers, k.seconds);
        }
        std::printf("\n");
    }
    int leadIn[DetectorCount] = {};
    double leadInSeconds = 0.0;
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (truth.files[i].notes.empty())
            continue;
        // The time before the first onset is silence as far as notes go, so answers there are
        // false ones; they are counted per file, apart from the note verdicts.
        leadInSeconds += truth.files[i].notes.front().onsetMs / 1000.0;
        for (int d = 0; d < detectors; ++d)
            leadIn[d] += results[i].score[d].beforeFirstOnset;
    }
    std::printf("  %-30s", "lead-in before the first note");
    for (int d = 0; d < detectors; ++d)
        std::printf("  %s %d in %.0f s", DetectorNames[d], leadIn[d], leadInSeconds);
    // Both sums run over the files, and CPU time is taken per thread, so the share does not depend
    // on how many jobs ran side by side: 1.2 s for 600 s of sound is 0.20 %.
    std::printf("\n\nCPU of the listener: %.2f %% of one core (%.2f s for %.0f s of sound)\n",
                100.0 * cpu / audioSeconds, cpu, audioSeconds);

    if (std::find(onRealPath.begin(), onRealPath.end(), true) != onRealPath.end()) {
        std::printf("\nchecked against the real-time path (the sound module listening to a "
                    "PulseAudio source while each file plays into its sink), the same files:\n");
        // Each row pairs the offline tally with the real path's, filled from the same files and
        // the same scored notes, so that a difference comes from the path and not from the choice
        // of files.
        std::map<std::string, std::pair<Tally, Tally>> rows;
        for (std::size_t i = 0; i < results.size(); ++i) {
            if (!onRealPath[i])
                continue;
            const TruthEntry& e = truth.files[i];
            auto& [offline, real] = rows[e.instrument + " " + e.condition];
            for (std::size_t n = 0; n < e.notes.size(); ++n) {
                if (!e.notes[n].scored)
                    continue;
                offline.add(results[i].score[Listener].notes[n]);
                real.add(results[i].score[RealTime].notes[n]);
            }
            offline.leadIn += results[i].score[Listener].beforeFirstOnset;
            real.leadIn += results[i].score[RealTime].beforeFirstOnset;
        }
        for (const auto& [row, pair] : rows) {
            std::printf("  %-38s %5d notes\n", row.c_str(), pair.first.notes);
            std::printf("    %-16s %s; onset to answer %s; %d before the first note\n", "offline",
                        noteCell(pair.first).c_str(), timeCell(pair.first).c_str(),
                        pair.first.leadIn);
            std::printf("    %-16s %s; onset to answer %s; %d before the first note\n",
                        DetectorNames[RealTime], noteCell(pair.second).c_str(),
                        timeCell(pair.second).c_str(), pair.second.leadIn);
        }
    }

    if (o.details) {
        std::printf("\nnotes not answered right, and extra answers:\n");
        for (int d = 0; d < DetectorCount; ++d) {
            // Without the peer its slots were scored against empty lists, and each of its notes
            // would be listed here as missed. The test on onRealPath below does the same for files
            // that were not played.
            if (d > 0 && d < PrintedDetectors && !o.peer)
                continue;
            for (std::size_t i = 0; i < results.size(); ++i) {
                const TruthEntry& e = truth.files[i];
                if (d == RealTime && !onRealPath[i])
                    continue;
                for (std::size_t n = 0; n < e.notes.size(); ++n) {
                    const NoteScore& s = results[i].score[d].notes[n];
                    // A note answered right is still listed if further answers followed it.
                    if (!e.notes[n].scored || (s.verdict == Verdict::Right && s.extra == 0))
                        continue;
                    std::printf("  %-15s %-22s %-9s prog %2d %-13s string %d MIDI %2d at %6.0f "
                                "ms: %s",
                                DetectorNames[d], e.condition.c_str(), e.soundfont.c_str(),
                                e.program, e.instrument.c_str(), e.strings[n], e.notes[n].midi,
                                e.notes[n].onsetMs, verdictName(s.verdict));
                    // A missed note has no answer, hence no heard note or delay to print.
                    if (s.verdict != Verdict::Missed)
                        std::printf(" %d after %.0f ms", s.heardMidi, s.latencyMs);
                    if (s.extra)
                        std::printf(", %d extra", s.extra);
                    std::printf("  (%s)\n", e.path.c_str());
                }
            }
        }
    }
    return 0;
}
