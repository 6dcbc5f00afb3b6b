// A "20 questions" drill of every type from the start button to the
// summary, answered through the widgets of its type.
#include "WholeDrillFixture.h"

#include "Label3D.h"
#include "NoteSpelling.h"

using namespace kelvaro;
using namespace kelvaro::test;

namespace {

// One drill type with its scripted run. The two rate texts follow from the letters in answers, so
// a change to one needs a change to the others.
struct DrillCase {
    int type;
    const char* typeName;
    // One verdict per question: 'r' answered rightly, 'w' wrongly.
    const char* answers;
    const char* rateAfterEight;
    const char* finalRate;
    // The layout while the drill runs. fretboardInput tells whether the fretboard is enabled then;
    // once the drill is over it is enabled for every type.
    bool fretboardVisible, fretboardInput, staffVisible, circleVisible;
};

// GoogleTest prints the parameter through this operator; without it a failure would show the
// struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const DrillCase& c) {
    return out << c.typeName;
}

// The rates come from counting the r's. Name note has 1 right in its first eight, 12.5 shown as
// 12%, and Show note has 3, 37.5 shown as 38%, so the two rows together pin halves going to the
// even number. Each row ends in 'w', which shows that a wrong last answer is not asked again.
const DrillCase Cases[] = {
    {NameNoteType, "Name note", "wwwwrwwwrrrrrrrrrrrw", "success rate: 12%", "success rate: 60%",
     true, false, false, true},
    {ShowNoteType, "Show note", "rwwrwrwwrrrrrrrrrrrw", "success rate: 38%", "success rate: 70%",
     true, true, true, false},
    {WriteNoteType, "Write note", "rrrrrrrrrrrrrrrrrrrw", "success rate: 100%", "success rate: 95%",
     true, false, true, false},
    {FlashType, "Flash", "wrwrwrwrwrwrwrwrwrww", "success rate: 50%", "success rate: 45%", true,
     true, true, false},
    {VisualizeType, "Visualize", "rrwrrwrrwrrwrrwrrwrw", "success rate: 75%", "success rate: 65%",
     false, false, false, true},
};

class WholeDrillTest : public WholeDrillFixture, public ::testing::WithParamInterface<DrillCase> {
protected:
    // The fretboard's input is passed apart from the case because the same layout is checked again
    // after the drill, when only that input differs.
    void expectLayout(const DrillCase& c, bool fretboardInput) {
        EXPECT_EQ(window->fretboard()->isVisible(), c.fretboardVisible);
        EXPECT_EQ(window->fretboard()->isEnabled(), fretboardInput);
        EXPECT_EQ(window->staff()->isVisible(), c.staffVisible);
        EXPECT_EQ(window->notesCircle()->isVisible(), c.circleVisible);
    }

    // The question as shown agrees with the one the drill asks.
    void expectShownIsAsked(int type, const ShownQuestion& shown) {
        const tnota& asked = window->drill().CurrentQuestion;
        if (type == ShowNoteType || type == FlashType) {
            EXPECT_EQ(shown.spelling, asked.Note);
            EXPECT_EQ(window->staff()->noteName().toStdString(), DisplayName(asked.Note));
        } else {
            // A fatal check returns from this helper alone: it keeps the next line from reading an
            // empty optional, while the test itself goes on.
            ASSERT_TRUE(shown.position.has_value());
            EXPECT_EQ(*shown.position, (Position{asked.StringNo, asked.Fret}));
        }
        if (type == NameNoteType || type == VisualizeType) {
            EXPECT_EQ(window->staff()->noteName(), ""); // the name would give it away
        }
        if (type == WriteNoteType) {
            EXPECT_EQ(staffSpelling(), ""); // the user writes it
        }
        EXPECT_EQ(window->prompt()->isVisible(), type == VisualizeType);
    }

    // The Flash cover fades in over the note in eleven ticks of Timer4.
    void expectFlashFade() {
        // The cover must still be fully transparent here, so no tick of Timer4 may be fired for
        // this question beforehand.
        DibImage& cover = *window->staff()->flashCover();
        EXPECT_EQ(cover.opacity(), 0);
        EXPECT_EQ(window->staff()->stackingOrder().last(),
                  static_cast<QWidget*>(window->staff()->noteLabel()));
        for (int tick = 1; tick <= 11; ++tick)
            fireTimer(4);
        EXPECT_EQ(cover.opacity(), 255);
        EXPECT_FALSE(window->timer(4).isActive());
    }
};

