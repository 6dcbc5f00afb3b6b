#pragma once

#include "DrillState.h"
#include "NoteSpelling.h"
#include "PanelDragger.h"
#include "PreferenceSource.h"
#include "PreferencesHost.h"
#include "RandomSource.h"
#include "SpellingTable.h"
#include "UserLimits.h"

#include <QFont>
#include <QImage>
#include <QTimer>
#include <QWidget>

class QLabel;

namespace kelvaro {

class BitmapView;
class ClientSurface;
class DrillController;
class FretboardView;
class NotesCircle;
class PictureButton;
class PreferencesDialog;
class StaffView;
class StatisticsPanel;
class TitleBar;

// The borderless main window: a 1-pixel frame around an 800 x 500 client
// area that carries the fretboard, the staff, the notes circle, the
// statistics panel, the start button and the home-made title bar. It owns
// the process-wide state and hands it by reference to the parts that need it.
class MainWindow : public QWidget, public PreferencesHost {
    Q_OBJECT
public:
    static constexpr int DesignClientWidth = 800;
    static constexpr int DesignClientHeight = 500;
    static constexpr int Border = 1;

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Shared state.
    UserLimits& limits() { return m_limits; }
    DrillState& drill() { return m_drill; }
    const SpellingTable& spellingTable() const { return m_spellingTable; }
    SpellingList& spellings() { return m_spellings; }
    RandomSource& random() { return *m_random; }
    void setRandomSource(RandomSource* random); // null restores the program's own
    const PreferenceSource& preferences() const { return *m_preferences; }
    void setPreferenceSource(const PreferenceSource* preferences);

    // Controls.
    ClientSurface* client() const { return m_client; }
    TitleBar* titleBar() const { return m_titleBar; }
    FretboardView* fretboard() const { return m_fretboard; }
    PictureButton* grip() const { return m_grip; }
    StaffView* staff() const { return m_staff; }
    NotesCircle* notesCircle() const { return m_circle; }
    StatisticsPanel* statistics() const { return m_statistics; }
    PictureButton* startButton() const { return m_startButton; }
    // Drags the staff panel and the notes circle, which share one place.
    PanelDragger& panelDragger() { return m_panelDragger; }
    BitmapView* prompt() const { return m_prompt; }
    QLabel* verdictLabel() const { return m_verdictLabel; }
    QLabel* promptLine1() const { return m_promptLine1; }
    QLabel* promptLine2() const { return m_promptLine2; }
    QTimer& timer(int number); // 1..4
    DrillController* drillController() const { return m_drillController; }

    const QImage& blankBanner() const { return m_blankBanner; }
    const QImage& blankPrompt() const { return m_blankPrompt; }
    const QFont& bannerFont() const { return m_bannerFont; }
    const QFont& promptFont() const { return m_promptFont; }

    // Window chrome.
    void FormResize();
    void toggleMaximise(); // Image7Click
    int maximiseTag() const { return m_maximiseTag; }
    bool isWindowMaximised() const;
    void startWindowMove(QWidget* source, QPoint globalPos);
    void startWindowResize(QWidget* source, QPoint globalPos);
    void ShakeWindow();

    // Fretboard (MainWindowFretboard.cpp).
    void ApplySkin(const std::string& keyword); // picture, rectangles, skin button
    void Image322Click();                       // the skin switch
    void mirrorFretboard(); // left-handed toggle: picture and rectangles in place

    // Start button placement: left-anchored (right-handed) or right-anchored.
    void anchorStartButtonLeft();
    void anchorStartButtonRight();

    // The preferences dialog (MainWindowPreferences.cpp): made after the
    // window, it becomes the source of the user's choices, opens from the
    // title bar and saves the settings when the window closes.
    void attachPreferences(PreferencesDialog* dialog);
    PreferencesDialog* preferencesDialog() const { return m_preferencesDialog; }
    void suiImageButton13Click();

    // PreferencesHost (MainWindowPreferences.cpp).
    UserLimits& userLimits() override { return m_limits; }
    void applySkin(const std::string& keyword) override;
    void flipFretboardPicture() override;
    void mirrorFretRects() override;
    void moveStartButtonToRightEdge() override;
    void moveStartButtonToLeftEdge() override;
    void invertStaffColours() override;
    void frameStaff(unsigned colour) override;
    void arrangeForDrillType(const DrillTypeArrangement& arrangement) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void createTimers();
    void connectChrome();
    void FormCreate();
    // Per-area set-up run by FormCreate, each in its own source file.
    void setupStaffView();     // MainWindowStaff.cpp
    void setupFretboardView(); // MainWindowFretboard.cpp
    void onSkinSwitched();     // after a skin switch: the preferences' fret limits and range
    void setupDrill();         // MainWindowDrill.cpp
    void FormShow();
    void FormClose();
    void placeStartButton();
    void connectStaffToViews(); // hover preview and the shared panel drag

    UserLimits m_limits;
    DrillState m_drill;
    SpellingTable m_spellingTable;
    SpellingList m_spellings;
    MtRandom m_ownRandom;
    RandomSource* m_random = &m_ownRandom;
    FactoryPreferences m_factoryPreferences;
    const PreferenceSource* m_preferences = &m_factoryPreferences;
    PreferencesDialog* m_preferencesDialog = nullptr;

    ClientSurface* m_client = nullptr;
    TitleBar* m_titleBar = nullptr;
    FretboardView* m_fretboard = nullptr;
    PictureButton* m_grip = nullptr;
    StaffView* m_staff = nullptr;
    NotesCircle* m_circle = nullptr;
    StatisticsPanel* m_statistics = nullptr;
    PictureButton* m_startButton = nullptr;
    BitmapView* m_prompt = nullptr;
    QLabel* m_verdictLabel = nullptr; // Label1: verdict text, position and font
    QLabel* m_promptLine1 = nullptr;  // Label8
    QLabel* m_promptLine2 = nullptr;  // Label9
    QTimer m_timers[4];
    PanelDragger m_panelDragger;
    DrillController* m_drillController = nullptr;

    QImage m_blankBanner;
    QImage m_blankPrompt;
    QFont m_bannerFont;
    QFont m_promptFont;

    int m_shownTag = 0;    // 1 after the first showing
    int m_maximiseTag = 0; // 1 while maximised by the toggle
    bool m_startAnchoredRight = false;
    int m_startRightDistance = 0;
    int m_startBottomDistance = 0;
};

} // namespace kelvaro
