// Answers from the keyboard in the main window: the staff's pending note,
// the fretboard's cursor, the explorer, and the keys left alone while a
// dialog or another control has them.
#include "NaturalNotes.h"
#include "WindowFixture.h"
#include "app/CursorKeyController.h"
#include "app/NoteKeyController.h"
#include "app/PreferencesController.h"
#include "app/TitleBar.h"
#include "model/NoteSpelling.h"
#include "model/SpellingTable.h"
#include "settings/PreferencesDialog.h"
#include "views/FretboardView.h"
#include "views/NotesCircle.h"
#include "views/PictureButton.h"
#include "views/StaffView.h"

#include <QAccessible>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>

#include <algorithm>

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

class AnswerKeysWindowTest : public WindowFixture {
protected:
    void SetUp() override {
        openWindow();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void choose(DrillType type, bool leftHanded = false) {
        Settings next = window->settings();
        next.setOption(Settings::ShowInfo, false);
        next.setOption(Settings::LeftHanded, leftHanded);
        next.drillType = static_cast<int>(type);
        window->applySettings(next);
    }
    void startDrill() {
        engine().toggleStartStop();
        fire(drill().questionTimer());
        ASSERT_EQ(engine().phase(), DrillEngine::Phase::Asking);
    }
    void press(Qt::Key key, int times = 1) {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(window.get(), key);
    }
    void pressText(char c) { QTest::keyClicks(window.get(), QString(QLatin1Char(c))); }

    SpellingTable table;
};

// A name typed for the circle shows in the circle, and to accessibility
// tools, until it is given as the answer.
TEST_F(AnswerKeysWindowTest, ANameTypedShowsWhereTheAnswerGoes) {
    choose(DrillType::NameNote);
    startDrill();
    const NoteKeyController& keys = *window->findChild<NoteKeyController*>();
    pressText('c');
    pressText('#');
    EXPECT_EQ(keys.pendingText(), QStringLiteral("C\u266F"));
    const QLabel* shown = keys.pendingLabel();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->text(), QStringLiteral("C\u266F"));
    EXPECT_TRUE(window->notesCircle()->rect().contains(shown->geometry()));
    EXPECT_EQ(shown->parentWidget(), window->notesCircle());
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(const_cast<QLabel*>(shown));
    ASSERT_NE(accessible, nullptr);
    EXPECT_TRUE(accessible->text(QAccessible::Name).contains(QStringLiteral("C\u266F")));
    press(Qt::Key_Return);
    EXPECT_EQ(engine().progress().judged, 1);
    EXPECT_TRUE(keys.pendingText().isEmpty());
    EXPECT_FALSE(shown->isVisible());
}

// The note asked is written by keys alone: the first arrow shows the
// middle line, each further one a step, b/# or Left/Right the sign.
TEST_F(AnswerKeysWindowTest, AWriteNoteQuestionIsAnsweredByKeys) {
    choose(DrillType::WriteNote);
    for (const bool signKeys : {false, true}) {
        SCOPED_TRACE(signKeys ? "b and #" : "Left and Right");
        startDrill();
        const SpellingList spellings = table.spellingsAt(engine().question().position);
        const auto writable =
            std::find_if(spellings.begin(), spellings.end(),
                         [](const Spelling& s) { return std::abs(s.accidental) <= 1; });
        ASSERT_NE(writable, spellings.end());
        const std::string text = writable->text();
        const std::string target = upperCased(text.substr(0, 2)) + text.substr(2);
        const auto natural =
            std::find(NaturalNotes.begin(), NaturalNotes.end(), target.substr(0, 2));
        const int steps = int(natural - NaturalNotes.begin()) - 11; // from "B2"
        EXPECT_EQ(window->staff()->note(), "") << "nothing pending before a key";
        press(Qt::Key_Up);
        EXPECT_EQ(window->staff()->note(), "B2");
        press(steps > 0 ? Qt::Key_Up : Qt::Key_Down, std::abs(steps));
        if (target.size() == 3) {
            const bool sharp = target[2] == 's';
            if (signKeys)
                pressText(sharp ? '#' : 'b');
            else
                press(sharp ? Qt::Key_Right : Qt::Key_Left);
        }
        EXPECT_EQ(window->staff()->note(), target);
        EXPECT_EQ(engine().progress().judged, 0);
        press(Qt::Key_Return);
        EXPECT_EQ(engine().progress().judged, 1);
        EXPECT_EQ(engine().progress().correct, 1) << target;
        engine().toggleStartStop();
    }
}

// A pending note belongs to its question: the next one starts afresh.
TEST_F(AnswerKeysWindowTest, TheNextQuestionStartsANewPendingNote) {
    choose(DrillType::WriteNote);
    startDrill();
    press(Qt::Key_Up, 3);
    press(Qt::Key_Return);
    ASSERT_EQ(engine().progress().judged, 1);
    fire(drill().questionTimer());
    ASSERT_EQ(engine().phase(), DrillEngine::Phase::Asking);
    EXPECT_EQ(window->staff()->note(), "");
    press(Qt::Key_Return); // nothing pending: nothing written
    EXPECT_EQ(engine().progress().judged, 1);
    press(Qt::Key_Down);
    EXPECT_EQ(window->staff()->note(), "B2");
}

