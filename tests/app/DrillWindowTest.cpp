// The drill inside the main window: real widgets and QTimers (fired by
// hand), answers given with the pointer, the info dialog opened without
// blocking, and the shake cut short.
#include "WindowFixture.h"
#include "app/TitleBar.h"
#include "app/WindowShaker.h"
#include "views/AccessibleFactory.h"
#include "views/DrillInfoDialog.h"
#include "views/FretboardView.h"
#include "views/NotesCircle.h"
#include "views/PictureButton.h"
#include "views/PictureLayer.h"
#include "views/StaffView.h"
#include "views/StatisticsPanel.h"
#include "views/VerdictBanner.h"

#include "model/NoteSpelling.h"
#include "model/StaffGeometry.h"
#include "views/AccessibleNoteWords.h"

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>

#include <cstdlib>

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

class DrillWindowTest : public WindowFixture {
protected:
    void SetUp() override {
        Settings settings;
        settings.setOption(Settings::ShowInfo, false);
        settings.setOption(Settings::Shake, false);
        writeSettings(settings);
        openWindow();
    }
    void choose(DrillType type, bool shake = false, bool showInfo = false) {
        Settings settings = window->settings();
        settings.drillType = static_cast<int>(type);
        settings.setOption(Settings::Shake, shake);
        settings.setOption(Settings::ShowInfo, showInfo);
        window->applySettings(settings);
    }
    void clickStart() { QTest::mouseClick(window->startButton(), Qt::LeftButton, {}, {40, 17}); }
    void startDrill() {
        clickStart();
        fire(drill().questionTimer());
        ASSERT_EQ(engine().phase(), DrillEngine::Phase::Asking);
    }
    QString verdict() const { return window->statistics()->banner()->text(); }
    // The banner's pixels close to a verdict colour.
    int inked(const QColor& colour) const {
        const QImage picture =
            window->statistics()->banner()->bitmap().convertToFormat(QImage::Format_RGB32);
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor p = picture.pixelColor(x, y);
                count += std::abs(p.red() - colour.red()) < 40 &&
                         std::abs(p.green() - colour.green()) < 40 &&
                         std::abs(p.blue() - colour.blue()) < 40;
            }
        return count;
    }

    // A left click on the fretboard in the middle of a position.
    void pressPosition(Position position) {
        const FretRect r = window->fretboard()->fretboardGeometry().rect(position);
        QTest::mouseClick(window->fretboard(), Qt::LeftButton, {},
                          {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    }
    // Where the staff writes a spelling: the head's rows, left of the head
    // for a flat, right of it for a sharp.
    QPoint staffPlace(const std::string& spelling) const {
        const StaffGeometry& geometry = window->staff()->staffGeometry();
        const int top = geometry.headTop(upperCased(spelling.substr(0, 2)));
        int x = StaffGeometry::HeadLeft + StaffGeometry::HeadWidth / 2;
        if (spelling.size() > 2)
            x = spelling[2] == 'f' ? StaffGeometry::HeadLeft - 6
                                   : StaffGeometry::HeadLeft + StaffGeometry::HeadWidth + 6;
        return {x, top + 3};
    }
    QWidget* staffSurface() const { return window->staff()->staffPicture(); }
    // A pointer move over the staff without a button held.
    void hoverStaff(QPoint pos) {
        QMouseEvent move(QEvent::MouseMove, pos, staffSurface()->mapToGlobal(pos), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(staffSurface(), &move);
    }
};

TEST_F(DrillWindowTest, StartButtonStartsAndStopsADrillOnPreciseTimers) {
    clickStart();
    EXPECT_FALSE(window->titleBar()->preferencesButton()->isEnabled());
    EXPECT_TRUE(drill().questionTimer().isActive());
    EXPECT_TRUE(drill().clockTimer().isActive());
    // A coarse timer may run 5 % early or late: seconds on a drill's length.
    for (const QTimer* timer :
         {&drill().questionTimer(), &drill().lengthTimer(), &drill().clockTimer()})
        EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
    fire(drill().questionTimer());
    EXPECT_EQ(engine().phase(), DrillEngine::Phase::Asking);
    EXPECT_EQ(window->staff()->note(), engine().question().spelling->text());

    clickStart();
    EXPECT_EQ(engine().phase(), DrillEngine::Phase::Idle);
    EXPECT_TRUE(window->titleBar()->preferencesButton()->isEnabled());
    EXPECT_FALSE(drill().questionTimer().isActive() || drill().clockTimer().isActive());
}

// Each answer kind through its widget, right and then wrong.
TEST_F(DrillWindowTest, AnswersGivenWithThePointerAreJudged) {
    const DrillType types[] = {DrillType::ShowNote, DrillType::NameNote, DrillType::WriteNote};
    for (const DrillType type : types) {
        SCOPED_TRACE(static_cast<int>(type));
        choose(type);
        startDrill();
        for (const bool right : {true, false}) {
            const Question q = engine().question();
            switch (type) {
            case DrillType::ShowNote:
                pressPosition(right ? q.position
                                    : Position{q.position.string, q.position.fret + 1});
                break;
            case DrillType::NameNote: {
                const int pitch = q.spelling->pitchClass();
                QTest::mouseClick(window->notesCircle()->button(right ? pitch : (pitch + 1) % 12),
                                  Qt::LeftButton, {}, {12, 12});
                break;
            }
            default: {
                const std::string asked = q.spelling->text();
                const std::string written = right ? asked : asked.substr(0, 1) + "5";
                QTest::mouseClick(staffSurface(), Qt::LeftButton, {}, staffPlace(written));
                break;
            }
            }
            EXPECT_EQ(verdict(), right ? "Correct!" : "Try Again.");
            // A right answer in white, a miss in red, and nothing of the other.
            EXPECT_GT(inked(right ? Qt::white : Qt::red), 20);
            EXPECT_EQ(inked(right ? Qt::red : Qt::white), 0);
            fire(drill().questionTimer());
        }
        clickStart();
    }
}

// The pointer rests on the staff while the next question comes (here the
// missed one, asked again): a click where it rests writes that note.
TEST_F(DrillWindowTest, WriteNoteJudgesTheNoteUnderTheClick) {
    choose(DrillType::WriteNote);
    startDrill();
    const Question q = engine().question();
    const QPoint place = staffPlace(q.spelling->text());
    QTest::mouseMove(staffSurface(), place);
    QTest::mouseClick(staffSurface(), Qt::LeftButton, {}, {5, 5}); // off the notes: wrong
    ASSERT_EQ(verdict(), "Try Again.");
    QTest::mouseMove(staffSurface(), place);
    fire(drill().questionTimer());
    ASSERT_EQ(engine().question(), q);
    QTest::mouseClick(staffSurface(), Qt::LeftButton, {}, place); // no move in between
    EXPECT_EQ(verdict(), "Correct!");
}

// Outside a drill the staff is an explorer, from the start: the note under
// the pointer is written, with a flat left of the head and a sharp right of
// it, and a click judges nothing. A drill that is not Write note leaves its
// question alone, and the stop gives the explorer back.
TEST_F(DrillWindowTest, OutsideADrillThePointerWritesTheNoteUnderItOnTheStaff) {
    StaffView& staff = *window->staff();
    const int head = StaffGeometry::HeadLeft;
    const int afterHead = head + StaffGeometry::HeadWidth + 1;
    const struct {
        QPoint at;
        const char* written; // empty: nothing, the head hidden
        const char* name;
    } cases[] = {
        {{head + 5, 14}, "E5", "E"},         {{head + 5, 100}, "E3", "E"},
        {{head - 1, 134}, "F2f", "F\u266D"}, {{afterHead, 187}, "E1s", "E\u266F"},
        {{head + 5, 188}, "", ""},           {{head + 5, 13}, "", ""},
    };
    const auto explore = [&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.written);
            hoverStaff(c.at);
            EXPECT_EQ(staff.note(), c.written);
            EXPECT_EQ(staff.noteHead()->isHidden(), !*c.written);
            if (*c.name) {
                EXPECT_EQ(staff.noteName(), QString::fromUtf8(c.name));
            }
        }
    };
    explore();
    QTest::mouseClick(staffSurface(), Qt::LeftButton, {}, {head + 5, 100});
    EXPECT_EQ(engine().phase(), DrillEngine::Phase::Idle);
    EXPECT_EQ(verdict(), "");

    choose(DrillType::ShowNote);
    startDrill();
    const std::string asked = engine().question().spelling->text();
    hoverStaff({head + 5, 100});
    EXPECT_EQ(staff.note(), asked);
    clickStart();
    explore();
}

