// The stream between the voices and the device: the volume, the end of the
// tail that lets the device stream close, and the choice of voice.
#include "audio/NoteStream.h"
#include "audio/AudioOutput.h"
#include "audio/PluckedVoice.h"
#include "audio/SoundfontLocator.h"
#include "audio/VoiceFactory.h"
#include "pitch/ClickSound.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kelvaro;

namespace {

constexpr int SampleRate = 48000;
constexpr int Block = 240;
constexpr int LowE = 40;
constexpr int HighE = 64;

struct VoiceCase {
    const char* name;
    std::function<std::unique_ptr<NoteRenderer>()> make;
};

const VoiceCase Voices[] = {
    {"synthesised", [] { return std::make_unique<PluckedVoice>(SampleRate); }},
    {"soundfont", [] { return VoiceFactory::create(SampleRate, SoundfontLocator()).voice; }},
};

// The strength of one frequency in part of a signal (Goertzel's filter).
double toneLevel(const std::vector<float>& x, std::size_t start, std::size_t n, double hz) {
    const double w = 2.0 * M_PI * hz / SampleRate;
    const double c = 2.0 * std::cos(w);
    double s1 = 0.0;
    double s2 = 0.0;
    for (std::size_t i = start; i < start + n; ++i) {
        const double s0 = x[i] + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return std::sqrt(s1 * s1 + s2 * s2 - c * s1 * s2) / static_cast<double>(n);
}

int peakOf(NoteStream& stream, int frames) {
    std::vector<std::int16_t> out(Block * 2);
    int peak = 0;
    for (int done = 0; done < frames; done += Block) {
        stream.render(out.data(), Block, 2);
        for (std::int16_t sample : out)
            peak = std::max(peak, std::abs(int(sample)));
    }
    return peak;
}

} // namespace

TEST(NoteStream, VolumeScalesTheNoteAndZeroIsSilence) {
    for (const VoiceCase& v : Voices) {
        SCOPED_TRACE(v.name);
        NoteStream loud(v.make());
        loud.play(LowE);
        const int fullPeak = peakOf(loud, SampleRate / 2);
        EXPECT_GT(fullPeak, 3000);

        NoteStream half(v.make());
        half.setVolume(50);
        half.play(LowE);
        const int halfPeak = peakOf(half, SampleRate / 2);
        EXPECT_GT(halfPeak, 0);
        EXPECT_LT(halfPeak, fullPeak / 2);

        NoteStream muted(v.make());
        muted.setVolume(0);
        muted.play(LowE);
        EXPECT_FALSE(muted.sounding()) << "a muted note must not keep the device awake";
        EXPECT_EQ(peakOf(muted, SampleRate / 2), 0);

        // Muting while a note rings silences it from the next block on.
        NoteStream ringing(v.make());
        ringing.play(HighE);
        ASSERT_GT(peakOf(ringing, Block), 0);
        ringing.setVolume(0);
        EXPECT_EQ(peakOf(ringing, SampleRate / 4), 0);
    }
}

TEST(NoteStream, TailEndsSoTheStreamCanClose) {
    for (const VoiceCase& v : Voices) {
        SCOPED_TRACE(v.name);
        NoteStream stream(v.make());
        stream.play(LowE);
        stream.play(HighE);
        int blocks = 0;
        while (stream.sounding() && blocks < 8 * SampleRate / Block) {
            peakOf(stream, Block);
            ++blocks;
        }
        const double seconds = double(blocks) * Block / SampleRate;
        EXPECT_GT(seconds, 1.0) << "the note must ring, not click";
        EXPECT_LT(seconds, 5.0) << "the tail must end";
        EXPECT_EQ(peakOf(stream, SampleRate / 10), 0);
    }
}

// A note played alone damps what still rings: a low E left ringing, then a
// high E alone, leaves no more of the low E's fundamental a few
// milliseconds on than the high E has of its own (a sampled guitar's body
// resonates near there), where a note played over it leaves most of it.
// The damping fades rather than cuts: no sample jumps further than the
// notes themselves make them.
TEST(NoteStream, ANotePlayedAloneDampsTheNotesRingingBefore) {
    const double lowE = 440.0 * std::pow(2.0, (LowE - 69) / 12.0);
    enum class Then { Nothing, Over, Alone };
    for (const VoiceCase& v : Voices) {
        SCOPED_TRACE(v.name);
        // The low E's strength after the high E came, as a part of its
        // strength before; and the largest step between two samples.
        const auto lowEAfter = [&v, lowE](Then then) {
            NoteStream stream(v.make());
            std::vector<float> before(SampleRate / 2);
            if (then != Then::Nothing)
                stream.play(LowE);
            stream.render(before.data(), static_cast<int>(before.size()));
            if (then == Then::Alone)
                stream.playAlone(HighE);
            else
                stream.play(HighE);
            std::vector<float> after(SampleRate / 5);
            stream.render(after.data(), static_cast<int>(after.size()));
            // From 20 ms on, well past the fade.
            const std::size_t from = SampleRate / 50;
            const std::size_t n = after.size() - from;
            float jump = std::abs(after[0] - before.back());
            for (std::size_t i = 1; i < after.size(); ++i)
                jump = std::max(jump, std::abs(after[i] - after[i - 1]));
            return std::pair{toneLevel(after, from, n, lowE),
                             std::pair{toneLevel(before, before.size() - n, n, lowE), jump}};
        };
        const auto [over, ringing] = lowEAfter(Then::Over);
        const auto [alone, damped] = lowEAfter(Then::Alone);
        const double highEOwn = lowEAfter(Then::Nothing).first;
        const double was = ringing.first;
        EXPECT_GT(over, 0.3 * was) << "the low E rings on under a note played over it";
        EXPECT_LT(alone, highEOwn + 0.02 * was) << "the low E is damped by a note played alone";
        EXPECT_LT(damped.second, std::max(0.2f, 2.0f * ringing.second)) << "no click";
    }
}

TEST(VoiceFactory, FallsBackToSynthesisedStringsWithoutAUsableSoundfont) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string broken = dir.filePath("broken.sf2").toStdString();
    std::ofstream(broken) << "RIFF but not a soundfont";
    std::vector<std::string> brokenThenReal = SoundfontLocator().candidates();
    brokenThenReal.insert(brokenThenReal.begin(), broken);

