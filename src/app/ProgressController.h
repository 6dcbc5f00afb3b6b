#pragma once

#include "AnswerRecord.h"
#include "HistoryStore.h"
#include "NoteNames.h"
#include "PracticeStats.h"
#include "ProgressWindow.h"
#include "SpellingTable.h"

#include <QObject>
#include <QPointer>

#include <optional>

namespace kelvaro {

class HistoryRecorder;
class MainWindow;

// The progress window and what it asks for: it is made when first opened,
// filled from the practice history each time it shows or the history
// changes, and its requests (a review drill, export, deletion, the heatmap
// on the main window's fretboard) are carried out here without blocking:
// the file chooser and the question before a deletion open with open().
// The heatmap gives way to a drill and comes back, with its answers, when
// the drill is over.
class ProgressController : public QObject {
    Q_OBJECT
public:
    ProgressController(MainWindow& window, HistoryRecorder& history);

    void openWindow();
    ProgressWindow* window() const { return m_progress; }
    // Fills the window again when it is open (after a drill, for instance).
    void refresh();
    // Writes the history to a file, CSV or JSON; false when it could not.
    bool exportTo(const QString& path, bool json);
    bool clearHistory();
    // A drill began or ended.
    void drillRunningChanged(bool running);
    // The style of the note names in the lists; an open window shows it at once.
    void setNameStyle(NoteNameStyle style);
    NoteNameStyle nameStyle() const { return m_nameStyle; }

Q_SIGNALS:
    // A drill of the positions of a skill that are due for review.
    void reviewRequested(kelvaro::Skill skill);

private:
    void placeWindow();
    static QString noticeText(const HistoryStore& store);
    void fillSkill(Skill skill);
    void showSkill(PracticeStats stats);
    // The note a position sounds, named in the chosen style: "F♯/G♭".
    QString positionNote(Position position) const;
    void showHeatmap();
    void chooseExportFile(bool json);
    void confirmClear();

    MainWindow& m_window;
    HistoryRecorder& m_history;
    QPointer<ProgressWindow> m_progress;
    std::optional<PracticeStats> m_stats; // of the skill shown
    SpellingTable m_spellings;            // a position's note, for its name
    NoteNameStyle m_nameStyle = NoteNameStyle::English;
    bool m_drillRunning = false;
    bool m_placed = false; // the window has opened once
};

} // namespace kelvaro