// A screen reader reads the question with its octave where the staff asks
// it, but never the answer where the marked position asks for its note.
TEST_F(DrillWindowTest, AScreenReaderReadsTheQuestionButNotTheAnswer) {
    // Before the window, as at start-up: Qt keeps the first interface it makes.
    static const bool installed = [] {
        installAccessibleFactory();
        return true;
    }();
    (void)installed;
    window.reset();
    openWindow();
    const auto description = [](QObject* object) {
        return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Description);
    };
    const auto positionDescription = [this](Position position) {
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(window->fretboard());
        const QString name =
            QStringLiteral("String %1, fret %2").arg(position.string).arg(position.fret);
        for (int i = 0; i < board->childCount(); ++i)
            if (board->child(i)->text(QAccessible::Name) == name)
                return board->child(i)->text(QAccessible::Description);
        ADD_FAILURE() << name.toStdString();
        return QString();
    };
    EXPECT_EQ(positionDescription({5, 0}), QStringLiteral("A3 on the treble clef"));

    choose(DrillType::ShowNote);
    startDrill();
    const std::string shown = engine().question().spelling->text();
    EXPECT_TRUE(description(window->staff())
                    .startsWith(QStringLiteral("Treble clef, written an octave above its sound. "
                                               "Shows %1 ")
                                    .arg(spokenWrittenOctave(shown))))
        << description(window->staff()).toStdString();
    clickStart();

    for (const DrillType type : {DrillType::NameNote, DrillType::WriteNote}) {
        SCOPED_TRACE(static_cast<int>(type));
        choose(type);
        startDrill();
        const Question q = engine().question();
        EXPECT_TRUE(positionDescription(q.position).isEmpty());
        EXPECT_FALSE(description(window->staff()).contains(spokenWrittenNote(q.spelling->text())));
        clickStart();
        EXPECT_FALSE(positionDescription(q.position).isEmpty());
    }
}

