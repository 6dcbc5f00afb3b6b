#pragma once

#include "ListeningScore.h"

#include <string>
#include <utility>
#include <vector>

namespace kelvaro::listening {

// One file of the set as make_set.py wrote it into truth.tsv.
struct TruthEntry {
    std::string path; // relative to the set's folder
    std::string instrument;
    std::string condition;
    std::string soundfont;
    int program = -1;
    std::vector<TrueNote> notes;
    std::vector<int> strings;                       // per note: 1 is the highest string
    std::vector<std::pair<double, double>> ignored; // the program's own sound, from..until ms
};

struct Truth {
    std::vector<TruthEntry> files;
    std::string error; // empty when read
};

Truth readTruth(const std::string& path);

} // namespace kelvaro::listening
