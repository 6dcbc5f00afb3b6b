// How answers given with the widgets are judged in a running drill: the
// forced string, a note answered in the circle or written in the staff,
// writing before a panel drag, and the Flash cover.
#include "WholeDrillFixture.h"

using namespace kelvaro;
using namespace kelvaro::test;

namespace {

using DrillAnswerWidgetsTest = WholeDrillFixture;

// Questions on the B string at frets 5..9, whose pitches lie on the high E
// string as well.
TEST_F(DrillAnswerWidgetsTest, ForcedStringRejectsTheSamePitchOnAnotherString) {
    const struct {
        bool forceString;
        bool otherString;
        const char* verdict;
    } cases[] = {
        {true, true, "Try Again."},
        {false, true, "Correct!"},
        {true, false, "Correct!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "force " << c.forceString << " other string " << c.otherString);
        choose({.type = ShowNoteType,
                .range = CustomRange,
                .lowFret = 5,
                .highFret = 9,
                .strings = "2",
                .forceString = c.forceString});
        clickStart();
        fireTimer(1);
        const std::string spelling = staffSpelling();
        ASSERT_FALSE(spelling.empty());
        for (int s = 1; s <= 6; ++s)
            EXPECT_EQ(window->staff()->stringNumber(s)->isVisible(), c.forceString && s == 2)
                << "string digit " << s;
        const tnota& asked = window->drill().CurrentQuestion;
        const Position target =
            c.otherString ? positionHolding(spelling, 2) : Position{asked.StringNo, asked.Fret};
        ASSERT_NE(target.stringNo, 0);
        clickPosition(target);
        EXPECT_EQ(verdict(), c.verdict);
        EXPECT_EQ(markedPosition(), target); // the marker shows the press
        clickStart();                        // stop
    }
}

// The D string at fret 1 holds "d2s" and "e2f"; without double accidentals
// the drill alternates between the two spellings.
TEST_F(DrillAnswerWidgetsTest, EFlatIsAnsweredWithDSharpOrAWrittenFlat) {
    const struct {
        int type;
        const char* answer; // a circle name or a written note
        const char* verdict;
    } cases[] = {
        {NameNoteType, "ds", "Correct!"},    {NameNoteType, "e", "Try Again."},
        {WriteNoteType, "E2f", "Correct!"},  {WriteNoteType, "D2s", "Correct!"},
        {WriteNoteType, "E2", "Try Again."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        choose({.type = c.type, .range = CustomRange, .lowFret = 1, .highFret = 1, .strings = "4"});
        clickStart();
        fireTimer(1);
        if (window->drill().CurrentQuestion.Note != "e2f") {
            answer(c.type, shownQuestion(c.type), true);
            fireTimer(1);
        }
        ASSERT_EQ(window->drill().CurrentQuestion.Note, "e2f");
        ASSERT_EQ(shownQuestion(c.type).position, (Position{4, 1}));
        const std::string given = c.answer;
        if (c.type == NameNoteType) {
            const auto tag = std::find(CircleNames.begin(), CircleNames.end(), given);
            clickCircle(int(tag - CircleNames.begin()) + 1);
        } else {
            writeAndClick(given);
        }
        EXPECT_EQ(verdict(), c.verdict);
        clickStart(); // stop
    }
}

// Pressing the staff starts a panel drag; the moves of the drag carry the
// panel and write nothing, so the click at its end judges the note written
// before it.
TEST_F(DrillAnswerWidgetsTest, WriteNoteJudgesTheNoteWrittenBeforeADrag) {
    const struct {
        bool writeRight; // the note written before the drag
        const char* verdict;
    } cases[] = {{true, "Correct!"}, {false, "Try Again."}};
    choose({.type = WriteNoteType,
            .range = CustomRange,
            .lowFret = 3,
            .highFret = 3,
            .strings = "5"}); // "c2"
    for (const auto& c : cases) {
        SCOPED_TRACE(c.verdict);
        clickStart();
        fireTimer(1);
        ASSERT_EQ(markedPosition(), (Position{5, 3}));
        // Two steps apart: the drag's pointer passes the other note's rows.
        const QPoint right = staffPoint("C2");
        const QPoint wrong = staffPoint("E2");
        const QPoint written = c.writeRight ? right : wrong;
        const QPoint other = c.writeRight ? wrong : right;
        hoverStaff(written);
        DibImage* picture = window->staff()->staffPicture();
        const QPoint panelBefore = window->staff()->pos();
        QTest::mousePress(picture, Qt::LeftButton, {}, written);
        QTest::mouseMove(picture, other);
        // The picture moved with its panel: the pointer is over the pressed point.
        QTest::mouseRelease(picture, Qt::LeftButton, {}, written);
        EXPECT_EQ(window->staff()->pos(), panelBefore + (other - written));
        EXPECT_EQ(window->notesCircle()->pos(), window->staff()->pos());
        EXPECT_EQ(verdict(), c.verdict);
        clickStart(); // stop
    }
}

// A new question starts with nothing written: a click that follows no new
// move is judged on that, not on the last question's note, no longer shown.
TEST_F(DrillAnswerWidgetsTest, AClickWithoutWritingAfterANewQuestionIsWrong) {
    choose({.type = WriteNoteType,
            .range = CustomRange,
            .lowFret = 3,
            .highFret = 3,
            .strings = "5"}); // "c2"
    clickStart();
    fireTimer(1);
    writeAndClick("C2");
    EXPECT_EQ(verdict(), "Correct!");
    fireTimer(1);
    EXPECT_EQ(staffSpelling(), "");
    clickStaff(staffPoint("C2")); // the pointer has stayed where it wrote
    EXPECT_EQ(verdict(), "Try Again.");
    EXPECT_EQ(line(2), "wrong answers: 1");
    clickStart(); // stop
}

// The cover fades in only over a question of a running Flash drill, not
// over the fretboard's preview before or after one.
TEST_F(DrillAnswerWidgetsTest, FlashCoverFadesInDuringAFlashDrillOnly) {
    choose({.type = FlashType, .range = CustomRange, .lowFret = 0, .highFret = 4});
    DibImage& cover = *window->staff()->flashCover();
    const auto previewAt = [&](Position p) {
        const FretRect r = window->fretboard()->fretGeometry().rect(p.stringNo, p.fret);
        QTest::mouseMove(window->fretboard(), {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    };
    previewAt({1, 3});
    EXPECT_EQ(staffSpelling(), "g3");
    EXPECT_FALSE(window->timer(4).isActive());
    EXPECT_EQ(cover.opacity(), 0);

    clickStart();
    fireTimer(1);
    ASSERT_TRUE(window->timer(4).isActive());
    const int expected[] = {25, 50, 75, 100, 125, 150, 175, 200, 225, 250, 255};
    for (int opacity : expected) {
        fireTimer(4);
        EXPECT_EQ(cover.opacity(), opacity);
    }
    EXPECT_FALSE(window->timer(4).isActive());
    answer(FlashType, shownQuestion(FlashType), true);
    fireTimer(1);
    EXPECT_EQ(cover.opacity(), 0); // the next question shows clear, then fades
    EXPECT_TRUE(window->timer(4).isActive());
    clickStart(); // stop
    while (window->timer(4).isActive())
        fireTimer(4);

    previewAt({2, 1});
    EXPECT_EQ(staffSpelling(), "c3");
    EXPECT_EQ(cover.opacity(), 0);
    EXPECT_FALSE(window->timer(4).isActive());
}

} // namespace
