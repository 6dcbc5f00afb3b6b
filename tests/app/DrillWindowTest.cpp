// The drill engine inside the main window: real widgets and QTimers, with
// the timers fired by hand instead of waiting for them.
#include "BitmapView.h"
#include "DrillController.h"
#include "DrillInfoDialog.h"
#include "FretboardView.h"
#include "MainWindow.h"
#include "NotesCircle.h"
#include "PictureButton.h"
#include "StaffView.h"
#include "StatisticsPanel.h"
#include "TitleBar.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimerEvent>

#include <gtest/gtest.h>

#include <functional>

using namespace kelvaro;

namespace {

// Delivers the tick an active QTimer would deliver when it falls due.
void fire(QTimer& timer) {
    ASSERT_TRUE(timer.isActive()) << timer.objectName().toStdString();
    QTimerEvent tick(timer.timerId());
    QCoreApplication::sendEvent(&timer, &tick);
}

// Runs check on the drill info dialog once it is open modally, then closes
// it with a click on its OK area. Events run before the dialog opens (the
// click on the start button processes some), so it looks until it is open.
void whenDialogOpens(DrillInfoDialog& dialog, std::function<void(DrillInfoDialog&)> check,
                     int looks = 1000) {
    QTimer::singleShot(0, &dialog, [&dialog, check, looks] {
        if (!dialog.isVisible()) {
            ASSERT_GT(looks, 0) << "the dialog never opened";
            whenDialogOpens(dialog, check, looks - 1);
            return;
        }
        EXPECT_TRUE(dialog.isModal());
        check(dialog);
        QTest::mouseClick(dialog.okArea(), Qt::LeftButton, {}, {40, 24});
    });
}

bool samePicture(const QPixmap& shown, const char* resource) {
    return shown.toImage() == QPixmap(QString::fromLatin1(resource)).toImage();
}

class DrillWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        preferences.showInfo = false;
        preferences.shake = false;
        window = std::make_unique<MainWindow>();
        window->setPreferenceSource(&preferences);
        window->setRandomSource(&random);
        window->limits().StringSet = "123456";
        window->limits().LowFret = 0;
        window->limits().HighFret = 4;
        window->move(100, 80);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        controller = window->drillController();
        ASSERT_NE(controller, nullptr);
    }

    void clickStart() { QTest::mouseClick(window->startButton(), Qt::LeftButton, {}, {40, 17}); }
    void answerRight() {
        const tnota& q = window->drill().CurrentQuestion;
        controller->onFretboardPressed(q.StringNo, q.Fret);
    }
    void answerWrong() {
        const tnota& q = window->drill().CurrentQuestion;
        controller->onFretboardPressed(q.StringNo, q.Fret == 0 ? 1 : q.Fret - 1);
    }
    QString line(int i) const { return window->statistics()->line(i)->text(); }
    QImage banner() const { return window->statistics()->banner()->bitmap(); }

    FactoryPreferences preferences;
    MtRandom random{99u};
    std::unique_ptr<MainWindow> window;
    DrillController* controller = nullptr;
};