    const std::string fifo = dir.filePath("fifo.sf2").toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    struct Case {
        const char* name;
        std::vector<std::string> candidates;
        bool expectSoundfont;
        QString says; // what the Sound tab says of the voice
    };
    const QString synthesised = QStringLiteral("synthesised strings (no soundfont found)");
    const Case cases[] = {
        {"nothing installed", {dir.filePath("missing.sf3").toStdString()}, false, synthesised},
        {"only a damaged file",
         {broken},
         false,
         QStringLiteral("synthesised strings (%1 cannot be read as a soundfont)")
             .arg(QString::fromStdString(broken))},
        {"damaged file first, real font next", brokenThenReal, true, {}},
        // Reading a FIFO would wait for a writer, on the audio thread.
        {"a FIFO", {fifo}, false, synthesised},
        {"a folder", {dir.path().toStdString()}, false, synthesised},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto choosing = std::async(std::launch::async, [&c] {
            return VoiceFactory::create(SampleRate, SoundfontLocator(c.candidates));
        });
        // The watchdog: a reader blocked on the FIFO is let go, so the test
        // ends and fails instead of hanging.
        if (choosing.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            while (choosing.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready)
                ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
            ADD_FAILURE() << "choosing the voice waited for a writer";
            continue;
        }
        ChosenVoice chosen = choosing.get();
        if (!c.says.isEmpty()) {
            EXPECT_EQ(AudioOutput::voiceText(chosen), c.says);
        }
        ASSERT_TRUE(chosen.voice);
        EXPECT_EQ(!chosen.source.empty(), c.expectSoundfont);
        EXPECT_EQ(dynamic_cast<PluckedVoice*>(chosen.voice.get()) != nullptr, !c.expectSoundfont);
        chosen.voice->noteOn(HighE);
        std::vector<float> out(SampleRate / 10);
        chosen.voice->render(out.data(), static_cast<int>(out.size()));
        EXPECT_GT(*std::max_element(out.begin(), out.end()), 0.01f);
    }
}

// The click that times the way to the microphone sounds at its own level
// whatever the volume, muted included, from the first frame of the next
// block; once played the stream can close.
TEST(NoteStream, TheClickSoundsWholeAtAnyVolume) {
    for (const int volume : {0, 30, 100}) {
        SCOPED_TRACE(volume);
        NoteStream stream(std::make_unique<PluckedVoice>(SampleRate));
        stream.setVolume(volume);
        EXPECT_FALSE(stream.clickStartsNext());
        stream.click();
        EXPECT_TRUE(stream.clickStartsNext());
        EXPECT_TRUE(stream.sounding());
        std::vector<float> out(Block);
        stream.render(out.data(), Block);
        const std::vector<float> click = clickSound(SampleRate, NoteStream::ClickPeak);
        ASSERT_LT(click.size(), out.size());
        for (std::size_t i = 0; i < click.size(); ++i)
            ASSERT_FLOAT_EQ(out[i], click[i]) << "frame " << i;
        EXPECT_FALSE(stream.clickStartsNext());
        EXPECT_FALSE(stream.sounding());
    }
}
