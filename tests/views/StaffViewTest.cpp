#include "StaffView.h"
#include "DibImage.h"
#include "Label3D.h"
#include "MainWindow.h"
#include "NotesCircle.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// The main window runs the staff's start-up steps; the tests look at the
// staff inside it, as the user would.
class StaffViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<MainWindow>();
        window->setPreferenceSource(&preferences);
        staff = window->staff();
    }

    // A pointer move without a button over the staff picture.
    void hover(QPoint pos) {
        QMouseEvent move(QEvent::MouseMove, pos, staff->staffPicture()->mapToGlobal(pos),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(staff->staffPicture(), &move);
    }

    // The staff as the user sees it, from the main window's pixels.
    QImage seen() const {
        return window->grab(QRect(staff->mapTo(window.get(), QPoint(0, 0)), staff->size()))
            .toImage();
    }

    static QRect rows(const QWidget* cover) {
        return {cover->y(), cover->y() + cover->height() - 1, 0, 0};
    }

    FactoryPreferences preferences;
    std::unique_ptr<MainWindow> window;
    StaffView* staff = nullptr;
};

QStringList names(const QList<QWidget*>& widgets) {
    QStringList result;
    for (const QWidget* w : widgets)
        result << w->objectName();
    return result;
}

TEST_F(StaffViewTest, StartUpBuildsTheContainerInItsStackingOrder) {
    EXPECT_EQ(staff->objectName(), "DIBContainer1");
    EXPECT_EQ(staff->geometry(), QRect(6, 57, 272, 204));
    EXPECT_EQ(
        names(staff->stackingOrder()),
        QStringList({"DIBImage15", "DIBImage1", "DIBImage3", "DIBImage5", "DIBImage4", "DIBImage6",
                     "DIBImage2", "DIBImage7", "DIBImage8", "DIBImage9", "DIBImage10", "DIBImage11",
                     "DIBImage12", "DIBImage13", "DIBImage14", "SmoothLabel3D1"}));
    for (int n = 1; n <= 15; ++n) {
        SCOPED_TRACE(n);
        ASSERT_NE(staff->image(n), nullptr);
        EXPECT_EQ(staff->image(n)->isEnabled(), n == 1);
        const bool startsHidden = n == 2 || (n >= 4 && n <= 5) || (n >= 7 && n <= 14);
        EXPECT_EQ(staff->image(n)->isHidden(), startsHidden);
    }
    EXPECT_EQ(staff->staffPicture()->size(), QSize(287, 206));
    EXPECT_EQ(staff->staffPicture()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(staff->noteHead()->geometry(), QRect(130, 182, 20, 12));
    EXPECT_EQ(staff->sharpSign()->geometry(), QRect(114, 173, 14, 30));
    EXPECT_EQ(staff->flatSign()->geometry(), QRect(96, 168, 14, 28));
    EXPECT_EQ(staff->secondFlatSign()->geometry(), QRect(79, 168, 14, 28));
    EXPECT_EQ(staff->doubleSharpSign()->geometry(), QRect(64, 183, 10, 10));
    EXPECT_EQ(staff->stringNumber(3)->geometry(), QRect(152, 118, 14, 14));
    // Covers at rest: no ledger line shows.
    EXPECT_EQ(staff->lowerCover()->geometry(), QRect(128, 155, 34, 48));
    EXPECT_EQ(staff->upperCover()->geometry(), QRect(128, 1, 34, 95));
    EXPECT_EQ(staff->noteName(), "");
    EXPECT_EQ(window->notesCircle()->pos(), staff->pos());
    EXPECT_EQ(window->timer(4).interval(), 50);
    const StaffGeometry& g = staff->staffGeometry();
    EXPECT_EQ(g.StaffBaseTop, 182);
    EXPECT_EQ(g.SharpOffset, 9);
    EXPECT_EQ(g.FlatOffset, 14);
    EXPECT_EQ(g.DoubleSharpOffset, 1);
    EXPECT_EQ(g.LowLedgerLimit, 146);
    EXPECT_EQ(g.HighLedgerLimit, 98);
    EXPECT_EQ(g.StaffPixelNote(177), "E1");
}

TEST_F(StaffViewTest, StartUpInvertsAndFramesTheStaff) {
    const DibImageList& list = staff->pictures();
    const QRgb amber = qRgba(192, 107, 1, 0);
    for (int picture : {0, 12}) {
        SCOPED_TRACE(picture);
        for (QPoint p : {QPoint(0, 0), QPoint(286, 0), QPoint(150, 203), QPoint(0, 205),
                         QPoint(271, 100), QPoint(271, 205)})
            EXPECT_EQ(list.pixel(picture, p.x(), p.y()), amber) << p.x() << "," << p.y();
        EXPECT_EQ(list.pixel(picture, 272, 100), qRgb(0, 0, 0)); // beyond the frame: inverted white
        EXPECT_EQ(list.pixel(picture, 150, 97), qRgb(90, 93, 90)); // inverted staff line
    }
    EXPECT_EQ(list.pixel(0, 140, 85), qRgb(123, 125, 123)); // inverted ledger line
    EXPECT_EQ(list.pixel(12, 140, 85), qRgb(0, 0, 0));
    EXPECT_EQ(list.pixel(2, 10, 10), qRgb(0, 0, 0)); // the covers are black
    // What the user sees: a black ground with the amber frame.
    const QImage picture = seen();
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(192, 107, 1));
    EXPECT_EQ(picture.pixelColor(271, 203), QColor(192, 107, 1));
    EXPECT_EQ(picture.pixelColor(200, 20), QColor(0, 0, 0));
}

