// The trainer's sound and listening measured where a user meets them: the
// real sound module (kelvaro-sound.so, loaded through its api as the program
// loads it) on a sound server, with what reaches the server's sink recorded
// by a capture stream of this process. bench/audio/sound_path.py starts a
// private PulseAudio server for it: a null sink "test", the default input
// "mic" and a second source "probe", both over the sink's monitor.
//
//  - click: from play() to the note's first non-silent sample delivered
//    from the sink's monitor, for notes played after a pause (the output's
//    stream closed, as after a quiet moment) and into a running stream;
//  - listen: a take of guitar notes rendered from another soundfont than
//    the program plays is played into the sink; the module listens to the
//    default input, as the program does, and each answer reaching this
//    thread is put in the window of the note it falls in (that note's onset
//    to the next one's). The first answer of a window is right or wrong, a
//    further one is extra, a window without one is a missed note; the time
//    is from the note's first sample leaving the monitor to the answer.
//
// Each time is when a capture stream of this process got the sample, so it
// includes one capture period (5 ms asked) of the probe's own: an upper
// bound by that much. Output: one line per note, then a summary.
//
//     sound_path_bench MODULE SOUNDFONT [CLICKS] [LEVEL_DB...]
// (CLICKS after a pause, twice as many into a running stream)
//
//     sound_path_bench MODULE --files LIST
// plays each file of LIST (lines "PATH LOW_MIDI HIGH_MIDI", WAV files that
// start with digital silence) into the sink while the module listens with
// that range, and prints "file PATH", then "heard MIDI MS" for each answer:
// the time in the file whose sample was leaving the monitor when the
// answer reached this thread, so the listening benchmark can score the
// real path against the file's own notes (bench/listening).
#include "SoundfontRenderer.h"
#include "audio/api/SoundPlayer.h"
#include "pitch/WavReader.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLibrary>
#include <QMediaDevices>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

using namespace kelvaro;

