#pragma once

#include <array>

namespace kelvaro {

// The drill types, in the order of the preferences' list; the settings file
// stores the index, so a new type is only ever added at the end.
enum class DrillType { NameNote = 0, ShowNote, WriteNote, Flash, Visualize, HearNote };
inline constexpr int DrillTypeCount = 6;

// Where the user answers a drill type's questions.
enum class AnswerKind { Circle, Fretboard, Staff };

constexpr AnswerKind answerKindOf(DrillType type) {
    switch (type) {
    case DrillType::NameNote:
    case DrillType::Visualize:
        return AnswerKind::Circle;
    case DrillType::WriteNote:
        return AnswerKind::Staff;
    case DrillType::ShowNote:
    case DrillType::Flash:
    case DrillType::HearNote:
        break;
    }
    return AnswerKind::Fretboard;
}

// Which parts of the main window a drill type shows, and whether the
// fretboard takes the pointer while its drill runs.
struct DrillLayout {
    bool fretboardVisible = true;
    bool fretboardInput = true;
    bool staffVisible = true;
    bool circleVisible = false;
    friend bool operator==(const DrillLayout&, const DrillLayout&) = default;
};

constexpr DrillLayout drillLayoutOf(DrillType type) {
    switch (type) {
    case DrillType::NameNote: // name the marked position in the circle
        return {true, false, false, true};
    case DrillType::WriteNote: // write the marked position on the staff
        return {true, false, true, false};
    case DrillType::Visualize: // string and fret in words, no fretboard at all
        return {false, false, false, true};
    case DrillType::HearNote: // an empty staff, clicked to hear the note again
    default:
        return {};
    }
}

// The six drill modes of the preferences' list: a fixed time or a fixed
// number of questions. The settings file stores the index.
struct DrillMode {
    bool timed;
    int seconds;   // timed modes
    int questions; // counted modes
};
inline constexpr int DrillModeCount = 6;
inline constexpr std::array<DrillMode, DrillModeCount> DrillModes = {{
    {true, 60, 0},
    {true, 120, 0},
    {true, 300, 0},
    {false, 0, 20},
    {false, 0, 50},
    {false, 0, 100},
}};

} // namespace kelvaro
