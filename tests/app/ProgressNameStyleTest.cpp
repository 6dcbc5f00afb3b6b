// The weakest positions of the progress window name their notes in the
// style the user chose, and follow a change of style while open.
#include "ProgressLoad.h"
#include "app/HistoryRecorder.h"
#include "app/MainWindow.h"
#include "app/ProgressController.h"
#include "model/SpellingTable.h"
#include "views/ProgressWindow.h"

#include <QComboBox>
#include <QListWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// Checks the note names in the progress window's list of weakest positions. start() builds a fresh
// recorder, window and controller around a single miss, and weakestLine() opens the progress
// window, picks the skill that miss counts for and returns the first line of the list. A style can
// be set before the window opens or while it is open, and both ways are tested. Because start()
// replaces the controller, a style has to be set after it, not before.
class ProgressNameStyleTest : public ::testing::Test {
protected:
    // A history of its own with one miss at a position, which is then the
    // weakest of its skill.
    void start(Position position) {
        // Taken down in the reverse of the order they are built in below: the controller was given
        // both the window and the recorder, so the recorder goes last.
        controller = nullptr;
        window.reset();
        recorder.reset();
        // A new file for each call (history1.sqlite, then history2.sqlite), or the misses of
        // earlier cases would compete for the first line.
        const QString file = QStringLiteral("history%1.sqlite").arg(++histories);
        recorder = std::make_unique<HistoryRecorder>(
            QDir(folder.path()).filePath(file).toStdString(), [this] { return clock; });
        window = std::make_unique<MainWindow>(SettingsStore(folder.path()));
        controller = new ProgressController(*window, *window->fretboard(), *recorder, spellings);
        recorder->drillBegun(DrillType::ShowNote, 3, false);
        recorder->judged({DrillType::ShowNote,
                          3,
                          {Spelling::parse("a1"), position},
                          Answer::at(position),
                          false,
                          1000,
                          false});
    }
    QString weakestLine() {
        ProgressWindow& progress = openLoaded(*controller);
        chooseSkill(*controller, Skill::StaffToPosition);
        // An empty list gives an empty string, so a test fails on its comparison rather than on a
        // null item.
        return progress.weakestList()->count() ? progress.weakestList()->item(0)->text()
                                               : QString();
    }

    QTemporaryDir folder;
    int histories = 0;
    std::int64_t clock = QDateTime::currentMSecsSinceEpoch() - 3600 * 1000;
    std::unique_ptr<HistoryRecorder> recorder;
    std::unique_ptr<MainWindow> window;
    SpellingTable spellings; // the window's, as MainWindow hands it over
    ProgressController* controller = nullptr;
};

TEST_F(ProgressNameStyleTest, WeakestPositionsNameTheirNotesInTheStyle) {
    // Fret 7 on the low E string is B, which German calls H. One fret lower, German writes B for
    // B♭, so the pair reads A♯/B.
    const struct {
        Position position;
        NoteNameStyle style;
        const char* start;
    } cases[] = {
        {{6, 7}, NoteNameStyle::English, "String 6, fret 7 (B): "},
        {{6, 7}, NoteNameStyle::German, "String 6, fret 7 (H): "},
        {{6, 7}, NoteNameStyle::Solfege, "String 6, fret 7 (Si): "},
        {{6, 6}, NoteNameStyle::English, "String 6, fret 6 (A♯/B♭): "},
        {{6, 6}, NoteNameStyle::German, "String 6, fret 6 (A♯/B): "},
        {{3, 0}, NoteNameStyle::Solfege, "String 3, fret 0 (Sol): "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        start(c.position);
        controller->setNameStyle(c.style);
        const QString line = weakestLine();
        EXPECT_TRUE(line.startsWith(QString::fromUtf8(c.start))) << line.toStdString();
    }
}

TEST_F(ProgressNameStyleTest, AnOpenWindowFollowsAChangeOfStyle) {
    start({6, 7});
    // Kept for the last check, which compares both lines from "):" on and so leaves out the name.
    const QString english = weakestLine();
    EXPECT_TRUE(english.contains("(B)")) << english.toStdString();
    controller->setNameStyle(NoteNameStyle::German);
    EXPECT_EQ(controller->nameStyle(), NoteNameStyle::German);
    // Read without waiting for a load: the open list must already carry the new name when
    // setNameStyle() returns.
    const QString german = controller->window()->weakestList()->item(0)->text();
    EXPECT_TRUE(german.contains("(H)")) << german.toStdString();
    // Only the name changes: the figures stay as they were.
    EXPECT_EQ(german.mid(german.indexOf("):")), english.mid(english.indexOf("):")));
}

} // namespace
