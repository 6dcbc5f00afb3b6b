#pragma once

#include "audio/ChosenVoice.h"
#include "audio/SoundfontLocator.h"

namespace kelvaro {

// Picks the voice: the first soundfont that loads, else the synthesised
// strings, so the trainer always has a sound when it has a device.
class VoiceFactory {
public:
    static ChosenVoice create(int sampleRate, const SoundfontLocator& locator);
};

} // namespace kelvaro
