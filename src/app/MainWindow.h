#pragma once

#include "audio/api/SoundListener.h"
#include "history/AnswerRecord.h"
#include "model/DrillChoice.h"
#include "model/RandomSource.h"
#include "model/Settings.h"
#include "model/Skin.h"
#include "model/SpellingTable.h"
#include "settings/SettingsStore.h"

#include <QElapsedTimer>
#include <QWidget>

#include <memory>

namespace kelvaro {

class ClientLayout;
class ClientSurface;
class CursorKeyController;
class NoteKeyController;
class DrillController;
class HistoryNotice;
class HistoryRecorder;
class ProgressController;
class SoundController;
class StartCaption;
class FretboardView;
class HeardNoteLine;
class NotesCircle;
class PanelDragger;
class PanelMover;
class PictureButton;
class PreferencesController;
class PromptView;
class StaffView;
class StatisticsPanel;
class TitleBar;

// The borderless main window: a 1-pixel frame around a client area that
// carries the fretboard, the staff, the notes circle, the statistics panel,
// the start button and the title bar. It makes the parts, connects them and
// lays them out; the drill controller runs drills, the preferences
// controller looks after the user's choices, and the window applies a new
// choice by what differs from the one shown.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int Border = 1;

    // store: where the settings file lives. random: every random draw of the
    // program (questions, the shake); null for the program's own generator.
    explicit MainWindow(SettingsStore store, RandomSource* random = nullptr,
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    // The choices shown now; applying a value changes what differs.
    const Settings& settings() const { return m_settings; }
    void applySettings(const Settings& settings);
    // Which parts a drill type shows.
    void arrange(const DrillLayout& layout);

    // How much larger than its design size everything is drawn (UiScale).
    double uiScale() const { return m_scale; }

    void toggleMaximise();
    bool isMaximisedByToggle() const { return m_maximised; }
    void switchSkin(); // the title bar's guitar

    // The parts, for the controllers and for tests.
    ClientSurface* client() const { return m_client; }
    TitleBar* titleBar() const { return m_titleBar; }
    FretboardView* fretboard() const { return m_fretboard; }
    PictureButton* grip() const { return m_grip; }
    StaffView* staff() const { return m_staff; }
    NotesCircle* notesCircle() const { return m_circle; }
    StatisticsPanel* statistics() const { return m_statistics; }
    PictureButton* startButton() const { return m_startButton; }
    StartCaption* startCaption() const { return m_startCaption; }
    PromptView* prompt() const { return m_prompt; }
    PanelDragger& panelDragger();
    DrillController& drill() { return *m_drill; }
    PreferencesController& preferences() { return *m_preferences; }
    HistoryRecorder& history() { return *m_history; }
    HistoryNotice& historyNotice() { return *m_historyNotice; }
    ProgressController& progress() { return *m_progress; }
    SoundController& sound() { return *m_sound; }
    CursorKeyController& cursorKeys() { return *m_cursorKeys; }
    // A drill began or ended: the progress window, the listening and the
    // heard line follow it.
    void drillRunningChanged(bool running);
    // The note the microphone hears, under the statistics while a drill
    // listens; hidden otherwise.
    void setHeardShown(bool listening);
    void showHeard(const std::optional<PitchReading>& pitch);
    HeardNoteLine* heardLine() const { return m_heard; }
    // A drill of the positions of a skill that are due for review.
    void startReview(Skill skill);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createParts();
    void createHistory();
    void connectChrome();
    void connectPreview();
    void connectKeys();
    void layOutClient();
    void applyScale(const ClientLayout& layout);
    void showSkinButton(const Skin& skin);
    void applyInstrument(const Instrument& instrument);

    SpellingTable m_spellingTable;
    MtRandom m_ownRandom;
    RandomSource& m_random;
    Settings m_settings;
    bool m_settingsShown = false; // applySettings has run once

    ClientSurface* m_client = nullptr;
    TitleBar* m_titleBar = nullptr;
    FretboardView* m_fretboard = nullptr;
    PictureButton* m_grip = nullptr;
    StaffView* m_staff = nullptr;
    NotesCircle* m_circle = nullptr;
    StatisticsPanel* m_statistics = nullptr;
    PictureButton* m_startButton = nullptr;
    StartCaption* m_startCaption = nullptr;
    PromptView* m_prompt = nullptr;
    PanelMover* m_panels = nullptr;
    DrillController* m_drill = nullptr;
    PreferencesController* m_preferences = nullptr;
    std::unique_ptr<HistoryRecorder> m_history;
    HistoryNotice* m_historyNotice = nullptr;
    ProgressController* m_progress = nullptr;
    NoteKeyController* m_noteKeys = nullptr;
    SoundController* m_sound = nullptr;
    CursorKeyController* m_cursorKeys = nullptr;
    HeardNoteLine* m_heard = nullptr; // made when a drill first listens

    QElapsedTimer m_answerClock; // how long each question took
    double m_scale = 1.0;
    bool m_maximised = false;
    bool m_closeConfirmed = false; // the user has seen why the choices were not saved
    bool m_historyLetGo = false;   // the user chose to close without the answers waiting
};

} // namespace kelvaro
