#pragma once

#include "model/DrillChoice.h"
#include "model/InputMethod.h"
#include "model/Instrument.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kelvaro {

// What a drill trains: the direction between a position, its name and its
// written note. The same position is a separate skill in each direction.
enum class Skill {
    PositionToName = 0, // Name note: a marked position, named in the circle
    StaffToPosition,    // Show note: a written note, found on the fretboard
    PositionToStaff,    // Write note: a marked position, written on the staff
    FlashToPosition,    // Flash: a note seen for a moment, found on the fretboard
    NameFromMemory,     // Visualize: string and fret in words, named from memory
    SoundToPosition,    // Hear note: a note heard, found on the fretboard
};
inline constexpr int SkillCount = 6;

// The skill a drill type trains.
constexpr Skill skillOf(DrillType type) {
    switch (type) {
    case DrillType::NameNote:
        return Skill::PositionToName;
    case DrillType::WriteNote:
        return Skill::PositionToStaff;
    case DrillType::Flash:
        return Skill::FlashToPosition;
    case DrillType::Visualize:
        return Skill::NameFromMemory;
    case DrillType::HearNote:
        return Skill::SoundToPosition;
    default:
        return Skill::StaffToPosition;
    }
}

// The drill type that trains a skill.
constexpr DrillType drillTypeOf(Skill skill) {
    switch (skill) {
    case Skill::PositionToName:
        return DrillType::NameNote;
    case Skill::PositionToStaff:
        return DrillType::WriteNote;
    case Skill::FlashToPosition:
        return DrillType::Flash;
    case Skill::NameFromMemory:
        return DrillType::Visualize;
    case Skill::SoundToPosition:
        return DrillType::HearNote;
    default:
        return DrillType::ShowNote;
    }
}

// The words the export writes for these, stable across versions.
std::string_view skillKeyword(Skill skill);
std::string_view inputKeyword(InputMethod method);

// One verdict as the history keeps it.
struct AnswerRecord {
    std::int64_t timeUtcMs = 0; // milliseconds since 1970-01-01 UTC
    std::int64_t session = 0;
    int drillType = 0; // the settings file's drill-type index
    int drillMode = 0; // the settings file's drill-mode index
    Skill skill = Skill::StaffToPosition;
    int string = 0;
    int fret = 0;
    std::string asked; // the spelling asked ("f1s")
    std::string given; // a circle name, a position ("s6f5") or a written spelling
    bool correct = false;
    int responseMs = 0; // from the question on the screen to the answer
    InputMethod input = InputMethod::Mouse;
    bool adaptive = false; // drawn by the weak-spot draw
    // The instrument it was played on: its preset's keyword and its open
    // strings as Instrument::tuningText() writes them, lowest first. Answers
    // of earlier versions were all played on the standard guitar.
    std::string instrument = "guitar";
    std::string tuning = "E2 A2 D3 G3 B3 E4";

    friend bool operator==(const AnswerRecord&, const AnswerRecord&) = default;
};

// The open sounding pitch of the string an answer was played on, from its
// tuning; -1 when the tuning does not name that string.
int openMidiOf(const AnswerRecord& answer);
// Whether an answer was played on a string that the instrument has, tuned
// the same, at a fret it has: the same position then, whatever else differs.
bool sameStringOn(const Instrument& instrument, const AnswerRecord& answer);

// One drill as the history lists it.
struct SessionSummary {
    std::int64_t id = 0;
    std::int64_t startedUtcMs = 0;
    int drillType = 0;
    int drillMode = 0;
    bool adaptive = false;
    int questions = 0;
    int correct = 0;
    int medianResponseMs = 0; // 0 without answers
};

} // namespace kelvaro
