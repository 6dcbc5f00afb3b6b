#include "TruthFile.h"

#include <fstream>
#include <sstream>

namespace kelvaro::listening {

Truth readTruth(const std::string& path) {
    Truth truth;
    std::ifstream in(path);
    if (!in) {
        truth.error = "cannot read " + path;
        return truth;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string tag;
        fields >> tag;
        bool ok = true;
        if (tag == "F") {
            TruthEntry e;
            // Extraction splits at whitespace, so no field may contain a space.
            ok = bool(fields >> e.path >> e.instrument >> e.condition >> e.soundfont >> e.program);
            truth.files.push_back(std::move(e));
        } else if (tag == "N" && !truth.files.empty()) {
            TrueNote n;
            int string = 0, fret = 0, velocity = 0, length = 0, scored = 0;
            ok = bool(fields >> n.onsetMs >> n.midi >> string >> fret >> velocity >> length >>
                      scored);
            n.scored = scored != 0;
            truth.files.back().notes.push_back(n);
            // Pushed together with the note: strings[i] belongs to notes[i].
            truth.files.back().strings.push_back(string);
        } else if (tag == "I" && !truth.files.empty()) {
            double from = 0, until = 0;
            ok = bool(fields >> from >> until);
            truth.files.back().ignored.emplace_back(from, until);
        } else {
            ok = false;
        }
        if (!ok) {
            truth.error = path + ":" + std::to_string(number) + ": cannot read this line";
            return truth;
        }
    }
    return truth;
}

} // namespace kelvaro::listening