TEST_F(StaffViewTest, NotesShowTheirHeadSignsAndName) {
    struct Sign {
        const char* name;
        QPoint pos;
    };
    const struct {
        const char* spelling;
        int headTop;
        std::vector<Sign> shown;
        const char* caption;
    } cases[] = {
        {"f1s", 176, {{"DIBImage4", {114, 167}}}, "#F"},
        {"b1f", 158, {{"DIBImage5", {114, 144}}}, "bB"},
        {"g1ff", 170, {{"DIBImage5", {114, 156}}, {"DIBImage7", {100, 156}}}, "bbG"},
        {"a1ss", 164, {{"DIBImage8", {118, 165}}}, "##A"},
        {"e2", 140, {}, "E"},
        {"E5", 14, {}, "E"},
        {"F2f", 134, {{"DIBImage5", {114, 120}}}, "bF"},
        // Signs are found in any case, but the name reads only "s" and "f".
        {"G3S", 86, {{"DIBImage4", {114, 77}}}, "G"},
    };
    const char* signs[] = {"DIBImage4", "DIBImage5", "DIBImage7", "DIBImage8"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spelling);
        staff->ShowStaffNote(c.spelling, 0);
        EXPECT_TRUE(staff->noteHead()->isVisible() || !staff->noteHead()->isHidden());
        EXPECT_EQ(staff->noteHead()->pos(), QPoint(130, c.headTop));
        EXPECT_EQ(staff->noteName(), c.caption);
        for (const char* sign : signs) {
            auto* widget = staff->findChild<DibImage*>(sign);
            const auto it = std::find_if(c.shown.begin(), c.shown.end(), [&](const Sign& s) {
                return s.name == std::string(sign);
            });
            EXPECT_EQ(widget->isHidden(), it == c.shown.end()) << sign;
            if (it != c.shown.end()) {
                EXPECT_EQ(widget->pos(), it->pos) << sign;
            }
        }
    }
}

TEST_F(StaffViewTest, StringNumberShowsOnlyWithForceString) {
    window->limits().ForceString = true;
    staff->ShowStaffNote("d2", 3);
    for (int s = 1; s <= 6; ++s)
        EXPECT_EQ(staff->stringNumber(s)->isHidden(), s != 3) << s;
    EXPECT_EQ(staff->findChild<DibImage*>("DIBImage11")->pos(), QPoint(152, 144));
    for (int stringNo : {0, -1, 7}) {
        staff->ShowStaffNote("d2", stringNo);
        for (int s = 1; s <= 6; ++s)
            EXPECT_TRUE(staff->stringNumber(s)->isHidden()) << stringNo;
    }
    window->limits().ForceString = false;
    staff->ShowStaffNote("d2", 3);
    for (int s = 1; s <= 6; ++s)
        EXPECT_TRUE(staff->stringNumber(s)->isHidden()) << s;
}

