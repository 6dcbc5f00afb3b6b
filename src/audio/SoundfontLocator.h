#pragma once

#include <string>
#include <vector>

namespace kelvaro {

// Where the General MIDI soundfonts of the Debian packages live, best first:
// the compressed mono font loads quickly and is small in memory.
class SoundfontLocator {
public:
    SoundfontLocator();
    explicit SoundfontLocator(std::vector<std::string> candidates);

    std::vector<std::string> candidates() const { return m_candidates; }
    // The candidates that exist as readable files, in order of preference.
    std::vector<std::string> existing() const;

private:
    std::vector<std::string> m_candidates;
};

} // namespace kelvaro
