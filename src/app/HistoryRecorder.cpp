/*
 * Stands between the drill engine and the history store. A drill's begin opens a session, each
 * verdict becomes a record filed under it, and the weights and misses for later drills are read
 * back through the same store. store() opens the file on first use, while openedStore() and the
 * retry timer take it as it is. Calls that may change the store's state end in followStore(),
 * which alone schedules the next try and signals a changed notice.
 */
#include "app/HistoryRecorder.h"

#include "history/PracticeStats.h"
#include "model/NoteSpelling.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <variant>

namespace kelvaro {

namespace {
// An answer as the history has always stored it: a position "s6f5", a
// circle name "cs", a written note with the staff's capital letter "E2f"
// (nothing written: empty), a note played "midi40".
std::string storedText(const Answer& answer) {
    const auto& value = answer.value;
    if (const auto* position = std::get_if<Position>(&value))
        return "s" + std::to_string(position->string) + "f" + std::to_string(position->fret);
    if (const auto* pitchClass = std::get_if<Answer::PitchClass>(&value)) {
        const int pc = pitchClass->value;
        // A pitch class outside 0 to 11 is stored as an empty text rather than read past the
        // table.
        return pc >= 0 && pc < 12 ? std::string(CircleNames[static_cast<std::size_t>(pc)])
                                  : std::string();
    }
    if (const auto* written = std::get_if<Answer::Written>(&value)) {
        if (!written->spelling)
            return {};
        std::string text = written->spelling->text();
        // Only the first letter is raised, so a flat's "f" stays small. The cast is needed because
        // toupper() is undefined for negative values.
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
        return text;
    }
    return "midi" + std::to_string(std::get<Answer::Played>(value).midi);
}
} // namespace

HistoryRecorder::HistoryRecorder(std::string path, std::function<std::int64_t()> wallClock,
                                 QObject* parent)
    : QObject(parent), m_path(std::move(path)), m_wallClock(std::move(wallClock)) {
    // Single shot, because followStore() starts each try anew with its own delay.
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &HistoryRecorder::retry);
}

std::int64_t HistoryRecorder::now() const {
    return m_wallClock ? m_wallClock() : QDateTime::currentMSecsSinceEpoch();
}

void HistoryRecorder::setPath(std::string path) {
    m_path = std::move(path);
    // The session number belongs to the old file, so it goes with the store. The new file is not
    // opened here but by the next call of store().
    m_store.reset();
    m_session = 0;
    m_retry.stop();
    followStore();
}

HistoryStore& HistoryRecorder::store() {
    if (m_store.state() == HistoryStore::State::Closed) {
        m_store.open(m_path, now());
        followStore();
    }
    return m_store;
}

void HistoryRecorder::setRetryDelays(int firstMs, int longestMs) {
    m_firstDelayMs = firstMs;
    m_longestDelayMs = longestMs;
}

// Signals a change of what the user should know, and keeps a try coming
// while the file cannot take the answers: the first soon, then less often.
void HistoryRecorder::followStore() {
    const bool waiting = m_store.pendingAnswers() > 0;
    // With the default delays, tries come after 1000, 2000, 4000 and then every 8000 ms. A timer
    // already running is left alone, so answers coming in meanwhile do not put the try off. Once
    // no flush is needed the delay falls back to 0, and the next trouble starts at 1000 again.
    if (!m_store.needsFlush()) {
        m_retry.stop();
        m_delayMs = 0;
    } else if (!m_retry.isActive()) {
        m_delayMs = m_delayMs == 0 ? m_firstDelayMs : std::min(m_longestDelayMs, 2 * m_delayMs);
        m_retry.start(m_delayMs);
    }
    if (m_store.notice() == m_toldNotice && m_store.noticeFile() == m_toldFile &&
        waiting == m_toldWaiting)
        return;
    // Noted before the signal, so a slot that leads back here finds nothing changed and the signal
    // does not repeat itself.
    m_toldNotice = m_store.notice();
    m_toldFile = m_store.noticeFile();
    m_toldWaiting = waiting;
    Q_EMIT noticeChanged();
}

void HistoryRecorder::retry() {
    // Uses m_store directly: a timed try must not open a closed history.
    m_store.flush(now());
    followStore();
}

bool HistoryRecorder::flushNow() {
    // Goes through store() and so opens a closed history; callers that must not do that check the
    // state first.
    const bool done = store().flush(now());
    followStore();
    return done;
}

void HistoryRecorder::flushUnattended() {
    // A history never opened has nothing to save and is not opened just for the exit. A failed
    // flush is reported only when answers really wait.
    if (m_store.state() == HistoryStore::State::Closed || flushNow() ||
        m_store.pendingAnswers() == 0)
        return;
    std::fprintf(stderr, "kelvaro: %zu answers could not be saved to the practice history: %s\n",
                 m_store.pendingAnswers(), m_store.message().c_str());
}

void HistoryRecorder::drillBegun(DrillType type, int drillMode, bool adaptive) {
    // The number is kept for judged(), which files the drill's answers under it.
    m_session = store().beginSession(static_cast<int>(type), drillMode, adaptive, now());
    followStore();
    if (m_onDrillBegun)
        m_onDrillBegun();
}

void HistoryRecorder::judged(const Verdict& v) {
    AnswerRecord a;
    // The wall clock dates the answer; the time taken to respond comes measured in the verdict.
    a.timeUtcMs = now();
    a.session = m_session;
    a.drillType = static_cast<int>(v.type);
    a.drillMode = v.drillMode;
    a.skill = skillOf(v.type);
    a.string = v.question.position.string;
    a.fret = v.question.position.fret;
    a.asked = v.question.spelling ? v.question.spelling->text() : std::string();
    a.given = storedText(v.given);
    a.correct = v.correct;
    a.responseMs = v.responseMs;
    a.adaptive = v.adaptive;
    a.input = v.source;
    // Stored with each answer, so that a later change of instrument does not alter what was played
    // on.
    a.instrument = m_instrument.preset;
    a.tuning = m_instrument.tuningText();
    store().record(a);
    followStore();
}

std::optional<PositionGrid<double>> HistoryRecorder::weakSpotWeights(DrillType type) {
    const PracticeStats stats = store().queries().practiceStats(skillOf(type), m_instrument);
    if (stats.empty())
        return std::nullopt;
    return stats.weights(now());
}

std::optional<PositionGrid<double>> HistoryRecorder::dueWeights(Skill skill) {
    const PracticeStats stats = store().queries().practiceStats(skill, m_instrument);
    const PositionGrid<double> weights = stats.dueWeights(now());
    // A grid of zeros would leave the draw nothing to choose, so it is turned into no grid; one
    // position above 0 is enough to keep it.
    bool any = false;
    weights.forEach([&](Position, double w) { any = any || w > 0; });
    return any ? std::optional(weights) : std::nullopt;
}

std::vector<Position> HistoryRecorder::lastDrillMisses(DrillType type) {
    return store().queries().lastDrillMisses(static_cast<int>(type), skillOf(type), m_instrument);
}

std::string HistoryRecorder::defaultPath() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // The path is held as bytes in the file system's encoding, which HistoryNotice::textOf() turns
    // back with decodeName() for display.
    return QFile::encodeName(QDir(base).filePath(QStringLiteral("Kelvaro/history.sqlite")))
        .toStdString();
}

} // namespace kelvaro