TEST_P(WholeDrillTest, TwentyQuestionsFromStartToSummary) {
    const DrillCase& c = GetParam();
    choose({.mode = 3, .type = c.type, .showInfo = true});

    // Queued before the click, because the briefing opens and closes within clickStart(); code
    // after the click would come too late to read or close it.
    infoScript->then([&] {
        EXPECT_EQ(info().infoLine(0)->text(), "Drill mode: 20 questions");
        EXPECT_EQ(info().infoLine(1)->text(), QStringLiteral("Drill type: ") + c.typeName);
        EXPECT_EQ(info().infoLine(2)->text(), "Description:");
        EXPECT_EQ(info().message()->text(), dialog->descriptionText()->text());
        EXPECT_FALSE(window->timer(1).isActive()); // the drill starts after it
        closeInfo();
    });
    clickStart();
    // Proves that the queued checks ran: had the dialog never opened, they would have been skipped
    // without a failure.
    ASSERT_EQ(infoScript->showings(), 1);
    EXPECT_TRUE(startPictureShows(":/art/chrome/stop.png"));
    EXPECT_FALSE(preferencesEnabled());
    expectLayout(c, c.fretboardInput);
    EXPECT_EQ(line(0), "remaining questions: 20");
    EXPECT_EQ(line(4), "time elapsed: 0:00");

    ShownQuestion previous;
    int correct = 0;
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i + 1);
        // Timer 1 brings up each question: the first after the briefing, later ones after the
        // pause that follows a verdict.
        fireTimer(1);
        // Read before expectFlashFade() covers the note, and kept for answer(), which works from
        // what was shown.
        const ShownQuestion shown = shownQuestion(c.type);
        expectShownIsAsked(c.type, shown);
        // Only a wrong answer settles what comes next; after a right one nothing is expected of
        // the new question.
        if (i > 0 && c.answers[i - 1] == 'w') {
            EXPECT_EQ(shown, previous) << "a wrongly answered question comes back";
        }
        if (c.type == FlashType)
            expectFlashFade();
        // One tick of timer 3 per question counts as one second: the first gives 0:01, and the
        // tenth (i = 9) gives 0:10, where the padding zero drops out.
        fireTimer(3);
        EXPECT_EQ(line(4),
                  "time elapsed: 0:" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1));

        const bool right = c.answers[i] == 'r';
        correct += right;
        const bool last = i == 19;
        if (last) {
            // Queued before the last answer, since answering it opens the summary. The tally
            // already includes this answer, so the Name note row must show 12 right and 8 wrong.
            infoScript->then([&] {
                EXPECT_EQ(info().infoLine(0)->text().toStdString(),
                          "correct answers: " + std::to_string(correct));
                EXPECT_EQ(info().infoLine(1)->text().toStdString(),
                          "wrong answers: " + std::to_string(20 - correct));
                EXPECT_EQ(info().infoLine(2)->text(), c.finalRate);
                EXPECT_EQ(info().message()->text(), "Drill over!");
                closeInfo();
            });
        }
        answer(c.type, shown, right);
        // The checks below hold only between questions: the last verdict clears the banner and
        // leaves timer 1 stopped.
        if (last)
            break;
        EXPECT_EQ(verdict(), right ? "Correct!" : "Try Again.");
        EXPECT_TRUE(bannerHas(right ? qRgb(255, 255, 255) : qRgb(255, 0, 0)));
        // With i counted from 0, the first verdict leaves 19 questions, and right plus wrong make
        // 1.
        EXPECT_EQ(line(0), "remaining questions: " + std::to_string(19 - i));
        EXPECT_EQ(line(1), "correct answers: " + std::to_string(correct));
        EXPECT_EQ(line(2), "wrong answers: " + std::to_string(i + 1 - correct));
        if (i == 7) {
            EXPECT_EQ(line(3), c.rateAfterEight);
        }
        EXPECT_TRUE(window->timer(1).isActive()); // the pause before the next question
        previous = shown;
    }

    // The twentieth verdict ended the drill, wrong as it was.
    EXPECT_EQ(infoScript->showings(), 2);
    EXPECT_EQ(line(0), "remaining questions: 0");
    EXPECT_EQ(line(3), c.finalRate);
    EXPECT_FALSE(bannerHas(qRgb(255, 0, 0))); // the banner is cleared
    EXPECT_TRUE(startPictureShows(":/art/chrome/start.png"));
    EXPECT_TRUE(preferencesEnabled());
    EXPECT_FALSE(window->timer(1).isActive() || window->timer(3).isActive());
    EXPECT_FALSE(window->fretboard()->markerVisible());
    EXPECT_FALSE(window->prompt()->isVisible());
    expectLayout(c, true); // the layout stays, with the fretboard's input back
}

INSTANTIATE_TEST_SUITE_P(EveryDrillType, WholeDrillTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) {
                             std::string name = info.param.typeName;
                             // GoogleTest allows no spaces in test names, so "Show note" becomes
                             // "Shownote".
                             std::erase(name, ' ');
                             return name;
                         });

} // namespace
