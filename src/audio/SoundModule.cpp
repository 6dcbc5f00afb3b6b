// The entry point of the sound module: the program loads this library when
// it first needs sound and makes its player here.
#include "audio/AudioEngine.h"
#include "audio/api/SoundPlayer.h"

extern "C" Q_DECL_EXPORT kelvaro::SoundPlayer* kelvaroCreateSoundPlayer() {
    // Nothing may unwind into the loader, which is not C++ aware.
    try {
        return new kelvaro::AudioEngine();
    } catch (...) {
        return nullptr;
    }
}