TEST_F(DrillWindowTest, PressesInThePauseLeaveTheMarkerOnTheJudgedPosition) {
    choose(DrillType::ShowNote);
    startDrill();
    const Position asked = engine().question().position;
    pressPosition(asked);
    ASSERT_EQ(window->fretboard()->marker(), asked);
    pressPosition({asked.string == 1 ? 2 : 1, 3});
    EXPECT_EQ(window->fretboard()->marker(), asked);
    EXPECT_EQ(verdict(), "Correct!");
}

// The info dialog is modal to the user but the program does not wait in it:
// the engine goes on when it has closed.
TEST_F(DrillWindowTest, BriefingAndSummaryOpenWithoutBlocking) {
    Settings settings = window->settings();
    settings.drillMode = 3; // 20 questions
    window->applySettings(settings);
    choose(DrillType::NameNote, false, true);
    DrillInfoDialog& dialog = drill().infoDialog();
    clickStart();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(engine().phase(), DrillEngine::Phase::Briefing);
    EXPECT_FALSE(drill().clockTimer().isActive());
    dialog.accept();
    fire(drill().questionTimer());
    ASSERT_EQ(engine().phase(), DrillEngine::Phase::Asking);

    for (int i = 0; i < 20; ++i) {
        drill().answer(
            Answer::pitchClass(
                SpellingTable().spellingsAt(engine().question().position).front().pitchClass()),
            InputMethod::Mouse);
        if (i < 19)
            fire(drill().questionTimer());
    }
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(engine().phase(), DrillEngine::Phase::Over);
    dialog.accept();
    EXPECT_EQ(engine().phase(), DrillEngine::Phase::Idle);
}

// Stop pressed during the shake after "Try Again.": the window stands where
// it was, nothing of the drill runs on, and one press starts the next one.
TEST_F(DrillWindowTest, StopDuringTheShakeLeavesNothingRunning) {
    choose(DrillType::ShowNote, true);
    startDrill();
    const QPoint home = window->pos();
    const Position asked = engine().question().position;
    pressPosition({asked.string, asked.fret + 1});
    ASSERT_TRUE(drill().shaker().isShaking());
    clickStart();
    EXPECT_FALSE(drill().shaker().isShaking());
    EXPECT_EQ(window->pos(), home);
    EXPECT_EQ(engine().phase(), DrillEngine::Phase::Idle);
    EXPECT_FALSE(drill().questionTimer().isActive() || drill().clockTimer().isActive());
    startDrill();
}

} // namespace
