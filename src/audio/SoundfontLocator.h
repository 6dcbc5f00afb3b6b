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
    // The candidates that exist as readable regular files, in order of
    // preference; a FIFO, a device or a folder is none.
    std::vector<std::string> existing() const;
    static bool isReadableFile(const std::string& path);

private:
    std::vector<std::string> m_candidates;
};

} // namespace kelvaro
