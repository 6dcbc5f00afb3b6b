#include "DrillInfoDialog.h"
#include "PreferenceSource.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

class DrillInfoDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        main.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        main.setGeometry(100, 80, 802, 502);
        main.show();
        correct.setText("correct answers: 3");
        wrong.setText("wrong answers: 5");
        rate.setText("success rate: 38%");
        dialog = new DrillInfoDialog(&main);
        dialog->setPreferenceSource(&preferences);
        dialog->setScoreLabels(&correct, &wrong, &rate);
    }
    void TearDown() override { dialog->hide(); }

    // Shows the dialog as the drill does, without the modal wait.
    void showWithTag(int tag) {
        dialog->hide();
        dialog->setTag(tag);
        dialog->open();
        ASSERT_TRUE(dialog->isVisible());
    }

    QWidget main;
    QLabel correct, wrong, rate;
    FactoryPreferences preferences;
    DrillInfoDialog* dialog = nullptr;
};

TEST_F(DrillInfoDialogTest, BorderlessPictureWindowWithAnEmptyOkArea) {
    showWithTag(0);
    EXPECT_EQ(dialog->frameGeometry().size(), QSize(321, 209));
    EXPECT_TRUE(dialog->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(dialog->okArea()->objectName(), "Label4");
    EXPECT_EQ(dialog->okArea()->geometry(), QRect(240, 160, 81, 49));
    EXPECT_TRUE(dialog->okArea()->text().isEmpty());
    // The window colour shows as a 1-pixel amber frame around black.
    const QImage shot = dialog->grab().toImage();
    EXPECT_EQ(shot.pixelColor(0, 100), QColor(192, 107, 1));
    EXPECT_EQ(shot.pixelColor(320, 100), QColor(192, 107, 1));
    EXPECT_EQ(shot.pixelColor(150, 150), QColor(Qt::black));
}

TEST_F(DrillInfoDialogTest, CentredOnTheMainWindowWhereverItIs) {
    const QRect placements[] = {{100, 80, 802, 502}, {300, 10, 1001, 700}, {0, 0, 803, 503}};
    for (const QRect& r : placements) {
        SCOPED_TRACE(r.x());
        main.setGeometry(r);
        showWithTag(0);
        EXPECT_EQ(dialog->pos(), QPoint(r.x() + r.width() / 2 - 160, r.y() + r.height() / 2 - 104));
    }
}

TEST_F(DrillInfoDialogTest, DescriptionBeforeAndScoreAfterADrill) {
    showWithTag(0);
    EXPECT_EQ(dialog->infoLine(0)->text(), "Drill mode: 20 questions");
    EXPECT_EQ(dialog->infoLine(1)->text(), "Drill type: Show note");
    EXPECT_EQ(dialog->infoLine(2)->text(), "Description:");
    EXPECT_EQ(dialog->message()->text(),
              "A note is shown in the staff view. Click the co-responding position on the "
              "fretboard. If \"Force string\" option is checked you must click the note on "
              "particular string shown next to the note.");
    EXPECT_FALSE(dialog->message()->font().bold());

    showWithTag(1);
    EXPECT_EQ(dialog->infoLine(0)->text(), "correct answers: 3");
    EXPECT_EQ(dialog->infoLine(1)->text(), "wrong answers: 5");
    EXPECT_EQ(dialog->infoLine(2)->text(), "success rate: 38%");
    EXPECT_EQ(dialog->message()->text(), "Drill over!");
    EXPECT_TRUE(dialog->message()->font().bold());

    // The next info before a drill is in normal weight again, with the
    // texts the preferences show now.
    preferences.modeText = "2min (time mode)";
    preferences.typeText = "Flash";
    showWithTag(0);
    EXPECT_EQ(dialog->infoLine(0)->text(), "Drill mode: 2min (time mode)");
    EXPECT_EQ(dialog->infoLine(1)->text(), "Drill type: Flash");
    EXPECT_FALSE(dialog->message()->font().bold());
}

TEST_F(DrillInfoDialogTest, OnlyTheOkAreaClosesIt) {
    showWithTag(1);
    QTest::mouseClick(dialog->findChild<QLabel*>("Image1"), Qt::LeftButton, {}, {100, 100});
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTest::keyClick(dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    QTest::mouseClick(dialog->okArea(), Qt::LeftButton, {}, {40, 24});
    EXPECT_FALSE(dialog->isVisible());
}

} // namespace
