#pragma once

// Whole drills through the real widgets: the main window with its
// preferences dialog on a scratch settings folder, a fixed random seed, and
// the drill timers fired by hand. Choices are made with the dialog's own
// controls; questions are read from what the window shows and answered with
// clicks and pointer moves on the widgets that take them.
#include "BitmapView.h"
#include "DibImage.h"
#include "DrillController.h"
#include "DrillInfoDialog.h"
#include "FretboardView.h"
#include "MainWindow.h"
#include "ModalScript.h"
#include "NotesCircle.h"
#include "PictureButton.h"
#include "PreferencesDialog.h"
#include "PreferencesTestSupport.h"
#include "RangePreset.h"
#include "SpinEdit.h"
#include "StaffView.h"
#include "StatisticsPanel.h"
#include "TitleBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimerEvent>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace kelvaro::test {

// What the user picks in the preferences dialog before a drill.
struct DrillChoices {
    int mode = 3; // "20 questions"
    int type = ShowNoteType;
    int range = -1; // range list index; -1 keeps the shown range
    int lowFret = 0;
    int highFret = 0;         // both typed in with the "Custom" range
    std::string strings = {}; // the strings left checked; empty keeps all six
    bool forceString = false;
    bool showInfo = false;
};

struct Position {
    int stringNo = 0;
    int fret = 0;
    bool operator==(const Position&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Position& p) {
    return out << "string " << p.stringNo << " fret " << p.fret;
}

// A question as the window shows it: a spelling in the staff (Show note,
// Flash) or a position (marker or prompt: Name note, Write note, Visualize).
struct ShownQuestion {
    std::string spelling;
    std::optional<Position> position;
    bool operator==(const ShownQuestion&) const = default;
};

class WholeDrillFixture : public ::testing::Test {
public:
    static constexpr int CustomRange = RangePreset::CustomIndex;

protected:
    void SetUp() override;
    void TearDown() override;

    // The dialog, opened with the title bar's preferences button.
    void choose(const DrillChoices& choices);
    // The start/stop picture button.
    void clickStart();
    // Delivers the tick an active timer would deliver when it falls due.
    static void fire(QTimer& timer);
    void fireTimer(int number) { fire(window->timer(number)); }

    // Reading the question.
    std::string staffSpelling() const; // "" when no head shows
    std::optional<Position> markedPosition() const;
    std::optional<Position> promptPosition() const;
    ShownQuestion shownQuestion(int drillType) const;

    // Answering.
    void clickPosition(Position p);
    void clickCircle(int tag);
    QPoint staffPoint(const std::string& written) const; // where the pointer writes it
    void hoverStaff(QPoint pos);
    void clickStaff(QPoint pos);
    void writeAndClick(const std::string& written);
    // Answers the question shown, rightly or wrongly, with the widgets of its
    // drill type.
    void answer(int drillType, const ShownQuestion& q, bool right);

    // What the window shows.
    std::string verdict() const { return window->verdictLabel()->text().toStdString(); }
    bool bannerHas(QRgb colour) const;
    std::string line(int index) const {
        return window->statistics()->line(index)->text().toStdString();
    }
    bool startPictureShows(const char* resource) const;
    bool preferencesEnabled() const { return window->titleBar()->preferencesButton()->isEnabled(); }
    void closeInfo() { QTest::mouseClick(info().okArea(), Qt::LeftButton, {}, {40, 24}); }
    DrillInfoDialog& info() const { return window->drillController()->infoDialog(); }

    // Knowledge of the guitar independent of the program's tables.
    static int circleTagOf(Position p);
    Position positionHolding(const std::string& spelling, int avoidString = 0) const;
    static std::string writtenForm(const std::string& spelling);

    SettingsFolder folder;
    MtRandom random{20240611u};
    std::unique_ptr<MainWindow> window;
    PreferencesDialog* dialog = nullptr;
    std::unique_ptr<ModalScript> preferencesScript;
    std::unique_ptr<ModalScript> infoScript;
};

} // namespace kelvaro::test
