/*
 * Fills the progress window and the fretboard's heatmap from the recorded history without holding
 * up the GUI thread. read() numbers a request and hands a worker a shared Reading to fill; back
 * here, a result whose number is still the latest goes through show() and showSkill() to
 * showHeatmap(). m_stats holds the figures now shown and is empty while those of a newly chosen
 * skill or instrument are awaited. Exports use the same workers, while clearing the history
 * happens directly on the store.
 */
#include "app/ProgressController.h"

#include "app/HistoryFileExport.h"
#include "app/HistoryNotice.h"
#include "app/HistoryRecorder.h"
#include "app/WindowPlacement.h"
#include "app/WorkerThreads.h"
#include "history/Heatmap.h"
#include "history/HistoryReader.h"
#include "history/PracticeStats.h"
#include "model/NoteSpelling.h"
#include "views/DrillTexts.h"
#include "views/FretboardView.h"
#include "views/InstrumentNames.h"
#include "views/ProgramLook.h"
#include "views/ProgressWindow.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>

#include <memory>

namespace kelvaro {

namespace {
// Of a free area of 1920 by 1080, placeWindow() lets the window take at most 1728 by 972.
constexpr double MostOfTheScreen = 0.9;
} // namespace

void ProgressController::setInstrument(const Instrument& instrument) {
    if (instrument == m_instrument)
        return;
    m_instrument = instrument;
    // Before the window exists the instrument is only remembered; openWindow() and the first read
    // take it from m_instrument.
    if (!m_progress)
        return;
    m_progress->setInstrumentName(InstrumentNames::of(instrument));
    // The figures of the old neck are not shown on the new one.
    m_stats.reset();
    showHeatmap();
    // Only the skill's figures depend on the instrument here, so the list of drills and the trend
    // stay as they are.
    read(false);
}

ProgressController::ProgressController(QWidget& owner, FretboardView& fretboard,
                                       HistoryRecorder& history, const SpellingTable& spellings)
    : QObject(&owner), m_owner(owner), m_fretboard(fretboard), m_history(history),
      m_spellings(spellings), m_workers(new WorkerThreads(this)) {}

// The workers end before the window and the store they report to.
ProgressController::~ProgressController() {
    delete m_workers;
}

void ProgressController::openWindow() {
    if (!m_progress) {
        m_progress = new ProgressWindow(&m_owner);
        QStringList types;
        for (int i = 0; i < DrillTypeCount; ++i)
            types << DrillTexts::typeName(i);
        QStringList modes;
        for (int i = 0; i < DrillModeCount; ++i)
            modes << DrillTexts::modeName(i);
        m_progress->setDrillNames(types, modes);
        m_progress->setInstrumentName(InstrumentNames::of(m_instrument));
        // First the skill of the drill chosen in the main window.
        m_progress->setSkill(skillOf(m_drillType));
        // Connected after the skill is set, so setting it cannot start a read of its own; the
        // refresh() further down brings the first figures.
        connect(m_progress, &ProgressWindow::skillChosen, this,
                [this](Skill skill) { fillSkill(skill); });
        connect(m_progress, &ProgressWindow::reviewRequested, this,
                &ProgressController::reviewRequested);
        connect(m_progress, &ProgressWindow::exportRequested, this,
                &ProgressController::chooseExportFile);
        connect(m_progress, &ProgressWindow::clearRequested, this,
                &ProgressController::confirmClear);
        connect(m_progress, &ProgressWindow::heatmapChanged, this, [this] { showHeatmap(); });
        connect(m_progress, &ProgressWindow::moreSessionsWanted, this,
                &ProgressController::readOlderDrills);
    }
    // Once made, the window is where the user left it, at its size.
    if (!m_placed) {
        // The scale is applied first because placeWindow() starts from the window's current size.
        m_placed = true;
        m_progress->setScale(m_scale);
        placeWindow();
    }
    refresh();
    m_progress->show();
    m_progress->raise();
    m_progress->activateWindow();
}

// The first time it opens the window goes beside the main window, or over
// it when neither side has room; closed and opened again, it comes back
// where the user left it.
void ProgressController::placeWindow() {
    const QScreen* screen = m_owner.screen();
    // Without a screen to ask, the main window's own frame serves as the free area.
    const QRect available = screen ? screen->availableGeometry() : m_owner.frameGeometry();
    // Grown with the main window, it still leaves some of the screen free.
    const QSize size = m_progress->size().boundedTo(available.size() * MostOfTheScreen);
    const QRect placed = WindowPlacement::beside(m_owner.frameGeometry(), size, available);
    m_progress->resize(placed.size());
    m_progress->move(placed.topLeft());
}

// The store's notice in the user's language, worded as the main window
// words it.
QString ProgressController::noticeText(const HistoryStore& store) {
    return HistoryNotice::textOf(store);
}

void ProgressController::refresh() {
    if (!m_progress)
        return;
    m_progress->setNotice(noticeText(m_history.store()));
    read(true);
}

// The heatmap waits for the new skill's figures rather than show the old
// ones under the new name.
void ProgressController::fillSkill(Skill skill) {
    // A choice the window has already moved on from is ignored.
    if (!m_progress || m_progress->skill() != skill)
        return;
    m_stats.reset();
    showHeatmap();
    read(false);
}

// The store's connection stays with the GUI thread, which records answers
// on it; a worker reads the same file on a connection of its own.
void ProgressController::read(bool whole) {
    // The window must exist: read() uses m_progress unchecked, and its callers test it first.
    const HistoryStore& store = m_history.store();
    Reading reading;
    reading.whole = whole;
    reading.skill = m_progress->skill();
    // Empty figures that already carry the current instrument, so that show() accepts them when
    // the store is off or the worker cannot begin reading.
    reading.stats = PracticeStats(m_instrument, std::vector<AnswerRecord>{});
    // If skill read 3 is under way and a whole read starts, m_skillRead becomes 4 and the result
    // of 3 is dropped. The other way round, a skill read leaves m_wholeRead alone, so the whole
    // read still delivers its drills and trend, and show() passes over its figures if the skill
    // has changed.
    const int request = whole ? ++m_wholeRead : ++m_skillRead;
    if (whole)
        ++m_skillRead; // a whole read brings the skill too
    // Tested after the counters were raised, so a read begun while the store was on cannot
    // overwrite the empty history shown here.
    if (store.state() != HistoryStore::State::On) {
        show(std::move(reading)); // nothing to read: an empty history
        return;
    }
    m_progress->setLoading(true);
    // The worker fills this object and the closing step takes it over. Path and instrument are
    // copied into the task, which therefore touches no member of the controller.
    auto result = std::make_shared<Reading>(std::move(reading));
    const std::string path = store.path();
    m_workers->start(
        [result, path, instrument = m_instrument] {
            HistoryReader reader(path);
            if (!reader.begin())
                return;
            const HistoryQueries queries = reader.queries();
            if (result->whole) {
                result->sessions = queries.sessions(ListedDrills);
                result->trend = queries.trend();
            }
            result->stats = queries.practiceStats(result->skill, instrument);
            reader.end();
        },
        [this, result, request, whole] {
            // The counter is read when the result arrives, not when the task starts, which is what
            // reveals a newer request.
            const int latest = whole ? m_wholeRead : m_skillRead;
            if (m_progress && request == latest)
                show(std::move(*result));
        });
}

// The next page of drills, older than those listed; a refill meanwhile
// (after a drill, a deletion) starts the list again and drops this page.
void ProgressController::readOlderDrills() {
    const HistoryStore& store = m_history.store();
    if (!m_progress || !m_olderDrills || m_readingOlder || store.state() != HistoryStore::State::On)
        return;
    // One page at a time: a second request before the first is appended would start from the same
    // m_oldestListed and list the same drills twice.
    m_readingOlder = true;
    auto page = std::make_shared<std::vector<SessionSummary>>();
    const std::string path = store.path();
    const std::int64_t before = m_oldestListed;
    // The number is noted but not raised, since a further page does not make a whole read under
    // way outdated.
    const int request = m_wholeRead;
    m_workers->start(
        [page, path, before] {
            HistoryReader reader(path);
            *page = reader.queries().sessions(ListedDrills, before);
        },
        [this, page, request] {
            // Reset before the test below, or a dropped page would block every later one.
            m_readingOlder = false;
            if (!m_progress || request != m_wholeRead)
                return;
            m_progress->appendSessions(*page);
            // A full page means that more may follow. When the last drill falls exactly at the end
            // of a page, one further request returns an empty page, which ends the paging and
            // leaves m_oldestListed as it was.
            m_olderDrills = page->size() == std::size_t(ListedDrills);
            if (!page->empty())
                m_oldestListed = page->back().id;
            Q_EMIT loaded();
        });
}

void ProgressController::show(Reading reading) {
    // A reading of the skill alone carries no drills or trend, so the lists shown and the paging
    // state are left untouched.
    if (reading.whole) {
        m_progress->setSessions(reading.sessions);
        m_olderDrills = reading.sessions.size() == std::size_t(ListedDrills);
        m_oldestListed = reading.sessions.empty() ? 0 : reading.sessions.back().id;
        m_progress->setTrend(reading.trend);
    }
    m_progress->setLoading(false);
    // Figures read for another skill or instrument than now shown wait for
    // the read that follows.
    if (reading.skill == m_progress->skill() && reading.stats.instrument() == m_instrument)
        showSkill(reading.stats);
    Q_EMIT loaded();
}

void ProgressController::setNameStyle(NoteNameStyle style) {
    if (style == m_nameStyle)
        return;
    m_nameStyle = style;
    // The names are formed anew from the figures at hand, without a read. showSkill() receives
    // m_stats itself here, so it must not reset m_stats while it still uses its argument.
    if (m_progress && m_stats)
        showSkill(*m_stats);
}

QString ProgressController::positionNote(Position position) const {
    const SpellingList& spellings = m_spellings.spellingsAt(position);
    // The first spelling stands for the position; with none, the brackets in the list of weakest
    // positions stay empty.
    if (spellings.empty())
        return {};
    return QString::fromStdString(pitchClassName(spellings.front().pitchClass(), m_nameStyle));
}

void ProgressController::showSkill(const PracticeStats& stats) {
    QStringList weakest;
    for (const Position p : stats.weakest(10)) {
        // Relies on weakest() naming only positions that have a record with at least one attempt:
        // the record is dereferenced and its attempts divide below.
        const PracticeStats::PositionRecord& r = *stats.at(p);
        // With 7 right of 9 and a median of 2340 ms this reads 78 % right of 9, 2.3 s; the L in
        // %L6 gives the seconds the decimal sign of the locale.
        weakest << tr("String %1, fret %2 (%3): %4 % right of %5, %L6 s")
                       .arg(p.string)
                       .arg(p.fret)
                       .arg(positionNote(p))
                       .arg(qRound(100.0 * r.correct / r.attempts))
                       .arg(r.attempts)
                       .arg(r.medianMs / 1000.0, 0, 'f', 1);
    }
    m_progress->setSkillSummary(stats.dueCount(QDateTime::currentMSecsSinceEpoch()), weakest);
    // Stored before showHeatmap(), which draws from m_stats.
    m_stats = stats;
    showHeatmap();
}

void ProgressController::showHeatmap() {
    FretboardView& board = m_fretboard;
    // The one place that decides whether the heatmap shows. Callers change the state and call it;
    // m_stats is kept while a drill hides the heatmap.
    if (!m_progress || !m_stats || !m_progress->heatmapShown() || m_drillRunning) {
        board.clearHeatmap();
        return;
    }
    const Heatmap::Measure measure = m_progress->heatmapMeasure();
    const QString what = measure == Heatmap::Measure::Accuracy ? tr("Accuracy") : tr("Answer time");
    board.setHeatmap(Heatmap(*m_stats, measure),
                     tr("%1 · %2").arg(what, ProgressWindow::skillName(m_progress->skill())));
}

void ProgressController::drillRunningChanged(bool running) {
    if (running == m_drillRunning)
        return;
    m_drillRunning = running;
    // m_drillRunning is already set, so this clears the board. After the drill the heatmap returns
    // through refresh(), once the new figures are read.
    if (running)
        showHeatmap();
    else if (m_progress && (m_progress->isVisible() || m_progress->heatmapShown()))
        refresh(); // the drill's answers join what is shown; a hidden window refills on opening
}

void ProgressController::exportTo(const QString& path, bool json) {
    const QString shown = QDir::toNativeSeparators(path);
    // Tested before a worker starts so that the answer comes at once; the write can still end as
    // Refused, which is told in the same words.
    if (!HistoryFileExport::acceptableTarget(path)) {
        tellExport(false, tr("%1 is not a regular file; the history was not exported.").arg(shown));
        return;
    }
    const HistoryStore& store = m_history.store();
    if (store.state() != HistoryStore::State::On) {
        tellExport(false, tr("The history could not be read; nothing was exported."));
        return;
    }
    if (m_progress)
        m_progress->setNotice(tr("Exporting the history to %1…").arg(shown));
    auto result = std::make_shared<HistoryFileExport::Result>();
    const std::string history = store.path();
    const auto format = json ? AnswerWriter::Format::Json : AnswerWriter::Format::Csv;
    // Taken by reference so that the task sees the flag change while it writes. The flag is
    // reached through m_workers, so it must stay valid until the task has ended.
    const std::atomic_bool& stop = m_workers->stopping();
    m_workers->start(
        [result, history, path, format, &stop] {
            *result = HistoryFileExport::write(history, path, format, stop);
        },
        [this, result, shown] {
            switch (result->outcome) {
            case HistoryFileExport::Outcome::Written:
                tellExport(true, tr("The history was exported to %1.").arg(shown));
                break;
            case HistoryFileExport::Outcome::Refused:
                tellExport(
                    false,
                    tr("%1 is not a regular file; the history was not exported.").arg(shown));
                break;
            case HistoryFileExport::Outcome::Unreadable:
                tellExport(false, tr("The history could not be read; nothing was exported."));
                break;
            // An export that was stopped is told like one that could not be written.
            case HistoryFileExport::Outcome::Unwritable:
            case HistoryFileExport::Outcome::Stopped:
                tellExport(false, tr("The history could not be written to %1.").arg(shown));
                break;
            }
        });
}

void ProgressController::tellExport(bool written, const QString& message) {
    // The export does not need the window; exportFinished() carries the message in either case.
    if (m_progress)
        m_progress->setNotice(message);
    Q_EMIT exportFinished(written, message);
}

void ProgressController::chooseExportFile(bool json) {
    auto* chooser = new QFileDialog(m_progress, json ? tr("Export the history as JSON")
                                                     : tr("Export the history as CSV"));
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    chooser->setAcceptMode(QFileDialog::AcceptSave);
    chooser->setDefaultSuffix(json ? QStringLiteral("json") : QStringLiteral("csv"));
    chooser->selectFile(json ? QStringLiteral("kelvaro-history.json")
                             : QStringLiteral("kelvaro-history.csv"));
    // A cancelled dialog selects no file, so nothing is exported.
    connect(chooser, &QFileDialog::fileSelected, this,
            [this, json](const QString& path) { exportTo(path, json); });
    chooser->open();
}

void ProgressController::confirmClear() {
    auto* question = new QMessageBox(QMessageBox::Question, tr("Kelvaro Progress"),
                                     tr("Delete every recorded answer? This cannot be undone."),
                                     QMessageBox::Yes | QMessageBox::Cancel, m_progress);
    ProgramLook::applyTo(*question, m_scale);
    question->setAttribute(Qt::WA_DeleteOnClose);
    // Enter pressed without thought then keeps the history, and closing the question by other
    // means does not give Yes either.
    question->setDefaultButton(QMessageBox::Cancel);
    connect(question, &QMessageBox::finished, this, [this](int result) {
        if (result == QMessageBox::Yes)
            clearHistory();
    });
    question->open();
}

// An emptied history shows as empty at once; a read still under way is
// dropped when it comes.
bool ProgressController::clearHistory() {
    const bool cleared = m_history.store().clear();
    if (!cleared || !m_progress) {
        // After a failure the window takes up the store's notice and reads what is still there;
        // without a window refresh() does nothing.
        refresh();
        return cleared;
    }
    // readOlderDrills() compares m_wholeRead too, so a page of older drills under way is dropped
    // as well.
    ++m_wholeRead;
    ++m_skillRead;
    Reading empty;
    // Marked as whole so that show() also empties the list of drills and the trend and ends the
    // paging.
    empty.whole = true;
    empty.skill = m_progress->skill();
    empty.stats = PracticeStats(m_instrument, std::vector<AnswerRecord>{});
    show(std::move(empty));
    return cleared;
}

} // namespace kelvaro
