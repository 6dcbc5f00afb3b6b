#include "HistoryRecorder.h"

#include "PracticeStats.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

namespace kelvaro {

HistoryRecorder::HistoryRecorder(std::string path, std::function<std::int64_t()> wallClock)
    : m_path(std::move(path)), m_wallClock(std::move(wallClock)) {}

std::int64_t HistoryRecorder::now() const {
    return m_wallClock ? m_wallClock() : QDateTime::currentMSecsSinceEpoch();
}

void HistoryRecorder::setPath(std::string path) {
    m_path = std::move(path);
    m_store.reset();
}

HistoryStore& HistoryRecorder::store() {
    if (m_store.state() == HistoryStore::State::Closed)
        m_store.open(m_path, now());
    return m_store;
}

void HistoryRecorder::drillBegun(DrillType type, int drillMode, bool adaptive) {
    m_session = store().beginSession(static_cast<int>(type), drillMode, adaptive, now());
    if (m_onDrillBegun)
        m_onDrillBegun();
}

void HistoryRecorder::judged(const Verdict& v) {
    AnswerRecord a;
    a.timeUtcMs = now();
    a.session = m_session;
    a.drillType = static_cast<int>(v.type);
    a.drillMode = v.drillMode;
    a.skill = skillOf(v.type);
    a.string = v.question.position.string;
    a.fret = v.question.position.fret;
    a.asked = v.question.spelling;
    a.given = v.given;
    a.correct = v.correct;
    a.responseMs = v.responseMs;
    a.adaptive = v.adaptive;
    a.input = static_cast<InputMethod>(v.source); // the same three, in the same order
    store().record(a);
}

std::optional<QuestionMaker::Weights> HistoryRecorder::weightsFor(DrillType type) {
    const PracticeStats stats = store().queries().practiceStats(skillOf(type));
    if (stats.empty())
        return std::nullopt;
    const std::int64_t at = now();
    QuestionMaker::Weights weights{};
    for (int s = 1; s <= Position::Strings; ++s)
        for (int f = 0; f < Position::Frets; ++f)
            weights[static_cast<std::size_t>(s - 1)][static_cast<std::size_t>(f)] =
                stats.weight({s, f}, at);
    return weights;
}

std::optional<QuestionMaker::Weights> HistoryRecorder::dueWeightsFor(Skill skill) {
    const PracticeStats stats = store().queries().practiceStats(skill);
    const std::int64_t at = now();
    QuestionMaker::Weights weights{};
    bool any = false;
    for (int s = 1; s <= Position::Strings; ++s)
        for (int f = 0; f < Position::Frets; ++f)
            if (stats.due({s, f}, at)) {
                weights[static_cast<std::size_t>(s - 1)][static_cast<std::size_t>(f)] = 1.0;
                any = true;
            }
    return any ? std::optional(weights) : std::nullopt;
}

std::string HistoryRecorder::defaultPath() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QFile::encodeName(QDir(base).filePath(QStringLiteral("Kelvaro/history.sqlite")))
        .toStdString();
}

} // namespace kelvaro
