/*
 * Turns the locator's ordered font paths into one playable voice, noting a font that failed to
 * load.
 */
#include "audio/VoiceFactory.h"

#include "audio/PluckedVoice.h"
#include "audio/SoundfontVoice.h"

namespace kelvaro {

ChosenVoice VoiceFactory::create(int sampleRate, const SoundfontLocator& locator) {
    std::string unreadable;
    for (const std::string& path : locator.existing()) {
        if (auto voice = SoundfontVoice::load(path, sampleRate))
            return {std::move(voice), path, unreadable};
        // Only the first failure is kept: if A and B fail and C loads, A is reported.
        if (unreadable.empty())
            unreadable = path;
    }
    return {std::make_unique<PluckedVoice>(sampleRate), {}, unreadable};
}

} // namespace kelvaro
