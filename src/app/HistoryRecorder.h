#pragma once

#include "AnswerRecorder.h"
#include "HistoryStore.h"
#include "QuestionMaker.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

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

    HistoryStore& store();
    void drillBegun(DrillType type, int drillMode, bool adaptive) override;
    void judged(const Verdict& verdict) override;

    // The weights of the positions for a drill type's skill; nothing while
    // that skill has no history (the draw stays uniform).
    std::optional<QuestionMaker::Weights> weightsFor(DrillType type);

    // $XDG_DATA_HOME/Kelvaro/history.sqlite (~/.local/share when unset).
    static std::string defaultPath();

private:
    std::int64_t now() const;

    std::string m_path;
    std::function<std::int64_t()> m_wallClock;
    HistoryStore m_store;
    std::int64_t m_session = 0;
};

} // namespace kelvaro
