#include "views/DrillInfoDialog.h"
#include "views/DrillTexts.h"
#include "views/UiScale.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace kelvaro;

namespace {

class DrillInfoDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        main.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        main.setGeometry(100, 80, 802, 502);
        main.show();
        dialog = new DrillInfoDialog(&main);
    }
    void TearDown() override { dialog->hide(); }

    // As the drill opens it: no modal wait.
    void open() {
        dialog->hide();
        dialog->open();
        ASSERT_TRUE(dialog->isVisible());
    }
    void brief() { dialog->setBriefing("20 questions", "Show note", DrillTexts::description(1)); }

    QWidget main;
    DrillInfoDialog* dialog = nullptr;
};

TEST_F(DrillInfoDialogTest, BorderlessPictureWindowWithAnEmptyOkArea) {
    brief();
    open();
    EXPECT_EQ(dialog->frameGeometry().size(), QSize(321, 209));
    EXPECT_TRUE(dialog->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(dialog->okArea()->geometry(), QRect(240, 160, 81, 49));
    EXPECT_TRUE(dialog->okArea()->text().isEmpty());
    // The window colour shows as a 1-pixel amber frame around black.
    const QImage shot = dialog->grab().toImage();
    EXPECT_EQ(shot.pixelColor(0, 100), QColor(192, 107, 1));
    EXPECT_EQ(shot.pixelColor(320, 100), QColor(192, 107, 1));
    EXPECT_EQ(shot.pixelColor(150, 150), QColor(Qt::black));
}

// Maximised on 1920 x 1200 the main window is drawn 2.4 times its design
// size, and the dialog with it: its size, the "OK", the texts' size.
TEST_F(DrillInfoDialogTest, GrowsWithTheMainWindowsScale) {
    const struct {
        double scale;
        QSize outer;
    } cases[] = {{1.0, {321, 209}}, {1.5, {482, 314}}, {2.4, {770, 502}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        dialog->setScale(c.scale);
        dialog->setSummary("correct answers: 3", "wrong answers: 5", "success rate: 38%");
        open();
        EXPECT_EQ(dialog->frameGeometry().size(), c.outer);
        EXPECT_EQ(dialog->okArea()->geometry(), UiScale::rect({240, 160, 81, 49}, c.scale));
        EXPECT_EQ(dialog->okArea()->pixmap().deviceIndependentSize().toSize(),
                  dialog->okArea()->size());
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(dialog->infoLine(i)->geometry(),
                      UiScale::rect({8, 48 + 16 * i, 300, 14}, c.scale));
        EXPECT_EQ(dialog->infoLine(0)->font().pixelSize(), UiScale::length(11, c.scale));
        EXPECT_EQ(dialog->message()->font().pixelSize(), UiScale::length(11, c.scale));
        // Centred at every size, and closed by a click on the larger "OK".
        EXPECT_EQ(dialog->pos(),
                  QPoint(100 + 401 - c.outer.width() / 2, 80 + 251 - c.outer.height() / 2));
        QTest::mouseClick(dialog->okArea(), Qt::LeftButton, {}, dialog->okArea()->rect().center());
        EXPECT_FALSE(dialog->isVisible());
    }
}

TEST_F(DrillInfoDialogTest, CentredOnTheMainWindowWhereverItIs) {
    const QRect placements[] = {{100, 80, 802, 502}, {300, 10, 1001, 700}, {0, 0, 803, 503}};
    for (const QRect& r : placements) {
        SCOPED_TRACE(r.x());
        main.setGeometry(r);
        open();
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
        EXPECT_EQ(finished.at(0).at(0).toInt(), QDialog::Accepted);
    }
}

// A closing key held down from before the dialog showed (the Return that
// gave the last answer) repeats and is let go while it shows: neither
// closes it. Pressed again, it does.
TEST_F(DrillInfoDialogTest, KeysPressedBeforeItShowedNeverCloseIt) {
    QSignalSpy finished(dialog, &QDialog::finished);
    dialog->setSummary("correct answers: 3", "wrong answers: 5", "success rate: 38%");
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        finished.clear();
        open();
        for (int repeat = 0; repeat < 3; ++repeat) {
            QKeyEvent repeated(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(dialog, &repeated);
        }
        QTest::keyRelease(dialog, key);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(finished.count(), 0);
        QTest::keyClick(dialog, key);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(finished.count(), 1);
    }
}

// In English the summary's message is shown from pictures drawn at build
// time, line by line; it must look as the flowed message would show the
// same text, wrapped at the same words and set on the same lines.
TEST_F(DrillInfoDialogTest, SummaryInEnglishLooksAsTheFlowedMessageWould) {
    std::vector<Position> missed;
    for (int fret = 10; fret < 16; ++fret)
        missed.push_back(Position{6, fret});
    const QStringList details{DrillTexts::medianTimeLine(2345), DrillTexts::missedLine(missed)};
    dialog->setSummary("correct answers: 17", "wrong answers: 3", "success rate: 85%", details);
    open();
    const auto lines = dialog->findChildren<QLabel*>(
        QRegularExpression(QStringLiteral("^infoMessageLine")), Qt::FindChildrenRecursively);
    std::vector<QLabel*> shown;
    for (QLabel* line : lines)
        if (line->isVisible())
            shown.push_back(line);
    ASSERT_EQ(shown.size(), 4u); // the heading, the time, the misses on two lines
    EXPECT_FALSE(dialog->message()->isVisible());
    EXPECT_EQ(shown[0]->accessibleName(), "Drill over!");
    EXPECT_EQ(shown[1]->accessibleName(), details[0]);
    EXPECT_EQ(shown[2]->accessibleName() + ' ' + shown[3]->accessibleName(), details[1]);
    const QImage drawn = dialog->grab().toImage();

    // The flowed message as it shows details (see the test above).
    for (QLabel* line : shown)
        line->hide();
    QLabel* message = dialog->message();
    QFont plain = message->font();
    plain.setBold(false);
    message->setFont(plain);
    message->setText("<b>Drill over!</b><br>" + details.join("<br>"));
    message->show();
    const QImage flowed = dialog->grab().toImage();
    ASSERT_EQ(drawn.size(), flowed.size());
    int differing = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            differing += drawn.pixel(x, y) != flowed.pixel(x, y);
    // A few edge pixels of glyphs placed one by one may differ; a line out
    // of place or in the wrong weight differs in hundreds.
    EXPECT_LT(differing, 40);
}

// What the pictures do not hold, and every briefing, is left to the
// flowed message.
TEST_F(DrillInfoDialogTest, OtherTextsGoToTheFlowedMessage) {
    const auto predrawnShown = [this] {
        for (QLabel* line :
             dialog->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^infoMessageLine"))))
            if (line->isVisible())
                return true;
        return false;
    };
    open();
    dialog->setSummary("correct answers: 3", "wrong answers: 5", "success rate: 38%",
                       {"median answer time: 2.4 s", "missed: none"});
    EXPECT_TRUE(predrawnShown());
    dialog->setSummary("correct answers: 3", "wrong answers: 5", "success rate: 38%",
                       {"median answer time: 2.4 s", "missed: B\u266d"});
    EXPECT_FALSE(predrawnShown());
    EXPECT_TRUE(dialog->message()->isVisible());
    dialog->setSummary("correct answers: 3", "wrong answers: 5", "success rate: 38%");
    EXPECT_TRUE(predrawnShown());
    brief();
    EXPECT_FALSE(predrawnShown());
    EXPECT_TRUE(dialog->message()->isVisible());
}

} // namespace