TEST_F(StaffViewTest, LedgerCoversUncoverTheLinesANoteNeeds) {
    const QColor ledger(123, 125, 123); // ledger line colour on the black staff
    const struct {
        const char* note;
        QRect lower; // rows: y = first, x = last (see rows())
        QRect upper;
        std::vector<int> shownRows;
    } cases[] = {
        {"d2", QRect(155, 202, 0, 0), QRect(1, 95, 0, 0), {}},
        {"E1", QRect(191, 202, 0, 0), QRect(1, 95, 0, 0), {157, 169, 181}},
        {"C2", QRect(161, 202, 0, 0), QRect(1, 95, 0, 0), {157}},
        {"E5", QRect(155, 202, 0, 0), QRect(1, 16, 0, 0), {85, 73, 61, 50, 38, 26}},
        {"G3", QRect(155, 202, 0, 0), QRect(1, 88, 0, 0), {}},
        {"A3", QRect(155, 202, 0, 0), QRect(1, 82, 0, 0), {85}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        staff->PlaceLedgerLines(c.note, c.note);
        staff->ShowStaffNote(c.note, 0);
        EXPECT_EQ(rows(staff->lowerCover()), c.lower);
        EXPECT_EQ(rows(staff->upperCover()), c.upper);
        EXPECT_EQ(staff->lowerCover()->x(), 128);
        EXPECT_EQ(staff->upperCover()->x(), 128);
        const QImage picture = seen();
        for (int row : {157, 169, 181, 85, 73, 61, 50, 38, 26}) {
            const bool shown =
                std::find(c.shownRows.begin(), c.shownRows.end(), row) != c.shownRows.end();
            EXPECT_EQ(picture.pixelColor(128, row), shown ? ledger : QColor(Qt::black)) << row;
        }
    }
    // The empty note returns to rest and hides the head, keeping the name.
    staff->ShowStaffNote("E1", 0);
    staff->ShowStaffNote("", 0);
    EXPECT_TRUE(staff->noteHead()->isHidden());
    EXPECT_EQ(rows(staff->lowerCover()), QRect(155, 202, 0, 0));
    EXPECT_EQ(rows(staff->upperCover()), QRect(1, 95, 0, 0));
    EXPECT_EQ(staff->noteName(), "E");
}

TEST_F(StaffViewTest, PointerWritesTheNoteUnderIt) {
    const struct {
        QPoint pos;
        const char* written;
        int headTop; // -1: head hidden
    } cases[] = {
        {{140, 182}, "E1", 182},  {{140, 187}, "E1", 182}, {{129, 184}, "E1f", 182},
        {{151, 184}, "E1s", 182}, {{130, 184}, "E1", 182}, {{150, 184}, "E1", 182},
        {{140, 188}, "", -1},     {{140, 14}, "E5", 14},   {{140, 13}, "", -1},
        {{100, 134}, "F2f", 134},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        staff->setNoteName("kept");
        hover(c.pos);
        EXPECT_EQ(window->drill().WrittenNote, c.written);
        EXPECT_EQ(staff->noteHead()->isHidden(), c.headTop < 0);
        if (c.headTop >= 0) {
            EXPECT_EQ(staff->noteHead()->y(), c.headTop);
            EXPECT_NE(staff->noteName(), "kept");
        } else {
            EXPECT_EQ(staff->noteName(), "kept");
            EXPECT_EQ(rows(staff->lowerCover()), QRect(155, 202, 0, 0));
            EXPECT_EQ(rows(staff->upperCover()), QRect(1, 95, 0, 0));
        }
    }
    hover({129, 184});
    EXPECT_EQ(staff->noteName(), "bE");
    EXPECT_FALSE(staff->flatSign()->isHidden());
    EXPECT_EQ(rows(staff->lowerCover()), QRect(191, 202, 0, 0));
}

TEST_F(StaffViewTest, PointerWritesOnlyOutsideOtherDrills) {
    DrillState& drill = window->drill();
    drill.DrillRunning = true;
    drill.QuestionKind = "shownote";
    drill.WrittenNote = "";
    hover({140, 182});
    EXPECT_EQ(drill.WrittenNote, "");
    EXPECT_TRUE(staff->noteHead()->isHidden());
    drill.QuestionKind = "writenote";
    hover({140, 182});
    EXPECT_EQ(drill.WrittenNote, "E1");
}

TEST_F(StaffViewTest, ClickHandsTheNoteToTheJudgeOnlyInAWriteNoteDrill) {
    QSignalSpy clicked(staff, &StaffView::staffClicked);
    DrillState& drill = window->drill();
    auto* picture = staff->staffPicture();
    const struct {
        bool running;
        const char* kind;
        int signals;
    } cases[] = {{false, "", 0},
                 {true, "shownote", 0},
                 {true, "namenote", 0},
                 {true, "writenote", 1},
                 {false, "writenote", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        drill.DrillRunning = c.running;
        drill.QuestionKind = c.kind;
        clicked.clear();
        QTest::mouseClick(picture, Qt::LeftButton, {}, {140, 100});
        EXPECT_EQ(clicked.count(), c.signals);
    }
}

TEST_F(StaffViewTest, ADragMovesThePanelAndTheClickJudgesTheNoteWrittenBefore) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    DrillState& drill = window->drill();
    drill.DrillRunning = true;
    drill.QuestionKind = "writenote";
    hover({140, 182});
    ASSERT_EQ(drill.WrittenNote, "E1");
    QSignalSpy clicked(staff, &StaffView::staffClicked);
    auto* picture = staff->staffPicture();
    QTest::mousePress(picture, Qt::LeftButton, {}, {140, 100});
    EXPECT_EQ(window->panelDragger().DragX(), 140);
    QTest::mouseMove(picture, {170, 120});
    EXPECT_EQ(staff->pos(), QPoint(36, 77));
    EXPECT_EQ(drill.WrittenNote, "E1"); // the drag wrote nothing
    QTest::mouseRelease(picture, Qt::LeftButton, {}, {140, 100});
    EXPECT_EQ(window->panelDragger().DragX(), -1);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(window->notesCircle()->pos(), QPoint(36, 77));
}

TEST_F(StaffViewTest, ReleasesKeepThePanelInsideTheWindow) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    auto* picture = staff->staffPicture();
    // Beyond the right edge: the left becomes client width - 272.
    QTest::mousePress(picture, Qt::LeftButton, {}, {50, 60});
    QTest::mouseMove(picture, {750, 60});
    QTest::mouseRelease(picture, Qt::LeftButton, {}, {50, 60});
    EXPECT_EQ(staff->pos(), QPoint(800 - 272, 57));
    EXPECT_EQ(window->notesCircle()->pos(), staff->pos());
    // Above the window: the top becomes 0.
    QTest::mousePress(picture, Qt::LeftButton, {}, {50, 60});
    QTest::mouseMove(picture, {50, -140});
    QTest::mouseRelease(picture, Qt::LeftButton, {}, {50, 60});
    EXPECT_EQ(staff->pos(), QPoint(528, 0));
    // A press on the first column starts no drag: the move writes instead.
    QTest::mousePress(picture, Qt::RightButton, {}, {0, 60});
    QTest::mouseMove(picture, {20, 184});
    EXPECT_EQ(staff->pos(), QPoint(528, 0));
    EXPECT_EQ(window->drill().WrittenNote, "E1f");
    QTest::mouseRelease(picture, Qt::RightButton, {}, {20, 184});
}