TEST_F(DrillWindowTest, StartButtonStartsAndStopsADrill) {
    QSignalSpy staffNotes(&controller->view(), &WidgetDrillView::staffNoteRequested);
    QSignalSpy noteLabels(&controller->view(), &WidgetDrillView::noteLabelRequested);
    clickStart();
    EXPECT_TRUE(samePicture(window->startButton()->picture(), ":/art/chrome/stop.png"));
    EXPECT_FALSE(window->titleBar()->preferencesButton()->isEnabled());
    EXPECT_TRUE(window->timer(1).isActive());
    EXPECT_EQ(window->timer(1).interval(), 5);
    EXPECT_TRUE(window->timer(3).isActive());
    EXPECT_EQ(line(0), "remaining questions: 20");

    fire(window->timer(1));
    const tnota q = window->drill().CurrentQuestion;
    EXPECT_TRUE(window->drill().DrillRunning);
    EXPECT_FALSE(window->timer(1).isActive());
    EXPECT_EQ(window->timer(1).interval(), 500);
    ASSERT_EQ(staffNotes.count(), 1);
    EXPECT_EQ(staffNotes[0][0].toString().toStdString(), q.Note);
    EXPECT_EQ(staffNotes[0][1].toInt(), q.StringNo);
    ASSERT_EQ(noteLabels.count(), 1);
    EXPECT_EQ(noteLabels[0][0].toString().toStdString(), DisplayName(q.Note));
    fire(window->timer(3));
    EXPECT_EQ(line(4), "time elapsed: 0:01");

    clickStart(); // stop
    EXPECT_TRUE(samePicture(window->startButton()->picture(), ":/art/chrome/start.png"));
    EXPECT_TRUE(window->titleBar()->preferencesButton()->isEnabled());
    EXPECT_FALSE(window->timer(1).isActive() || window->timer(3).isActive());
    EXPECT_FALSE(window->drill().DrillRunning);
}

TEST_F(DrillWindowTest, VerdictIsDrawnIntoTheBanner) {
    clickStart();
    fire(window->timer(1));
    QSignalSpy markers(&controller->view(), &WidgetDrillView::fretMarkerRequested);
    answerRight();
    ASSERT_EQ(markers.count(), 1); // the marker shows the press
    EXPECT_EQ(window->verdictLabel()->text(), "Correct!");
    EXPECT_EQ(window->verdictLabel()->pos(), QPoint(1, 2));
    EXPECT_TRUE(window->timer(1).isActive()); // the pause before the next question
    int white = 0;
    for (int y = 0; y < banner().height(); ++y) {
        for (int x = 0; x < banner().width(); ++x) {
            const QRgb p = banner().pixel(x, y);
            white += p == qRgb(255, 255, 255);
            ASSERT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)) << x << "," << y;
        }
    }
    EXPECT_GT(white, 20);
    EXPECT_EQ(line(1), "correct answers: 1");
    EXPECT_EQ(line(3), "success rate: 100%");

    fire(window->timer(1));
    EXPECT_EQ(banner(), window->blankBanner()); // cleared for the next question
    answerWrong();
    EXPECT_EQ(window->verdictLabel()->text(), "Try Again.");
    int red = 0;
    for (int y = 0; y < banner().height(); ++y) {
        for (int x = 0; x < banner().width(); ++x) {
            const QRgb p = banner().pixel(x, y);
            red += p == qRgb(255, 0, 0);
            ASSERT_TRUE(qGreen(p) == 0 && qBlue(p) == 0) << x << "," << y;
        }
    }
    EXPECT_GT(red, 20);
    EXPECT_EQ(line(2), "wrong answers: 1");
    EXPECT_EQ(line(3), "success rate: 50%");
}

TEST_F(DrillWindowTest, VisualizeShowsThePromptInsteadOfTheFretboard) {
    preferences.drillType = VisualizeType;
    window->limits().StringSet = "3";
    window->limits().LowFret = window->limits().HighFret = 7;
    clickStart();
    EXPECT_FALSE(window->fretboard()->isVisible());
    EXPECT_FALSE(window->fretboard()->isEnabled());
    EXPECT_FALSE(window->staff()->isVisible());
    EXPECT_TRUE(window->notesCircle()->isVisible());
    fire(window->timer(1));
    ASSERT_TRUE(window->prompt()->isVisible());
    EXPECT_EQ(window->promptLine1()->text(), "Click the name of the note at:");
    EXPECT_EQ(window->promptLine2()->text(), "String: 3   Fret: 7");
    const QImage prompt = window->prompt()->bitmap();
    int amber = 0;
    int white = 0;
    for (int y = 0; y < prompt.height(); ++y) {
        for (int x = 0; x < prompt.width(); ++x) {
            const QRgb p = prompt.pixel(x, y);
            if (y < 35) // first line, from (1, 2)
                amber += p == qRgb(192, 107, 1);
            else // second line, from (0, 35)
                white += p == qRgb(255, 255, 255);
        }
    }
    EXPECT_GT(amber, 20);
    EXPECT_GT(white, 20);

    // The note is answered in the circle: d3 is "d", tag 3.
    controller->onCirclePressed(3);
    EXPECT_EQ(window->verdictLabel()->text(), "Correct!");
    clickStart(); // stop
    EXPECT_FALSE(window->prompt()->isVisible());
    EXPECT_TRUE(window->fretboard()->isEnabled());
    EXPECT_FALSE(window->fretboard()->isVisible()); // the layout stays
}