namespace {

constexpr int Rate = 48000;
constexpr int SilentAtMost = 0; // a null sink's monitor is exactly zero when nothing plays

double nowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Runs the event loop until done() or timeoutMs; the benchmark's own
// sequence, nothing of the program's.
bool waitUntil(const std::function<bool()>& done, double timeoutMs) {
    const double end = nowMs() + timeoutMs;
    while (!done()) {
        if (nowMs() > end)
            return false;
        QEventLoop loop;
        QTimer::singleShot(2, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

void waitMs(double ms) {
    const double end = nowMs() + ms;
    waitUntil([end] { return nowMs() >= end; }, ms + 1000);
}

// Everything the probe source delivers, with when each block arrived, on a
// thread of its own so that the main thread's waits do not delay it.
class Probe : public QObject {
public:
    bool start() {
        QAudioDevice device;
        for (const QAudioDevice& d : QMediaDevices::audioInputs()) {
            if (d.id() == "probe")
                device = d;
        }
        if (device.isNull())
            return false;
        QAudioFormat format;
        format.setSampleRate(Rate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        m_source = std::make_unique<QAudioSource>(device, format);
        m_source->setBufferSize(format.bytesForDuration(5000));
        m_io = m_source->start();
        if (!m_io)
            return false;
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, &Probe::read);
        connect(m_io, &QIODevice::readyRead, this, &Probe::read);
        m_timer.start(2);
        return true;
    }
    void stop() {
        m_timer.stop();
        if (m_source)
            m_source->stop();
        m_source.reset();
    }

    // The index of the first sample at or after from that is louder than
    // silence, and when it was delivered.
    std::optional<std::pair<long, double>> firstSound(long from) const {
        std::lock_guard lock(m_mutex);
        for (long i = std::max(0L, from); i < long(m_samples.size()); ++i) {
            if (std::abs(int(m_samples[std::size_t(i)])) > SilentAtMost)
                return std::make_pair(i, deliveredLocked(i));
        }
        return std::nullopt;
    }
    // When sample i was delivered: the arrival of its block, less the
    // samples after it in that block.
    std::optional<double> delivered(long i) const {
        std::lock_guard lock(m_mutex);
        if (i < 0 || i >= long(m_samples.size()))
            return std::nullopt;
        return deliveredLocked(i);
    }
    long size() const {
        std::lock_guard lock(m_mutex);
        return long(m_samples.size());
    }
    // The first sample delivered after timeMs.
    long indexAt(double timeMs) const {
        std::lock_guard lock(m_mutex);
        long start = 0;
        for (const Block& b : m_blocks) {
            if (b.arrivalMs > timeMs)
                return start;
            start = b.end;
        }
        return start;
    }
    bool quietFor(double ms) const {
        std::lock_guard lock(m_mutex);
        const long n = long(ms * Rate / 1000.0);
        if (long(m_samples.size()) < n)
            return false;
        return std::all_of(m_samples.end() - n, m_samples.end(),
                           [](std::int16_t v) { return std::abs(int(v)) <= SilentAtMost; });
    }

private:
    struct Block {
        long end;
        double arrivalMs;
    };

    void read() {
        if (!m_io)
            return;
        const QByteArray bytes = m_io->readAll();
        if (bytes.size() < 2)
            return;
        const double t = nowMs();
        std::lock_guard lock(m_mutex);
        const auto* v = reinterpret_cast<const std::int16_t*>(bytes.constData());
        m_samples.insert(m_samples.end(), v, v + bytes.size() / 2);
        m_blocks.push_back({long(m_samples.size()), t});
    }
    double deliveredLocked(long i) const {
        const auto b = std::upper_bound(m_blocks.begin(), m_blocks.end(), i,
                                        [](long index, const Block& x) { return index < x.end; });
        return b->arrivalMs - double(b->end - 1 - i) * 1000.0 / Rate;
    }

    mutable std::mutex m_mutex;
    std::vector<std::int16_t> m_samples;
    std::vector<Block> m_blocks;
    std::unique_ptr<QAudioSource> m_source;
    QIODevice* m_io = nullptr;
    QTimer m_timer{this}; // a child, so that it moves to the probe's thread
};

double quantile(std::vector<double> v, double q) {
    if (v.empty())
        return std::nan("");
    std::sort(v.begin(), v.end());
    return v[std::size_t(std::lround(q * double(v.size() - 1)))];
}

// CPU time, in seconds, of the module's audio thread (named "audio"), which
// captures and listens; zero when there is none.
double audioThreadCpuSeconds() {
    QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& id : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(id + QStringLiteral("/comm")));
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != "audio")
            continue;
        QFile stat(tasks.filePath(id + QStringLiteral("/stat")));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // The fields after the command's closing parenthesis: utime is the
        // 12th and stime the 13th of them.
        const QList<QByteArray> f = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (f.size() > 12)
            return double(f[11].toLongLong() + f[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
    }
    return 0.0;
}

void printTimes(const char* what, const std::vector<double>& v) {
    std::printf("%s-median-ms %.1f\n%s-p90-ms %.1f\n%s-worst-ms %.1f\n", what, quantile(v, 0.5),
                what, quantile(v, 0.9), what,
                v.empty() ? std::nan("") : *std::max_element(v.begin(), v.end()));
}

// Clicks in two conditions: after a pause, each note waits until the last
// one has died away and the output's stream has closed, so the stream opens
// again for it; into a running stream, the last note is muted (the stream
// goes on rendering it silently) and the next is played once the monitor
// is quiet.
bool measureClicks(SoundPlayer& player, Probe& probe, int afterPause, int running) {
    player.setEnabled(true);
    player.setVolume(100);
    player.setInstrument(SoundVoice::Nylon);
    // The standard guitar's notes, as the program sets them: the first
    // clicks come while its keys are being tuned.
    player.setNotes(40, 88);
    const int notes[] = {40, 45, 50, 55, 59, 64, 47, 52, 57, 62};
    std::vector<double> paused, streaming;
    for (int i = 0; i <= afterPause + running; ++i) {
        const bool pause = i <= afterPause;
        if (pause) {
            // No sound at the monitor for a while, and the stream closes one
            // buffer of silence after the voice falls silent.
            if (!waitUntil([&] { return probe.quietFor(300); }, 20000)) {
                std::printf("error the output did not fall quiet\n");
                return false;
            }
        } else {
            player.setEnabled(false);
            waitUntil([&] { return probe.quietFor(100); }, 5000);
            player.setEnabled(true);
        }
        const long from = probe.size();
        const double t0 = nowMs();
        player.play(notes[i % 10]);
        std::optional<std::pair<long, double>> heard;
        waitUntil([&] { return (heard = probe.firstSound(from)).has_value(); }, 5000);
        if (!heard) {
            std::printf("error note %d was not heard\n", i);
            return false;
        }
        const double ms = heard->second - t0;
        // The first note opens the device and the soundfont's first notes.
        const char* what = i == 0 ? "first-click-ms" : pause ? "click-ms" : "running-click-ms";
        std::printf("%s %.1f\n", what, ms);
        (pause ? paused : streaming).push_back(ms);
        if (i == 0)
            paused.clear();
        if (!pause)
            waitMs(200);
    }
    printTimes("click", paused);
    printTimes("running-click", streaming);
    return true;
}

struct Note {
    int program; // General MIDI, from 0
    int midi;
};

// A take at a player's pace: strings 6 to 1, frets 0 to 12, nylon, steel
// and clean electric, each note held until just before the next.
std::vector<Note> takeNotes(int count) {
    std::mt19937 random(20261219);
    const int open[] = {40, 45, 50, 55, 59, 64};
    const int programs[] = {24, 25, 27};
    std::vector<Note> notes;
    for (int i = 0; i < count; ++i) {
        const int string = int(random() % 6);
        const int fret = int(random() % 13);
        notes.push_back({programs[i % 3], open[string] + fret});
    }
    return notes;
}

struct Take {
    std::vector<std::int16_t> samples;
    std::vector<long> onsets; // each note's first non-silent sample
};

Take renderTake(SoundfontRenderer& renderer, const std::vector<Note>& notes, double spacingS,
                double levelDb) {
    const long lead = Rate / 2;
    const long spacing = long(spacingS * Rate);
    std::vector<float> mix(std::size_t(lead + spacing * long(notes.size()) + 2 * Rate), 0.0f);
    Take take;
    for (std::size_t k = 0; k < notes.size(); ++k) {
        const std::vector<float> note =
            renderer.render(notes[k].program, notes[k].midi, spacingS * 0.9, spacingS + 1.5);
        const long at = lead + spacing * long(k);
        long first = -1;
        for (std::size_t i = 0; i < note.size() && at + long(i) < long(mix.size()); ++i) {
            if (first < 0 && std::abs(note[i]) * 32767.0f >= 1.0f)
                first = long(i);
            mix[std::size_t(at) + i] += note[i];
        }
        take.onsets.push_back(at + std::max(0L, first));
    }
    float peak = 0.0f;
    for (float v : mix)
        peak = std::max(peak, std::abs(v));
    const double gain = std::pow(10.0, levelDb / 20.0) / std::max(peak, 1e-6f);
    for (float v : mix)
        take.samples.push_back(
            std::int16_t(std::lround(std::clamp(v * gain, -1.0, 1.0) * 32767.0)));
    return take;
}

bool writeWav(const QString& path, const std::vector<std::int16_t>& samples) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t bytes = std::uint32_t(samples.size() * 2);
    f.write("RIFF");
    u32(36 + bytes);
    f.write("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(Rate);
    u32(Rate * 2);
    u16(2);
    u16(16);
    f.write("data");
    u32(bytes);
    f.write(reinterpret_cast<const char*>(samples.data()), bytes);
    return f.error() == QFile::NoError;
}

struct Answer {
    double atMs;
    int midi;
};

bool measureListening(SoundPlayer& player, Probe& probe, SoundfontRenderer& renderer,
                      double levelDb, const QString& folder) {
    SoundListener* listener = player.listener();
    if (!listener) {
        std::printf("error the module cannot listen\n");
        return false;
    }
    constexpr double SpacingS = 1.0;
    const std::vector<Note> notes = takeNotes(24);
    const Take take = renderTake(renderer, notes, SpacingS, levelDb);
    const QString path = QStringLiteral("%1/take%2.wav").arg(folder).arg(int(-levelDb));
    if (!writeWav(path, take.samples)) {
        std::printf("error cannot write the take\n");
        return false;
    }

    std::vector<Answer> answers;
    listener->setHeardHandler([&answers](int midi, double, std::int64_t) {
        answers.push_back({nowMs(), midi});
    });
    bool reading = false;
    listener->setLevelHandler(
        [&reading](double, const std::optional<PitchReading>&) { reading = true; });
    listener->startListening({QString(), 0, 50});
    // Listening has begun once the input delivers its first readings.
    if (!waitUntil([&] { return reading; }, 20000)) {
        std::printf("error the input never delivered\n");
        return false;
    }
    waitMs(500);
    answers.clear();

    const long from = probe.size();
    const double cpuBefore = audioThreadCpuSeconds();
    const double wallBefore = nowMs();
    QProcess play;
    play.start(QStringLiteral("paplay"), {QStringLiteral("-d"), QStringLiteral("test"), path});
    const double takeMs = 1000.0 * double(take.samples.size()) / Rate;
    waitUntil([&] { return play.state() == QProcess::NotRunning; }, takeMs + 10000);
    waitMs(500);
    const double cpuPercent =
        100.0 * (audioThreadCpuSeconds() - cpuBefore) / ((nowMs() - wallBefore) / 1000.0);
    listener->stopListening();

    // The take's first note is preceded by silence: its first sample in the
    // recording fixes where every other onset lies in it.
    const auto first = probe.firstSound(from);
    if (!first) {
        std::printf("error the take was not heard on the monitor\n");
        return false;
    }
    std::vector<double> onsetMs;
    for (long onset : take.onsets) {
        const auto t = probe.delivered(first->first + (onset - take.onsets.front()));
        if (!t) {
            std::printf("error the recording ends before the take\n");
            return false;
        }
        onsetMs.push_back(*t);
    }

    int right = 0, wrong = 0, octave = 0, missed = 0, extra = 0;
    std::vector<double> times;
    std::vector<int> taken(notes.size(), 0);
    for (const Answer& a : answers) {
        const auto after = std::upper_bound(onsetMs.begin(), onsetMs.end(), a.atMs);
        if (after == onsetMs.begin()) {
            ++extra; // before the first note
            std::printf("answer-before-take midi %d\n", a.midi);
            continue;
        }
        const std::size_t k = std::size_t(after - onsetMs.begin() - 1);
        const double ms = a.atMs - onsetMs[k];
        if (taken[k]++ > 0) {
            ++extra;
            std::printf("extra level %.0f note %zu played %d heard %d after %.1f ms\n", levelDb, k,
                        notes[k].midi, a.midi, ms);
            continue;
        }
        times.push_back(ms);
        if (a.midi == notes[k].midi) {
            ++right;
        } else {
            ++wrong;
            if ((a.midi - notes[k].midi) % 12 == 0)
                ++octave;
        }
        std::printf("answer level %.0f note %zu program %d played %d heard %d after %.1f ms\n",
                    levelDb, k, notes[k].program, notes[k].midi, a.midi, ms);
    }
    for (std::size_t k = 0; k < notes.size(); ++k) {
        if (!taken[k]) {
            ++missed;
            std::printf("missed level %.0f note %zu program %d played %d\n", levelDb, k,
                        notes[k].program, notes[k].midi);
        }
    }
    const int level = int(std::lround(levelDb));
    std::printf("listen %d notes %zu\nlisten %d right %d\nlisten %d wrong %d\n"
                "listen %d octave-off %d\nlisten %d missed %d\nlisten %d extra %d\n",
                level, notes.size(), level, right, level, wrong, level, octave, level, missed,
                level, extra);
    std::printf("listen %d audio-thread-cpu-percent %.2f\n", level, cpuPercent);
    for (double t : times)
        std::printf("listen-ms %d %.1f\n", level, t);
    return true;
}

// One file of the listening benchmark through the real path: the module
// listens with the file's range, the file plays into the sink, and each
// answer is put back on the file's own clock by where its first sound left
// the monitor.
bool playFile(SoundPlayer& player, Probe& probe, const std::string& path, int low, int high) {
    SoundListener* listener = player.listener();
    const WavReader::Result read = WavReader::readFile(path);
    if (!listener || !read.ok()) {
        std::printf("error %s: %s\n", path.c_str(), listener ? read.error.c_str() : "no listener");
        return false;
    }
    const std::vector<float>& samples = read.audio->samples;
    const auto firstInFile = std::find_if(samples.begin(), samples.end(),
                                          [](float v) { return std::abs(v) * 32767.0f >= 1.0f; });
    if (firstInFile == samples.end()) {
        std::printf("error %s is silent\n", path.c_str());
        return false;
    }
    const double firstFileMs =
        double(firstInFile - samples.begin()) * 1000.0 / read.audio->sampleRate;
    std::vector<Answer> answers;
    listener->setHeardHandler([&answers](int midi, double, std::int64_t) {
        answers.push_back({nowMs(), midi});
    });
    bool reading = false;
    listener->setLevelHandler(
        [&reading](double, const std::optional<PitchReading>&) { reading = true; });
    listener->startListening({QString(), 0, 50, low, high});
    if (!waitUntil([&] { return reading; }, 20000)) {
        std::printf("error the input never delivered\n");
        return false;
    }
    waitMs(300);
    answers.clear();
    const long from = probe.size();
    QProcess play;
    play.start(QStringLiteral("paplay"),
               {QStringLiteral("-d"), QStringLiteral("test"), QString::fromStdString(path)});
    const double fileMs = 1000.0 * double(samples.size()) / read.audio->sampleRate;
    waitUntil([&] { return play.state() == QProcess::NotRunning; }, fileMs + 10000);
    waitMs(300);
    listener->stopListening();
    const auto first = probe.firstSound(from);
    if (!first) {
        std::printf("error %s was not heard on the monitor\n", path.c_str());
        return false;
    }
    std::printf("file %s\n", path.c_str());
    for (const Answer& a : answers)
        std::printf("heard %d %.1f\n", a.midi, firstFileMs + (a.atMs - first->second));
    std::fflush(stdout);
    return true;
}

int playFiles(const char* modulePath, const char* listPath) {
    QLibrary module(QString::fromLocal8Bit(modulePath));
    const auto create =
        reinterpret_cast<CreateSoundPlayer>(module.resolve(CreateSoundPlayerSymbol));
    if (!create) {
        std::fprintf(stderr, "cannot load %s: %s\n", modulePath, qPrintable(module.errorString()));
        return 1;
    }
    std::ifstream list(listPath);
    if (!list) {
        std::fprintf(stderr, "cannot read %s\n", listPath);
        return 1;
    }
    QThread probeThread;
    probeThread.start();
    auto* probe = new Probe;
    probe->moveToThread(&probeThread);
    bool probing = false;
    QMetaObject::invokeMethod(
        probe, [&] { probing = probe->start(); }, Qt::BlockingQueuedConnection);
    bool ok = probing;
    if (!probing)
        std::fprintf(stderr, "no capture source named probe\n");
    {
        std::unique_ptr<SoundPlayer> player(create());
        ok = ok && player;
        if (ok)
            player->setEnabled(false);
        std::string line;
        while (ok && std::getline(list, line)) {
            std::istringstream fields(line);
            std::string path;
            int low = 0, high = 0;
            if (fields >> path >> low >> high)
                ok = playFile(*player, *probe, path, low, high);
        }
    }
    QMetaObject::invokeMethod(
        probe, [&] { probe->stop(); }, Qt::BlockingQueuedConnection);
    probeThread.quit();
    probeThread.wait();
    delete probe;
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 4 && std::string(argv[2]) == "--files")
        return playFiles(argv[1], argv[3]);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s MODULE SOUNDFONT [CLICKS] [LEVEL_DB...]\n", argv[0]);
        return 2;
    }
    const int clicks = argc > 3 ? std::atoi(argv[3]) : 20;
    std::vector<double> levels;
    for (int i = 4; i < argc; ++i)
        levels.push_back(std::atof(argv[i]));
    if (levels.empty())
        levels = {-6.0, -24.0};

    QLibrary module(QString::fromLocal8Bit(argv[1]));
    const auto create =
        reinterpret_cast<CreateSoundPlayer>(module.resolve(CreateSoundPlayerSymbol));
    if (!create) {
        std::fprintf(stderr, "cannot load %s: %s\n", argv[1], qPrintable(module.errorString()));
        return 1;
    }
    SoundfontRenderer renderer(Rate, {argv[2]});
    if (renderer.soundfont().empty()) {
        std::fprintf(stderr, "cannot load the soundfont %s\n", argv[2]);
        return 1;
    }

    QThread probeThread;
    probeThread.start();
    auto* probe = new Probe;
    probe->moveToThread(&probeThread);
    bool probing = false;
    QMetaObject::invokeMethod(
        probe, [&] { probing = probe->start(); }, Qt::BlockingQueuedConnection);
    if (!probing) {
        std::fprintf(stderr, "no capture source named probe\n");
        return 1;
    }

    QTemporaryDir folder;
    bool ok = true;
    {
        std::unique_ptr<SoundPlayer> player(create());
        ok = player && measureClicks(*player, *probe, clicks, 2 * clicks);
    }
    // A player of its own: the program does not listen while its own notes
    // ring, and with the sound off nothing of it rings.
    std::unique_ptr<SoundPlayer> player(create());
    player->setEnabled(false);
    for (double level : levels) {
        if (ok)
            ok = player && measureListening(*player, *probe, renderer, level, folder.path());
    }
    player.reset();
    QMetaObject::invokeMethod(
        probe, [&] { probe->stop(); }, Qt::BlockingQueuedConnection);
    probeThread.quit();
    probeThread.wait();
    delete probe;
    std::fflush(stdout);
    return ok ? 0 : 1;
}
