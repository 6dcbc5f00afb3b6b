#include "audio/SoundfontLocator.h"

#include <sys/stat.h>
#include <unistd.h>

namespace kelvaro {

SoundfontLocator::SoundfontLocator()
    : SoundfontLocator({"/usr/share/sounds/sf3/FluidR3Mono_GM.sf3",
                        "/usr/share/sounds/sf2/FluidR3_GM.sf2",
                        "/usr/share/sounds/sf2/default-GM.sf2"}) {}

SoundfontLocator::SoundfontLocator(std::vector<std::string> candidates)
    : m_candidates(std::move(candidates)) {}

// Nothing is opened here: opening a FIFO to read waits for a writer, and
// the audio thread, and closing the program, would wait with it.
bool SoundfontLocator::isReadableFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           ::access(path.c_str(), R_OK) == 0;
}

std::vector<std::string> SoundfontLocator::existing() const {
    std::vector<std::string> found;
    for (const std::string& path : m_candidates) {
        if (isReadableFile(path))
            found.push_back(path);
    }
    return found;
}

} // namespace kelvaro
