// The progress window in the program's look: its texts read, its lists are
// dark like the rest of it, and the drills' table ends at its last column.
#include "views/ProgramLook.h"
#include "views/ProgressWindow.h"
#include "views/TrendChart.h"
#include "views/UiScale.h"

#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include "TextContrast.h"

using namespace kelvaro;

namespace {

class ProgressWindowLookTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.setDrillNames({QStringLiteral("Name note"), QStringLiteral("Show note")},
                             {QStringLiteral("20 questions")});
        SessionSummary drill;
        drill.startedUtcMs = 1'700'000'000'000LL;
        drill.drillType = 1;
        drill.questions = 20;
        drill.correct = 17;
        drill.medianResponseMs = 1800;
        window.setSessions({drill, drill});
        window.setSkillSummary(2, {QStringLiteral("String 6, fret 5 (A): 0 % right of 2, 2.3 s")});
        window.resize(760, 620);
        window.show();
    }
    ProgressWindow window;
};

TEST_F(ProgressWindowLookTest, EveryTextReads) {
    const auto texts = test::shownTexts(window);
    EXPECT_GE(texts.size(), 5u);
    ASSERT_TRUE(window.reviewButton()->isEnabled()); // two positions are due
    for (const test::ShownText& text : texts)
        EXPECT_GE(text.contrast, 4.5) << text.name;
}

// The lists' grounds are the look's field colour, not the style's white,
// and their entries read on it.
TEST_F(ProgressWindowLookTest, ListsAreDarkAndTheirEntriesRead) {
    const QImage picture = window.grab().toImage();
    for (QAbstractItemView* view :
         std::initializer_list<QAbstractItemView*>{window.weakestList(), window.sessionTable()}) {
        SCOPED_TRACE(view->accessibleName().toStdString());
        const QRect inside(view->viewport()->mapTo(&window, QPoint(0, 0)),
                           view->viewport()->size());
        const QColor ground = picture.pixelColor(inside.bottomRight() - QPoint(4, 4));
        EXPECT_LT(test::luminance(ground), 0.05) << ground.name().toStdString();
        const QRect firstRow = view->visualRect(view->model()->index(0, 0));
        EXPECT_GE(test::textContrast(picture, firstRow.translated(inside.topLeft())), 4.5);
    }
}

// No empty column after the last one: the headings end where the table does.
TEST_F(ProgressWindowLookTest, TheTableEndsAtItsLastColumn) {
    QHeaderView* header = window.sessionTable()->horizontalHeader();
    const int last = header->count() - 1;
    EXPECT_EQ(header->sectionViewportPosition(last) + header->sectionSize(last),
              header->viewport()->width());
}

// At the main window's scale its texts, controls and first size grow.
TEST_F(ProgressWindowLookTest, GrowsWithTheMainWindowsScale) {
    for (double scale : {1.5, 2.4}) {
        SCOPED_TRACE(scale);
        window.setScale(scale);
        EXPECT_EQ(window.size(), UiScale::size({760, 620}, scale));
        for (QWidget* text : std::initializer_list<QWidget*>{
                 window.dueLabel(), window.reviewButton(), window.weakestList(),
                 window.sessionTable(), window.trendChart()})
            EXPECT_EQ(QFontInfo(text->font()).pixelSize(), UiScale::length(11, scale))
                << text->metaObject()->className();
        EXPECT_EQ(window.trendChart()->minimumSize(), UiScale::size({360, 180}, scale));
        const auto texts = test::shownTexts(window);
        for (const test::ShownText& text : texts)
            EXPECT_GE(text.contrast, 4.5) << text.name;
    }
}

} // namespace
