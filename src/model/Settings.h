#pragma once

#include "model/DrillChoice.h"
#include "model/Instrument.h"
#include "model/InstrumentPresets.h"

#include <array>
#include <string>

namespace kelvaro {

// Every choice of the user, as one value. The store reads and writes it, the
// preferences dialog edits a copy, and the main window applies the
// difference between two values. The defaults are the factory choices.
struct Settings {
    static constexpr int LineCount = 20; // lines of the settings file
    static constexpr int OptionCount = 7;
    // The settings file has a line for each of six strings; the boxes of a
    // seventh and eighth string live in kelvaro.conf.
    static constexpr int FileStringCount = 6;
    static constexpr int StringCount = Instrument::MaxStrings;

    // The option boxes, in the order the settings file stores them.
    enum Option {
        ForceString = 0,
        LeftHanded,
        DoubleSharps,
        DoubleFlats,
        WhiteStaff,
        Shake,
        ShowInfo,
    };

    std::string skin = "classical"; // a skin keyword
    int rangeIndex = 2;             // "1st position"
    int drillMode = 3;              // "20 questions"
    int drillType = 1;              // "Show note"
    int lowFret = 0;
    int highFret = 4;
    std::array<bool, OptionCount> options{false, false, false, false, false, true, true};
    std::array<bool, StringCount> strings{true, true, true, true,
                                          true, true, true, true}; // string 1 first

    // The choices the settings file has no line for. They live in a second
    // file (kelvaro.conf), one group per preferences tab, so that the
    // twenty-line file keeps its shape.
    enum class Spellings { All, Common }; // common: no E#, B#, Fb, Cb, no doubles
    enum class NoteNames { English, German, Solfege };
    enum class Voice { FollowSkin, Nylon, Steel, Electric };
    // How long the right answer stays after a miss: seconds, or until the
    // user clicks or presses a key (which ends the shorter ones early too).
    enum class AnswerPause { TwoSeconds, FourSeconds, UntilInput };
    struct Practice {
        bool focusOnWeakSpots = false;
        bool showAnswer = true; // the right answer during the pause after a miss
        bool showNames = true;  // the name label of the staff
        Spellings spellings = Spellings::All;
        AnswerPause answerPause = AnswerPause::TwoSeconds; // with the answer shown
        friend bool operator==(const Practice&, const Practice&) = default;
    };
    struct Display {
        bool fretNumbers = true; // a new user finds fret 7 at a glance
        NoteNames noteNames = NoteNames::English;
        friend bool operator==(const Display&, const Display&) = default;
    };
    struct Sound {
        static constexpr int MaxVolume = 100;
        bool enabled = true;
        int volume = 80;
        Voice voice = Voice::FollowSkin;
        bool playOnClick = true;    // a position clicked outside a drill
        bool playQuestion = false;  // each question's note
        bool playCorrection = true; // the right note after a wrong answer
        friend bool operator==(const Sound&, const Sound&) = default;
    };
    struct Microphone {
        static constexpr int MaxThreshold = 100;
        static constexpr int MaxLatencyMs = 2000;
        bool answerByPlaying = false;
        std::string device; // empty: the system's default input
        int channel = 0;
        int threshold = 50;
        // The measured round trip from the speakers to the microphone, in
        // milliseconds; 0 until measured.
        int latencyMs = 0;
        friend bool operator==(const Microphone&, const Microphone&) = default;
    };
    Practice practice;
    Display display;
    InstrumentChoice instrument; // the Instrument tab
    Sound sound;
    Microphone microphone;

    bool option(Option o) const { return options[static_cast<std::size_t>(o)]; }
    void setOption(Option o, bool on) { options[static_cast<std::size_t>(o)] = on; }
    bool stringEnabled(int stringNo) const {
        return stringNo >= 1 && stringNo <= StringCount &&
               strings[static_cast<std::size_t>(stringNo - 1)];
    }
    // The digits of the enabled strings among the settings file's six,
    // string 1 first ("123456").
    std::string stringSet() const;
    DrillType type() const { return static_cast<DrillType>(drillType); }

    friend bool operator==(const Settings&, const Settings&) = default;
};

} // namespace kelvaro
