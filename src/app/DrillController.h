#pragma once

#include "app/QtDrillTimer.h"
#include "drill/Answer.h"
#include "drill/DrillEngine.h"
#include "drill/DrillView.h"

#include <QObject>
#include <QPixmap>
#include <QWidget>

namespace kelvaro {

class DrillInfoDialog;
class FretboardView;
class NotesCircle;
class PictureButton;
class PromptView;
class StaffView;
class StatisticsPanel;
class TitleBar;
class WindowShaker;

// The views a drill is shown in and answered on, and the window that holds
// them (it parents the drill's dialog and keys, and is what shakes).
struct DrillScreen {
    QWidget* window = nullptr;
    TitleBar* titleBar = nullptr;
    PictureButton* startButton = nullptr;
    FretboardView* fretboard = nullptr;
    NotesCircle* notesCircle = nullptr;
    StaffView* staff = nullptr;
    StatisticsPanel* statistics = nullptr;
    PromptView* prompt = nullptr;
};

// Puts the drill engine into the views of a DrillScreen. It is the engine's
// screen (each DrillView call goes to the view that shows it), it turns what
// the user does in the views into the engine's commands, it drives the
// engine's timers, and it opens the drill info dialog before and after a
// drill without blocking: the engine goes on when the dialog has closed.
// Every answer, whatever gave it (the pointer on a view, the keys, the
// microphone), reaches the engine through answer().
// What concerns the rest of the window leaves as signals: the notes a drill
// plays, the places of the views, a drill's start and end.
class DrillController : public QObject, public DrillView {
    Q_OBJECT
public:
    DrillController(const DrillScreen& screen, const SpellingTable& table, RandomSource& random);
    ~DrillController() override;

    DrillEngine& engine() { return m_engine; }
    const DrillEngine& engine() const { return m_engine; }
    // Made when first needed: most sessions never open it, and it would
    // cost every start-up its widgets and picture.
    DrillInfoDialog& infoDialog();
    WindowShaker& shaker() { return *m_shaker; }
    // The window's UI scale, for the dialog and the start button's face.
    void setScale(double scale) { m_scale = scale; }
    // The engine's timers, for tests that look at what is running.
    const QTimer& questionTimer() const { return m_questionTimer.timer(); }
    const QTimer& lengthTimer() const { return m_lengthTimer.timer(); }
    const QTimer& clockTimer() const { return m_clockTimer.timer(); }

    // The one way into the engine for answers.
    void answer(const Answer& answer, InputMethod method);
    // The table's instrument changed: a running drill stops.
    void instrumentChanged();

    // The start button's face in the user's language: the built-in
    // picture while the word is the English one, else the word drawn.
    static QPixmap startButtonPicture(bool stop, qreal devicePixelRatio);

    // DrillView.
    void clearVerdict() override;
    void showVerdict(VerdictKind verdict) override;
    void showMarker(Position position) override;
    void hideMarker() override;
    void showStaffNote(const std::optional<Spelling>& spelling, int forcedString,
                       bool flash) override;
    void setNoteName(const std::string& name) override;
    void setNoteNameVisible(bool visible) override;
    void revealAnswer(const RevealedAnswer& answer) override;
    void clearRevealedAnswer() override;
    void playNote(Position position, PlayedNote why) override;
    void showPrompt(Position position) override;
    void hidePrompt() override;
    void setStatistic(StatisticsFact fact, int value) override;
    void showStopButton(bool stop) override;
    void setPreferencesEnabled(bool enabled) override;
    void arrange(const DrillLayout& layout) override;
    void setFretboardInput(bool enabled) override;
    void setDrillRunning(bool running, DrillType type) override;
    void showBriefing() override;
    void showSummary(const DrillSummary& summary) override;
    void startShake() override;
    void stopShake() override;

Q_SIGNALS:
    // The sounding pitch of a note the drill plays (a MIDI note number).
    // alone: a question's note, which damps those still ringing.
    void notePlayRequested(int midi, bool alone);
    // The places the drill wants its views at (the window lays them out).
    void layoutWanted(const DrillLayout& layout);
    // A drill began or ended.
    void runningChanged(bool running);

private:
    void connectViews();
    void setPointerInput(bool running, DrillType type);
    void onDialogFinished();

    DrillScreen m_screen;
    const SpellingTable& m_table; // its instrument sounds the positions
    double m_scale = 1.0;
    QtDrillTimer m_questionTimer{true};
    QtDrillTimer m_lengthTimer{true};
    QtDrillTimer m_clockTimer{false};
    DrillEngine m_engine;
    DrillInfoDialog* m_dialog = nullptr;
    WindowShaker* m_shaker;
};

} // namespace kelvaro