TEST_F(StaffViewTest, TwoInversionsRestoreEveryPicture) {
    const DibImageList& list = staff->pictures();
    ASSERT_EQ(list.count(), 13);
    std::vector<QImage> before;
    for (int i = 0; i < list.count(); ++i)
        before.push_back(list.picture(i).copy());
    staff->InvertStaffColours();
    for (int i = 0; i < list.count(); ++i) {
        SCOPED_TRACE(i);
        const QImage& now = list.picture(i);
        for (QPoint p : {QPoint(0, 0), QPoint(5, 5), QPoint(9, 9)}) {
            const QRgb a = before[static_cast<size_t>(i)].pixel(p);
            const QRgb b = now.pixel(p);
            EXPECT_EQ(qRed(a) + qRed(b), 255);
            EXPECT_EQ(qGreen(a) + qGreen(b), 255);
            EXPECT_EQ(qBlue(a) + qBlue(b), 255);
            EXPECT_EQ(qAlpha(a), qAlpha(b));
        }
    }
    staff->InvertStaffColours();
    for (int i = 0; i < list.count(); ++i)
        EXPECT_EQ(list.picture(i), before[static_cast<size_t>(i)]) << i;
}

TEST_F(StaffViewTest, WhiteStaffShowsDarkLinesOnWhite) {
    staff->InvertStaffColours();
    staff->FrameStaff(DibImageList::ColorToPixel({192, 107, 1}));
    const QImage picture = seen();
    EXPECT_EQ(picture.pixelColor(200, 20), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(150, 97), QColor(165, 162, 165));
    EXPECT_EQ(picture.pixelColor(0, 100), QColor(192, 107, 1));
}

