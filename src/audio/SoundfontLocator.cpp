#include "SoundfontLocator.h"

#include <fstream>

namespace kelvaro {

SoundfontLocator::SoundfontLocator()
    : SoundfontLocator({"/usr/share/sounds/sf3/FluidR3Mono_GM.sf3",
                        "/usr/share/sounds/sf2/FluidR3_GM.sf2",
                        "/usr/share/sounds/sf2/default-GM.sf2"}) {}

SoundfontLocator::SoundfontLocator(std::vector<std::string> candidates)
    : m_candidates(std::move(candidates)) {}

std::vector<std::string> SoundfontLocator::existing() const {
    std::vector<std::string> found;
    for (const std::string& path : m_candidates) {
        if (std::ifstream(path, std::ios::binary).good())
            found.push_back(path);
    }
    return found;
}

} // namespace kelvaro
