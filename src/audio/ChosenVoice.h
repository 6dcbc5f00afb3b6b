#pragma once

#include "audio/NoteRenderer.h"

#include <memory>
#include <string>

namespace kelvaro {

// A voice with where it came from: the soundfont's path, or empty for the
// synthesised strings; and the first soundfont there that could not be
// read as one, so that the user hears why the guitar is synthesised.
struct ChosenVoice {
    std::unique_ptr<NoteRenderer> voice;
    std::string source;
    std::string unreadable;
};

} // namespace kelvaro
