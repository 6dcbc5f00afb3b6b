// The main window's layout and chrome: sizes, the fretboard following the
// window, moving, resizing, maximising, the hand and the skin.
#include "WindowFixture.h"
#include "app/ClientSurface.h"
#include "app/PreferencesController.h"
#include "app/TitleBar.h"
#include "settings/PreferencesDialog.h"
#include "views/FretboardView.h"
#include "views/PictureButton.h"
#include "views/StatisticsPanel.h"
#include "views/UiScale.h"

#include <QApplication>

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

class MainWindowTest : public WindowFixture {
protected:
    void SetUp() override { openWindow(); }

    // A left-button drag by hand (offscreen has no system move): press,
    // travel past the drag distance, release where the pointer went.
    static void drag(QWidget* widget, QPoint from, QPoint by) {
        QTest::mousePress(widget, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, from + by, widget->mapToGlobal(from + by), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, from);
    }
};

TEST_F(MainWindowTest, DesignGeometryAndMinimumSize) {
    EXPECT_EQ(window->size(), QSize(802, 502));
    EXPECT_EQ(window->minimumSize(), QSize(802, 502));
    EXPECT_EQ(window->client()->size(), QSize(800, 500));
    EXPECT_EQ(window->titleBar()->geometry(), QRect(0, 0, 800, 51));
    EXPECT_EQ(window->startButton()->geometry(), QRect(3, 463, 84, 35));
    EXPECT_EQ(window->statistics()->geometry(), QRect(284, 58, 125, 129));
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    // Nothing runs outside a drill, so an idle program never wakes up.
    EXPECT_FALSE(drill().questionTimer().isActive() || drill().lengthTimer().isActive() ||
                 drill().clockTimer().isActive());
    window->resize(500, 300);
    EXPECT_EQ(window->size(), QSize(802, 502));
}

TEST_F(MainWindowTest, FretboardFollowsTheWindowSize) {
    const struct {
        QSize client;
        QRect fretboard;
    } cases[] = {
        {{800, 500}, {0, 0, 800, 500}},
        {{1000, 700}, {0, 75, 1000, 625}},
        {{1001, 700}, {0, 75, 1001, 625}},    // 625.625 truncates
        {{1600, 520}, {0, -480, 1600, 1000}}, // wide and low: top under the title bar
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.client.width());
        window->resize(c.client + QSize(2, 2));
        EXPECT_EQ(window->fretboard()->geometry(), c.fretboard);
        // The grip's visible 20 x 14 corner stays in the fretboard's corner.
        EXPECT_EQ(window->grip()->pos(),
                  QPoint(c.fretboard.width() - 20, c.fretboard.height() - 14));
        // Right-anchored title-bar controls keep their distance to the edge,
        // at the window's scale.
        EXPECT_EQ(window->titleBar()->closeButton()->x(),
                  c.client.width() - UiScale::length(20, window->uiScale()));
    }
}

TEST_F(MainWindowTest, SurfacePressesMoveOrResize) {
    const auto* client = window->client();
    const struct {
        QPoint pos;
        bool resize;
    } cases[] = {
        {{400, 200}, false}, {{779, 479}, false}, {{780, 200}, true},
        {{400, 480}, true},  {{400, 490}, true},  {{790, 490}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1,%2").arg(c.pos.x()).arg(c.pos.y()).toStdString());
        EXPECT_EQ(client->inResizeStrip(c.pos), c.resize);
    }
    EXPECT_TRUE(client->inCornerSquare({790, 490}));
    EXPECT_FALSE(client->inCornerSquare({400, 490}));
}

TEST_F(MainWindowTest, DraggingMovesOrResizesTheWindowButAClickDoesNot) {
    const QPoint start = window->pos();
    TitleBar* bar = window->titleBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, {300, 20});
    QTest::mouseMove(bar, {360, 45});
    EXPECT_EQ(window->pos(), start);

    drag(bar, {300, 20}, {30, 25});
    EXPECT_EQ(window->pos(), start + QPoint(30, 25));

    drag(window->grip(), {5, 5}, {100, 60});
    EXPECT_EQ(window->size(), QSize(902, 562));
    EXPECT_EQ(window->fretboard()->geometry(), QRect(0, 560 - 562, 900, 562));
}

TEST_F(MainWindowTest, MaximiseTwiceRestoresBounds) {
    window->resize(900, 600);
    const QRect before = window->geometry();
    window->toggleMaximise();
    EXPECT_TRUE(window->isMaximisedByToggle());
    // Drags do not move a maximised window.
    const QPoint maxPos = window->pos();
    drag(window->titleBar(), {300, 20}, {60, 20});
    EXPECT_EQ(window->pos(), maxPos);
    window->toggleMaximise();
    EXPECT_FALSE(window->isMaximisedByToggle());
    EXPECT_EQ(window->geometry(), before);
}

