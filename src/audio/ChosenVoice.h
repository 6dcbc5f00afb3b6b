#pragma once

#include "NoteRenderer.h"

#include <memory>
#include <string>

namespace kelvaro {

// A voice with where it came from: the soundfont's path, or empty for the
// synthesised strings.
struct ChosenVoice {
    std::unique_ptr<NoteRenderer> voice;
    std::string source;
};

} // namespace kelvaro
