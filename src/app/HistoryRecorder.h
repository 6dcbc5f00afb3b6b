#pragma once

#include "AnswerRecorder.h"
#include "HistoryStore.h"
#include "QuestionMaker.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kelvaro {

// Keeps the practice history of the drills: opens the store when it is
// first needed (not at start-up), files each verdict under its drill, and
// turns one skill's history into the weak-spot draw's weights. Whatever
// happens to the file, drills go on; the store says what the user should
// know.
class HistoryRecorder : public AnswerRecorder {
public:
    // path: the history file; wallClock: milliseconds since 1970 UTC.
    explicit HistoryRecorder(std::string path, std::function<std::int64_t()> wallClock = {});

    // Where the history lives; an empty path keeps no history.
    void setPath(std::string path);
    HistoryStore& store();
    // Runs when a drill begins, after the engine has taken its weights.
    void setDrillBegunHandler(std::function<void()> handler) {
        m_onDrillBegun = std::move(handler);
    }
    void drillBegun(DrillType type, int drillMode, bool adaptive) override;
    void judged(const Verdict& verdict) override;

    // The weights of the positions for a drill type's skill; nothing while
    // that skill has no history (the draw stays uniform).
    std::optional<QuestionMaker::Weights> weightsFor(DrillType type);
    // Each position missed in the last drill of a type with answers, once,
    // first miss first.
    std::vector<Position> lastDrillMisses(DrillType type);
    // Weight only on the positions of a skill that are due for review.
    std::optional<QuestionMaker::Weights> dueWeightsFor(Skill skill);

    // $XDG_DATA_HOME/Kelvaro/history.sqlite (~/.local/share when unset).
    static std::string defaultPath();

private:
    std::int64_t now() const;

    std::string m_path;
    std::function<std::int64_t()> m_wallClock;
    HistoryStore m_store;
    std::int64_t m_session = 0;
    std::function<void()> m_onDrillBegun;
};

} // namespace kelvaro
