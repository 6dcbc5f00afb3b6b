/*
 * Opens the drill's information window over a bare main window and checks its picture-like look,
 * its place, its texts and the ways to close it. The fixture makes a fresh main window and dialog
 * for each test; open() shows the dialog without blocking, so a test can go on to click, type and
 * read labels. The same labels carry the briefing before a drill and the summary after it, so one
 * test sets them in turn on one dialog to catch text or font weight left over from the last use.
 */
#include "DrillInfoDialog.h"
#include "DrillTexts.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace kelvaro;

namespace {

class DrillInfoDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Without a frame the geometry set here is also the outer rectangle, so the expected
        // positions need no allowance for a title bar.
        main.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        main.setGeometry(100, 80, 802, 502);
        main.show();
        dialog = new DrillInfoDialog(&main);
    }
    // Closes a dialog that a test leaves open before the fixture's members are destroyed.
    void TearDown() override { dialog->hide(); }

    // As the drill opens it: no modal wait.
    void open() {
        // Hiding first lets a test call this repeatedly: each call is a real new opening, which
        // has to place the dialog again.
        dialog->hide();
        dialog->open();
        ASSERT_TRUE(dialog->isVisible());
    }
    // Types count from 0, so description(1) is the text that belongs to "Show note".
    void brief() { dialog->setBriefing("20 questions", "Show note", DrillTexts::description(1)); }

    QWidget main;
    DrillInfoDialog* dialog = nullptr;
};

TEST_F(DrillInfoDialogTest, BorderlessPictureWindowWithAnEmptyOkArea) {
    brief();
    open();
    EXPECT_EQ(dialog->frameGeometry().size(), QSize(321, 209));
    EXPECT_TRUE(dialog->windowFlags() & Qt::FramelessWindowHint);
    // The area fills the bottom right corner exactly: 240 + 81 = 321 and 160 + 49 = 209, the size
    // of the window.
    EXPECT_EQ(dialog->okArea()->geometry(), QRect(240, 160, 81, 49));
    EXPECT_TRUE(dialog->okArea()->text().isEmpty());
    // The window colour shows as a 1-pixel amber frame around black.
    const QImage shot = dialog->grab().toImage();
    // Columns 0 and 320 are the first and last of the 321, so both sides of the frame are sampled.
    EXPECT_EQ(shot.pixelColor(0, 100), QColor(192, 107, 1));
    EXPECT_EQ(shot.pixelColor(320, 100), QColor(192, 107, 1));
    EXPECT_EQ(shot.pixelColor(150, 150), QColor(Qt::black));
}

TEST_F(DrillInfoDialogTest, CentredOnTheMainWindowWhereverItIs) {
    const QRect placements[] = {{100, 80, 802, 502}, {300, 10, 1001, 700}, {0, 0, 803, 503}};
    for (const QRect& r : placements) {
        SCOPED_TRACE(r.x());
        main.setGeometry(r);
        open();
        // 160 and 104 are half of 321 and 209, rounded down. The first placement gives 100 + 401 -
        // 160 = 341 and 80 + 251 - 104 = 227; the odd sizes in the others pin the rounding.
        EXPECT_EQ(dialog->pos(), QPoint(r.x() + r.width() / 2 - 160, r.y() + r.height() / 2 - 104));
    }
}

TEST_F(DrillInfoDialogTest, BriefingBeforeAndSummaryAfterADrill) {
    brief();
    EXPECT_EQ(dialog->infoLine(0)->text(), "Drill mode: 20 questions");
    EXPECT_EQ(dialog->infoLine(1)->text(), "Drill type: Show note");
    EXPECT_EQ(dialog->infoLine(2)->text(), "Description:");
    EXPECT_EQ(dialog->message()->text(), DrillTexts::description(1));
    EXPECT_FALSE(dialog->message()->font().bold());

    dialog->setSummary("correct answers: 3", "wrong answers: 5", "success rate: 38%");
    EXPECT_EQ(dialog->infoLine(0)->text(), "correct answers: 3");
    EXPECT_EQ(dialog->infoLine(1)->text(), "wrong answers: 5");
    EXPECT_EQ(dialog->infoLine(2)->text(), "success rate: 38%");
    EXPECT_EQ(dialog->message()->text(), "Drill over!");
    EXPECT_TRUE(dialog->message()->font().bold());
    // Details go below the heading; a spelling's '<' stays text.
    dialog->setSummary("correct answers: 3", "wrong answers: 5", "success rate: 38%",
                       {"median answer time: 2.4 s", "missed: <b>"});
    // With details the message is HTML and a tag makes only the heading bold; without them, as
    // above, the label's font does it.
    EXPECT_EQ(dialog->message()->text(),
              "<b>Drill over!</b><br>median answer time: 2.4 s<br>missed: &lt;b&gt;");

    // The next briefing is in normal weight again.
    dialog->setBriefing("2min (time mode)", "Flash", DrillTexts::description(3));
    EXPECT_EQ(dialog->infoLine(0)->text(), "Drill mode: 2min (time mode)");
    EXPECT_EQ(dialog->infoLine(1)->text(), "Drill type: Flash");
    EXPECT_FALSE(dialog->message()->font().bold());
}

// The OK area, Return, Enter and Escape close it as OK; a click anywhere
// else and any other key leave it open.
TEST_F(DrillInfoDialogTest, TheOkAreaAndTheUsualKeysCloseIt) {
    QSignalSpy finished(dialog, &QDialog::finished);
    dialog->setSummary("correct answers: 3", "wrong answers: 5", "success rate: 38%");
    const struct {
        const char* name;
        std::function<void(DrillInfoDialog*)> close;
    } cases[] = {
        {"OK area",
         [](DrillInfoDialog* d) {
             QTest::mouseClick(d->okArea(), Qt::LeftButton, {}, {40, 24});
         }},
        {"Return", [](DrillInfoDialog* d) { QTest::keyClick(d, Qt::Key_Return); }},
        {"Enter", [](DrillInfoDialog* d) { QTest::keyClick(d, Qt::Key_Enter); }},
        {"Escape", [](DrillInfoDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the signal of the case before, so the counts below belong to this case alone.
        finished.clear();
        open();
        QTest::mouseClick(dialog->picture(), Qt::LeftButton, {}, {100, 100});
        QTest::mouseClick(dialog->okArea(), Qt::LeftButton, {}, {-5, 24}); // just left of it
        QTest::keyClick(dialog, Qt::Key_Space);
        QTest::keyClick(dialog, Qt::Key_A);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(finished.count(), 0);
        c.close(dialog);
        EXPECT_FALSE(dialog->isVisible());
        ASSERT_EQ(finished.count(), 1);
        // Escape has to give Accepted as well, although a plain QDialog rejects on that key.
        EXPECT_EQ(finished.at(0).at(0).toInt(), QDialog::Accepted);
    }
}

} // namespace
