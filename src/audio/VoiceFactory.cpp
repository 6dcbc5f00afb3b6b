#include "VoiceFactory.h"

#include "PluckedVoice.h"
#include "SoundfontVoice.h"

namespace kelvaro {

ChosenVoice VoiceFactory::create(int sampleRate, const SoundfontLocator& locator) {
    for (const std::string& path : locator.existing()) {
        if (auto voice = SoundfontVoice::load(path, sampleRate))
            return {std::move(voice), path};
    }
    return {std::make_unique<PluckedVoice>(sampleRate), {}};
}

} // namespace kelvaro
