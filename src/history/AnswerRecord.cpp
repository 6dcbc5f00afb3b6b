#include "history/AnswerRecord.h"

#include <array>

namespace kelvaro {

std::string_view skillKeyword(Skill skill) {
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

} // namespace kelvaro