TEST_F(DrillWindowTest, InfoBeforeTheDrillAndSummaryAfterIt) {
    preferences.showInfo = true;
    bool infoSeen = false;
    whenDialogOpens(controller->infoDialog(), [&](DrillInfoDialog& dialog) {
        infoSeen = true;
        EXPECT_EQ(dialog.tag(), 0);
        EXPECT_EQ(dialog.infoLine(0)->text(), "Drill mode: 20 questions");
        EXPECT_EQ(dialog.infoLine(1)->text(), "Drill type: Show note");
        EXPECT_FALSE(window->timer(1).isActive()); // the drill starts after it
    });
    clickStart();
    EXPECT_TRUE(infoSeen);
    EXPECT_TRUE(window->timer(1).isActive());

    for (int i = 0; i < 19; ++i) {
        fire(window->timer(1));
        answerRight();
    }
    fire(window->timer(1));
    bool summarySeen = false;
    whenDialogOpens(controller->infoDialog(), [&](DrillInfoDialog& dialog) {
        summarySeen = true;
        EXPECT_EQ(dialog.tag(), 1);
        EXPECT_EQ(dialog.infoLine(0)->text(), "correct answers: 19");
        EXPECT_EQ(dialog.infoLine(1)->text(), "wrong answers: 1");
        EXPECT_EQ(dialog.infoLine(2)->text(), "success rate: 95%");
        EXPECT_EQ(dialog.message()->text(), "Drill over!");
        EXPECT_TRUE(dialog.message()->font().bold());
        const QRect main = window->frameGeometry();
        EXPECT_EQ(dialog.pos(), QPoint(main.x() + main.width() / 2 - 321 / 2,
                                       main.y() + main.height() / 2 - 209 / 2));
    });
    answerWrong(); // the twentieth verdict ends the drill, wrong as it is
    EXPECT_TRUE(summarySeen);
    EXPECT_FALSE(window->drill().DrillRunning);
    EXPECT_EQ(banner(), window->blankBanner());
    EXPECT_TRUE(samePicture(window->startButton()->picture(), ":/art/chrome/start.png"));
}

TEST_F(DrillWindowTest, TimeModeDrillEndsOnAClockTick) {
    preferences.drillMode = 0; // 1 minute
    clickStart();
    EXPECT_TRUE(window->timer(2).isActive());
    EXPECT_EQ(window->timer(2).interval(), 60000);
    fire(window->timer(1));
    fire(window->timer(3));
    EXPECT_EQ(line(4), "time remaining: 0:59");
    fire(window->timer(2)); // the minute is up
    EXPECT_FALSE(window->timer(2).isActive());
    EXPECT_TRUE(window->drill().DrillRunning); // noticed at the next tick
    int summaries = 0;
    whenDialogOpens(controller->infoDialog(), [&](DrillInfoDialog& dialog) {
        ++summaries;
        EXPECT_EQ(dialog.infoLine(0)->text(), "correct answers: 0");
        EXPECT_EQ(dialog.infoLine(1)->text(), "wrong answers: 0");
    });
    fire(window->timer(3));
    EXPECT_EQ(summaries, 1);
    EXPECT_FALSE(window->drill().DrillRunning);
    EXPECT_EQ(line(4), "time remaining: 0:00");
    EXPECT_FALSE(window->timer(3).isActive());
}

} // namespace
