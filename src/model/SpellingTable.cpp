#include "model/SpellingTable.h"

#include "model/NoteSpelling.h"

namespace kelvaro::data {
extern const std::string_view SpellingTableText;
}

namespace kelvaro {

SpellingTable::SpellingTable() {
    load(data::SpellingTableText);
}

void SpellingTable::load(std::string_view text) {
    // Keep empty lines so that line numbers stay meaningful.
    TextList lines;
    size_t pos = 0;
    while (pos <= text.size()) {
        auto end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        auto line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        pos = end + 1;
    }
    for (int block = 0; block < Strings; ++block) {
        for (int fret = 0; fret < Frets; ++fret) {
            const size_t index = 1 + static_cast<size_t>(Frets * block + fret);
            m_cells[static_cast<size_t>(Strings - 1 - block)][static_cast<size_t>(fret)] =
                index < lines.size() ? lines[index] : std::string();
        }
    }
}

SpellingList SpellingTable::spellingsAt(Position position) const {
    return splitSpellings(cell(position.string, position.fret));
}

const std::string& SpellingTable::cell(int stringNo, int fret) const {
    if (stringNo < 1 || stringNo > Strings || fret < 0 || fret >= Frets)
        return m_empty;
    return m_cells[static_cast<size_t>(stringNo - 1)][static_cast<size_t>(fret)];
}

} // namespace kelvaro