// The hand is a value: applying it any number of times, in any order,
// leaves the fretboard and the start button as that value says.
TEST_F(MainWindowTest, LeftHandedFollowsTheChoiceNotItsChanges) {
    const bool sequence[] = {true, true, false, true, false, false, true};
    for (const bool leftHanded : sequence) {
        SCOPED_TRACE(leftHanded);
        Settings settings = window->settings();
        settings.setOption(Settings::LeftHanded, leftHanded);
        window->applySettings(settings);
        EXPECT_EQ(window->fretboard()->leftHanded(), leftHanded);
        EXPECT_EQ(window->startButton()->x(), leftHanded ? 800 - 8 - 84 : 3);
    }
}

// The numbers under the neck show from the first start; turning them off
// is remembered.
TEST_F(MainWindowTest, ANewUserSeesTheFretNumbers) {
    EXPECT_TRUE(window->fretboard()->fretNumbersVisible());
    Settings settings = window->settings();
    settings.display.fretNumbers = false;
    window->applySettings(settings);
    EXPECT_FALSE(window->fretboard()->fretNumbersVisible());
    window->preferences().saveUnattended();
    window.reset();
    openWindow();
    EXPECT_FALSE(window->fretboard()->fretNumbersVisible());
}

TEST_F(MainWindowTest, SkinSwitchKeepsAMarkerItsFretboardHasAndHidesOneItLacks) {
    window->switchSkin();
    ASSERT_EQ(window->settings().skin, "fender");
    FretboardView* board = window->fretboard();
    board->showMarker({1, 5});
    window->switchSkin(); // classical again
    EXPECT_EQ(board->marker(), (Position{1, 5}));
    window->switchSkin();
    board->showMarker({1, 21});
    window->switchSkin(); // the classical picture ends at fret 19
    EXPECT_FALSE(board->marker());
    EXPECT_EQ(window->settings().skin, "classical");
}

// Space starts and stops a drill, Ctrl+, opens the preferences outside a
// drill, F11 maximises and restores.
TEST_F(MainWindowTest, TheUsualKeys) {
    Settings quiet = window->settings();
    quiet.setOption(Settings::ShowInfo, false);
    window->applySettings(quiet);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_Space);
    EXPECT_TRUE(window->drill().engine().running());
    QTest::keyClick(window.get(), Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_FALSE(window->preferences().dialog().isVisible()) << "not during a drill";
    QTest::keyClick(window.get(), Qt::Key_Space);
    EXPECT_FALSE(window->drill().engine().running());
    QTest::keyClick(window.get(), Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_TRUE(window->preferences().dialog().isVisible());
    window->preferences().dialog().reject();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_F11);
    EXPECT_TRUE(window->isMaximisedByToggle());
    QTest::keyClick(window.get(), Qt::Key_F11);
    EXPECT_FALSE(window->isMaximisedByToggle());
}

// Every control of the title bar, and the start button, says what it does.
TEST_F(MainWindowTest, EveryControlHasATip) {
    TitleBar* bar = window->titleBar();
    const std::pair<const char*, QWidget*> controls[] = {
        {"progress", bar->progressButton()},
        {"preferences", bar->preferencesButton()},
        {"skin", bar->skinButton()},
        {"minimise", bar->minimiseButton()},
        {"maximise", bar->maximiseButton()},
        {"close", bar->closeButton()},
        {"link", bar->link()},
        {"start", window->startButton()},
    };
    for (const auto& [name, control] : controls) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(control->toolTip().isEmpty());
    }
}

// In a Name note drill a typed note name answers on Enter or after a pause.
TEST_F(MainWindowTest, ANoteNameTypedAnswersInTheCircle) {
    Settings naming = window->settings();
    naming.setOption(Settings::ShowInfo, false);
    naming.drillType = static_cast<int>(DrillType::NameNote);
    window->applySettings(naming);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    DrillEngine& engine = window->drill().engine();
    engine.toggleStartStop();
    fire(window->drill().questionTimer());
    ASSERT_EQ(engine.phase(), DrillEngine::Phase::Asking);
    const int asked = engine.question().spelling->pitchClass();
    static constexpr const char* Names[] = {"c",  "c#", "d",  "d#", "e",  "f",
                                            "f#", "g",  "g#", "a",  "a#", "b"};
    QTest::keyClicks(window.get(), QString::fromLatin1(Names[asked]));
    EXPECT_EQ(engine.progress().judged, 0) << "no answer before Enter or the pause";
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_EQ(engine.progress().judged, 1);
    EXPECT_EQ(engine.progress().correct, 1);
}

TEST_F(MainWindowTest, TheMinimiseButtonMinimises) {
    QTest::mouseClick(window->titleBar()->minimiseButton(), Qt::LeftButton);
    EXPECT_TRUE(window->windowState() & Qt::WindowMinimized);
}

} // namespace
