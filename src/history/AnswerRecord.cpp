/*
 * Gives the export its words for skills and input methods, and works out the open pitch behind an
 * answer from its stored tuning text, so that sameStringOn can match old answers to an instrument
 * by pitch.
 */
#include "history/AnswerRecord.h"

#include <array>

namespace kelvaro {

std::string_view skillKeyword(Skill skill) {
    // Indexed by the enum's value, so the order must follow Skill. A value outside the enum, such
    // as one cast from a stored number, gives "unknown".
    static constexpr std::array<std::string_view, SkillCount> Keywords = {
        "position-to-name",  "staff-to-position", "position-to-staff",
        "flash-to-position", "name-from-memory",  "sound-to-position"};
    const auto index = static_cast<std::size_t>(skill);
    return index < Keywords.size() ? Keywords[index] : std::string_view("unknown");
}

std::string_view inputKeyword(InputMethod method) {
    switch (method) {
    case InputMethod::Keyboard:
        return "keyboard";
    case InputMethod::Microphone:
        return "microphone";
    default:
        return "mouse";
    }
}

int openMidiOf(const AnswerRecord& answer) {
    // Answers come in runs of one tuning: the last one read is kept.
    thread_local std::string lastText;
    thread_local std::vector<int> lastOpen;
    // The second test makes a first answer with an empty tuning go through parseTuning too.
    if (answer.tuning != lastText || (lastText.empty() && lastOpen.empty())) {
        lastOpen = parseTuning(answer.tuning);
        lastText = answer.tuning;
    }
    if (answer.string < 1 || answer.string > static_cast<int>(lastOpen.size()))
        return -1;
    return lastOpen[static_cast<std::size_t>(answer.string - 1)];
}

bool sameStringOn(const Instrument& instrument, const AnswerRecord& answer) {
    return instrument.has({answer.string, answer.fret}) &&
           instrument.openMidiOf(answer.string) == openMidiOf(answer);
}

} // namespace kelvaro
