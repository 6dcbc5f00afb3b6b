#pragma once

#include "drill/AnswerRecorder.h"
#include "drill/QuestionMaker.h"
#include "history/HistoryStore.h"
#include "model/Instrument.h"
#include "model/PositionGrid.h"

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kelvaro {

// Keeps the practice history of the drills: opens the store when it is
// first needed (not at start-up), files each verdict under its drill, and
// turns one skill's history into the weak-spot draw's weights. Whatever
// happens to the file, drills go on: answers the file cannot take wait in
// the store and are written on a timer once it can take them (each try
// waits for another program's lock a fifth of a second at most), and
// noticeChanged() tells when what the user should know changes.
class HistoryRecorder : public QObject, public AnswerRecorder {
    Q_OBJECT
public:
    // path: the history file; wallClock: milliseconds since 1970 UTC.
    explicit HistoryRecorder(std::string path, std::function<std::int64_t()> wallClock = {},
                             QObject* parent = nullptr);

    // Where the history lives; an empty path keeps no history.
    void setPath(std::string path);
    HistoryStore& store();
    // The store as it is, not opened by asking.
    const HistoryStore& openedStore() const { return m_store; }
    // Runs when a drill begins, after the engine has taken its weights.
    void setDrillBegunHandler(std::function<void()> handler) {
        m_onDrillBegun = std::move(handler);
    }
    void drillBegun(DrillType type, int drillMode, bool adaptive) override;
    void judged(const Verdict& verdict) override;
    // The instrument answers are played on from now; what the history
    // tells (weights, misses) is told of its positions.
    void setInstrument(const Instrument& instrument) { m_instrument = instrument; }
    const Instrument& instrument() const { return m_instrument; }

    // The weights of the instrument's positions for a drill type's skill;
    // nothing while no answer of that skill counts on it (the draw stays
    // uniform).
    std::optional<PositionGrid<double>> weakSpotWeights(DrillType type);
    // Weight only on the instrument's positions of a skill that are due for
    // review; nothing when none is due.
    std::optional<PositionGrid<double>> dueWeights(Skill skill);
    // Each position of the instrument missed in the last drill of a type
    // with answers on it, once, first miss first.
    std::vector<Position> lastDrillMisses(DrillType type);

    // Tries now to write what waits; true when nothing waits any more.
    bool flushNow();
    // For an end the user cannot be asked about (a signal, a log-out):
    // writes what it can and says on standard error what it could not.
    void flushUnattended();
    // The pause before the next try, doubling from the first to the longest
    // while the file stays as it is.
    void setRetryDelays(int firstMs, int longestMs);
    bool retrying() const { return m_retry.isActive(); }

    // $XDG_DATA_HOME/Kelvaro/history.sqlite (~/.local/share when unset).
    static std::string defaultPath();

Q_SIGNALS:
    // The store's notice, or whether answers wait, changed.
    void noticeChanged();

private:
    std::int64_t now() const;
    void retry();
    void followStore();

    std::string m_path;
    std::function<std::int64_t()> m_wallClock;
    HistoryStore m_store;
    Instrument m_instrument;
    std::int64_t m_session = 0;
    std::function<void()> m_onDrillBegun;
    QTimer m_retry;
    int m_firstDelayMs = 1000;
    int m_longestDelayMs = 8000;
    int m_delayMs = 0; // of the try coming, 0 while none is needed
    // What was last told, to signal only a change.
    HistoryStore::Notice m_toldNotice = HistoryStore::Notice::None;
    std::string m_toldFile;
    bool m_toldWaiting = false;
};

} // namespace kelvaro