TEST_F(StaffViewTest, FlashCoverFadesInDuringAFlashDrill) {
    preferences.drillType = FlashType;
    window->drill().DrillRunning = true;
    QTimer& timer4 = window->timer(4);
    staff->ShowStaffNote("e2", 1);
    EXPECT_EQ(staff->flashCover()->opacity(), 0);
    const QList<QWidget*> order = staff->stackingOrder();
    EXPECT_EQ(order.at(order.size() - 2), staff->flashCover());
    EXPECT_EQ(order.last(), staff->noteLabel());
    ASSERT_TRUE(timer4.isActive());
    std::vector<int> steps;
    for (int tick = 0; tick < 11; ++tick) {
        QMetaObject::invokeMethod(&timer4, "timeout");
        steps.push_back(staff->flashCover()->opacity());
    }
    EXPECT_EQ(steps, (std::vector<int>{25, 50, 75, 100, 125, 150, 175, 200, 225, 250, 255}));
    EXPECT_FALSE(timer4.isActive());
    // The cover hides the note; the label in front stays.
    const QImage picture = seen();
    EXPECT_EQ(picture.pixelColor(131, 145), QColor(90, 93, 90)); // staff line, no head
    // The next note makes the cover transparent again; outside a drill no fade.
    window->drill().DrillRunning = false;
    staff->ShowStaffNote("f2", 1);
    EXPECT_EQ(staff->flashCover()->opacity(), 0);
    EXPECT_FALSE(timer4.isActive());
    EXPECT_FALSE(staff->flashCover()->isEnabled());
}

TEST_F(StaffViewTest, NoteLabelIsBoldItalicRaisedSilverText) {
    const Label3D* label = staff->noteLabel();
    EXPECT_EQ(label->objectName(), "SmoothLabel3D1");
    EXPECT_EQ(label->pos(), QPoint(24, 16));
    EXPECT_EQ(label->font().family(), "Liberation Sans");
    EXPECT_EQ(label->font().pixelSize(), 32);
    EXPECT_TRUE(label->font().bold());
    EXPECT_TRUE(label->font().italic());
    EXPECT_EQ(label->altitude(), 3);
    EXPECT_EQ(label->frontColour(), QColor(192, 192, 192));
    EXPECT_EQ(label->borderColour(), QColor(128, 128, 128));
    EXPECT_TRUE(label->isEnabled());
    staff->setNoteName("bbB");
    EXPECT_GE(label->width(), 52);
    EXPECT_GE(label->height(), 42);
}

} // namespace
