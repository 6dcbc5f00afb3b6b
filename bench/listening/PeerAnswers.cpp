/*
 * Turns the text output of other detectors into answers that scoreFile can judge. One parser reads
 * a note list and takes each start time as the answer; the other joins a pitch track to a list of
 * onsets and answers at most once per onset, when the pitch has settled.
 */
#include "PeerAnswers.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace kelvaro::listening {

std::vector<Answer> parseAubioNotes(const std::string& text) {
    std::vector<Answer> answers;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        double midi = 0, start = 0, end = 0;
        if (fields >> midi >> start >> end)
            answers.push_back({int(std::lround(midi)), start * 1000.0});
    }
    return answers;
}

std::vector<Answer> answersFromPitchTrack(const std::string& pitchText,
                                          const std::string& onsetText, double frameMs) {
    std::vector<double> onsets;
    {
        std::istringstream in(onsetText);
        double t = 0;
        while (in >> t)
            onsets.push_back(t * 1000.0);
    }
    std::sort(onsets.begin(), onsets.end());
    std::vector<Answer> answers;
    std::istringstream in(pitchText);
    std::string line;
    std::size_t nextOnset = 0;
    bool waiting = false;
    std::vector<double> run;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        double t = 0, midi = 0;
        if (!(fields >> t >> midi))
            continue;
        const double ms = t * 1000.0;
        // Onsets passed between two frames merge into one wait, and a new onset discards an
        // unfinished run.
        while (nextOnset < onsets.size() && onsets[nextOnset] <= ms) {
            ++nextOnset;
            waiting = true;
            run.clear();
        }
        if (!waiting)
            continue;
        if (midi <= 0.0 || (!run.empty() && std::lround(midi) != std::lround(run.front()))) {
            run.clear();
            if (midi <= 0.0)
                continue;
        }
        run.push_back(midi);
        const auto [lo, hi] = std::minmax_element(run.begin(), run.end());
        // Equal rounding is not enough: 40.6 and 41.2 both give 41 but lie 0.6 apart, so only the
        // newest frame is kept.
        if (*hi - *lo > 0.5) {
            run.erase(run.begin(), run.end() - 1);
            continue;
        }
        if (int(run.size()) >= Steady) {
            // Timed one frame length after the deciding frame's stamp.
            answers.push_back({int(std::lround(run.front())), ms + frameMs});
            waiting = false;
            run.clear();
        }
    }
    return answers;
}

} // namespace kelvaro::listening
