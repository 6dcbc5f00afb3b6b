#pragma once

#include "history/AnswerRecord.h"
#include "history/DailyTrend.h"
#include "history/HistoryStore.h"
#include "history/PracticeStats.h"
#include "model/Instrument.h"
#include "model/NoteNames.h"
#include "model/SpellingTable.h"
#include "views/ProgressWindow.h"

#include <QObject>
#include <QPointer>

#include <optional>

namespace kelvaro {

class FretboardView;
class HistoryRecorder;
class WorkerThreads;

// The progress window and what it asks for: it is made when first opened,
// filled from the practice history each time it shows or the history
// changes, and its requests (a review drill, export, deletion, the heatmap
// on the main window's fretboard) are carried out here without blocking:
// the history is read and exported on worker threads with connections of
// their own (the window shows that it is loading until the figures come),
// the file chooser and the question before a deletion open with open().
// The heatmap gives way to a drill and comes back, with its answers, when
// the drill is over.
class ProgressController : public QObject {
    Q_OBJECT
public:
    // The drills the window lists at first, newest first; as many again
    // each time the list is scrolled to its end.
    static constexpr int ListedDrills = 500;

    // owner: the window the progress window opens beside and belongs to;
    // fretboard: where the heatmap is drawn.
    // spellings is the window's table, which follows the instrument shown.
    ProgressController(QWidget& owner, FretboardView& fretboard, HistoryRecorder& history,
                       const SpellingTable& spellings);
    ~ProgressController() override;

    void openWindow();
    ProgressWindow* window() const { return m_progress; }
    // Fills the window again when it is open (after a drill, for instance).
    void refresh();
    // Writes the history to a file, CSV or JSON, off the GUI thread;
    // exportFinished() tells how it went. A target that is not a regular
    // file is refused at once.
    void exportTo(const QString& path, bool json);
    bool clearHistory();
    // A drill began or ended.
    void drillRunningChanged(bool running);
    // The style of the note names in the lists; an open window shows it at once.
    void setNameStyle(NoteNameStyle style);
    NoteNameStyle nameStyle() const { return m_nameStyle; }
    // The drill chosen in the main window: its skill is shown first.
    void setDrillType(DrillType type) { m_drillType = type; }
    // The owner's UI scale, which the window takes when it first opens.
    void setScale(double scale) { m_scale = scale; }
    // The instrument whose positions the window and the heatmap show; an
    // open window is filled again for it.
    void setInstrument(const Instrument& instrument);

Q_SIGNALS:
    // A drill of the positions of a skill that are due for review.
    void reviewRequested(kelvaro::Skill skill);
    // The window shows what the history held when it was read.
    void loaded();
    // An export is over; message says so in the user's language.
    void exportFinished(bool written, const QString& message);

private:
    // What one read of the history brings: the drills and the trend (when
    // the whole window is refilled) and one skill's figures.
    struct Reading {
        bool whole = false;
        std::vector<SessionSummary> sessions;
        std::vector<DayPoint> trend;
        Skill skill = Skill::StaffToPosition;
        PracticeStats stats;
    };
    void placeWindow();
    static QString noticeText(const HistoryStore& store);
    void read(bool whole);
    void readOlderDrills();
    void show(Reading reading);
    void fillSkill(Skill skill);
    void showSkill(const PracticeStats& stats);
    // The note a position sounds, named in the chosen style: "F♯/G♭".
    QString positionNote(Position position) const;
    void showHeatmap();
    void chooseExportFile(bool json);
    void tellExport(bool written, const QString& message);
    void confirmClear();

    QWidget& m_owner;
    FretboardView& m_fretboard;
    HistoryRecorder& m_history;
    const SpellingTable& m_spellings; // a position's note, for its name
    QPointer<ProgressWindow> m_progress;
    WorkerThreads* m_workers = nullptr;
    std::optional<PracticeStats> m_stats; // of the skill shown
    // The latest read asked for; an older one that comes later is dropped.
    int m_wholeRead = 0;
    int m_skillRead = 0;
    // The oldest drill listed, and whether there may be older ones.
    std::int64_t m_oldestListed = 0;
    bool m_olderDrills = false;
    bool m_readingOlder = false;
    Instrument m_instrument;
    NoteNameStyle m_nameStyle = NoteNameStyle::English;
    bool m_drillRunning = false;
    DrillType m_drillType = DrillType::ShowNote;
    double m_scale = 1.0;
    bool m_placed = false; // the window has opened once
};

} // namespace kelvaro