// The cursor walks to the marked position, as the board is seen, and
// Enter answers there; the pointer moving over the board takes it away.
TEST_F(AnswerKeysWindowTest, AFretboardQuestionIsAnsweredByTheCursor) {
    for (const bool left : {false, true}) {
        SCOPED_TRACE(left ? "left-handed" : "right-handed");
        choose(DrillType::ShowNote, left);
        startDrill();
        const Position asked = engine().question().position;
        FretboardView* board = window->fretboard();
        press(Qt::Key(Qt::Key_0 + asked.string));
        press(left ? Qt::Key_Right : Qt::Key_Left, Instrument::MaxFrets + 1); // to the nut
        EXPECT_EQ(board->keyCursor(), (Position{asked.string, 0}));
        press(left ? Qt::Key_Left : Qt::Key_Right, asked.fret);
        EXPECT_EQ(board->keyCursor(), asked);
        press(Qt::Key_Enter);
        EXPECT_EQ(engine().progress().judged, 1);
        EXPECT_EQ(engine().progress().correct, 1);
        EXPECT_EQ(board->keyCursor(), asked) << "it stays for the next question";

        const QPoint somewhere(left ? 420 : 400, 250); // a new place each time
        QMouseEvent move(QEvent::MouseMove, somewhere, board->mapToGlobal(somewhere), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(board, &move);
        EXPECT_EQ(board->keyCursor(), std::nullopt);
        press(Qt::Key_Up);
        EXPECT_TRUE(board->keyCursor().has_value()) << "back at the next key";
        engine().toggleStartStop();
        EXPECT_EQ(board->keyCursor(), std::nullopt) << "gone with the drill";
    }
}

// Outside a drill the cursor previews its note on the staff and Enter
// plays it as a click does.
TEST_F(AnswerKeysWindowTest, TheExplorerPreviewsAndPlaysTheCursorsNote) {
    choose(DrillType::ShowNote);
    QSignalSpy entered(&window->cursorKeys(), &CursorKeyController::positionEntered);
    press(Qt::Key_6); // from the open first string
    press(Qt::Key_Right, 3);
    const Position shown{6, 3};
    EXPECT_EQ(window->fretboard()->keyCursor(), shown);
    EXPECT_EQ(window->staff()->note(), table.spellingsAt(shown).front().text());
    press(Qt::Key_Return);
    ASSERT_EQ(entered.size(), 1);
    EXPECT_EQ(entered[0][0].value<Position>(), shown);
    EXPECT_FALSE(engine().running());
}

// Keys are not taken from a dialog in front or from a control that has
// the focus; nor by a board that takes no answers.
TEST_F(AnswerKeysWindowTest, KeysStayWithADialogOrAFocusedControl) {
    choose(DrillType::ShowNote);
    FretboardView* board = window->fretboard();
    window->preferences().openDialog();
    ASSERT_TRUE(window->preferences().dialog().isVisible());
    QTest::keyClick(window.get(), Qt::Key_3);
    EXPECT_EQ(board->keyCursor(), std::nullopt);
    window->preferences().dialog().reject();

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    PictureButton* close = window->titleBar()->closeButton();
    close->setFocusPolicy(Qt::StrongFocus);
    close->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), close);
    QTest::keyClick(window.get(), Qt::Key_3);
    EXPECT_EQ(board->keyCursor(), std::nullopt);
    close->clearFocus();
    QTest::keyClick(window.get(), Qt::Key_3);
    EXPECT_EQ(board->keyCursor(), (Position{3, 0}));

    choose(DrillType::NameNote); // the board takes no answers
    QTest::keyClick(window.get(), Qt::Key_2);
    EXPECT_EQ(board->keyCursor(), std::nullopt);
}

// The view that takes a drill type's answers names its keys in its tip.
TEST_F(AnswerKeysWindowTest, TheAnsweringViewsTipNamesItsKeys) {
    for (int type = 0; type < DrillTypeCount; ++type) {
        SCOPED_TRACE(type);
        choose(static_cast<DrillType>(type));
        const AnswerKind kind = answerKindOf(static_cast<DrillType>(type));
        EXPECT_EQ(window->fretboard()->toolTip().contains(QStringLiteral("arrow keys")),
                  kind == AnswerKind::Fretboard);
        EXPECT_EQ(window->staff()->toolTip().contains(QStringLiteral("Enter writes")),
                  kind == AnswerKind::Staff);
        EXPECT_EQ(window->notesCircle()->toolTip().contains(QStringLiteral("note name")),
                  kind == AnswerKind::Circle);
    }
}

// The string keys reach as far as the instrument's strings: 7 and 8 do
// nothing on a six-string guitar, and the tips name the count. A new
// instrument stops the drill that runs.
TEST_F(AnswerKeysWindowTest, StringKeysFollowTheInstrument) {
    choose(DrillType::ShowNote);
    FretboardView* board = window->fretboard();
    press(Qt::Key_3);
    ASSERT_EQ(board->keyCursor(), (Position{3, 0}));
    press(Qt::Key_7);
    press(Qt::Key_8);
    EXPECT_EQ(board->keyCursor(), (Position{3, 0}));
    EXPECT_TRUE(board->toolTip().contains(QStringLiteral("1 to 6 jump")));

    startDrill();
    Settings next = window->settings();
    next.instrument.preset = "guitar8";
    window->applySettings(next);
    EXPECT_FALSE(engine().running());
    EXPECT_EQ(engine().instrument().strings(), 8);
    EXPECT_TRUE(board->toolTip().contains(QStringLiteral("1 to 8 jump")));
}

} // namespace
