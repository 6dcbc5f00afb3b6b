// The settings file as the program uses it: restored when the preferences
// dialog is made, written by Ok, Cancel and closing.
#include "PreferencesTestSupport.h"
#include "SpinEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace kelvaro;
using namespace kelvaro::test;

namespace {

// Drives a real PreferencesDialog against a FakeHost and a scratch folder, then checks both sides:
// what reached host.limits and host.calls, and which lines the file holds. Making the dialog is
// what loads the file, so a test that needs one writes it before create(). googletest builds a new
// fixture for each test, but a loop over cases inside one test has to reset host itself.
class SettingsFileTest : public ::testing::Test {
protected:
    // The callback keeps a pointer to this fixture, so the dialog must be destroyed first; a local
    // unique_ptr in the test sees to that. The notice is set after the constructor has returned,
    // so notices holds messages from later steps, not from loading.
    std::unique_ptr<PreferencesDialog> create() {
        auto dialog = std::make_unique<PreferencesDialog>(host, SettingsStore(folder.path()));
        dialog->setSaveFailureNotice([this](const QString& text) { notices.append(text); });
        return dialog;
    }
    // A failed ASSERT_TRUE returns from the function it stands in, which must be void. It leaves
    // open() and not the test, which goes on with the failure recorded.
    static void open(PreferencesDialog& dialog) {
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }
    // Counted from 0: 0 skin, 1 string set, 2 range, 3 drill mode, 4 drill type, 5 low fret, 6
    // high fret, 7 to 13 options, 14 to 19 strings 1 to 6. -1 is on and 0 is off, so the last six
    // here spell 1256, the same as entry 1.
    static std::vector<std::string> customLines() {
        return {"fender", "1256", "8", "5", "3",  "6",  "21", "-1", "0",  "-1",
                "0",      "0",    "0", "0", "-1", "-1", "0",  "0",  "-1", "-1"};
    }

    FakeHost host;
    SettingsFolder folder;
    QStringList notices;
};

TEST_F(SettingsFileTest, FirstRunShowsTheFactoryChoicesAndWritesNothing) {
    auto dialog = create();
    EXPECT_TRUE(QDir(folder.path()).exists());
    EXPECT_FALSE(folder.fileExists());
    EXPECT_EQ(dialog->rangeList()->currentIndex(), 2);
    EXPECT_EQ(dialog->drillModeIndex(), 3);
    EXPECT_EQ(dialog->drillTypeIndex(), 1);
    EXPECT_EQ(dialog->lowFretEdit()->value(), 0);
    EXPECT_EQ(dialog->highFretEdit()->value(), 4);
    EXPECT_EQ(dialog->highFretEdit()->maximum(), 19);
    EXPECT_EQ(host.limits.StringSet, "123456");
    EXPECT_EQ(host.limits.LowFret, 0);
    EXPECT_EQ(host.limits.HighFret, 4);
    EXPECT_FALSE(host.limits.ForceString);
    EXPECT_FALSE(host.limits.LeftHanded);
    EXPECT_TRUE(dialog->shakeOnWrongAnswer() && dialog->showInfoBeforeDrill());
    EXPECT_FALSE(dialog->allowDoubleSharps() || dialog->allowDoubleFlats());
    EXPECT_TRUE(dialog->descriptionText()->text().startsWith("A note is shown in the staff view."));
    EXPECT_TRUE(host.calls.empty()); // no skin applied, no toggle run

    open(*dialog);
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    EXPECT_EQ(folder.lines(), factoryLines());
    // 9 bytes for classical, 6 for the string set, 5 for the five numbers, 5 for the options at 0
    // and 16 for the eight -1 entries make 41; 20 line ends of 2 bytes bring it to 81.
    EXPECT_EQ(folder.bytes().size(), 81u); // CR LF after every line, nothing more
}

TEST_F(SettingsFileTest, EveryStoredValueComesBackAndIsWrittenAgain) {
    folder.write(customLines());
    auto dialog = create();
    EXPECT_EQ(host.limits.SkinName, "fender");
    EXPECT_EQ(host.calls, (std::vector<std::string>{"applySkin fender"}));
    EXPECT_EQ(dialog->rangeList()->currentIndex(), 8);
    EXPECT_EQ(dialog->drillModeIndex(), 5);
    EXPECT_EQ(dialog->drillTypeIndex(), 3);
    EXPECT_EQ(host.limits.LowFret, 6);
    EXPECT_EQ(host.limits.HighFret, 21);
    EXPECT_TRUE(dialog->lowFretEdit()->isEnabled());
    EXPECT_TRUE(host.limits.ForceString);
    EXPECT_TRUE(dialog->allowDoubleSharps());
    EXPECT_FALSE(dialog->shakeOnWrongAnswer() || dialog->showInfoBeforeDrill());
    EXPECT_EQ(host.limits.StringSet, "1256");
    EXPECT_EQ(folder.lines(), customLines()); // rewritten by the start-up Ok step
}

TEST_F(SettingsFileTest, HandEditedFilesLoadAndAreRewrittenInTheProgramsForm) {
    auto lines = factoryLines();
    lines[7] = "True";   // Force string
    lines[9] = "TRUE";   // double sharps
    lines[12] = "false"; // shake
    lines[14] = "False"; // string 1
    auto expected = factoryLines();
    expected[1] = "23456";
    expected[7] = "-1";
    expected[9] = "-1";
    expected[12] = "0";
    expected[14] = "0";
    auto longer = lines;
    longer.insert(longer.end(), {"extra", "lines", "are", "ignored"});
    const struct {
        const char* name;
        std::vector<std::string> lines;
        const char* end;
    } cases[] = {
        {"crlf", lines, "\r\n"},
        {"lf", lines, "\n"},
        {"cr", lines, "\r"},
        {"more than twenty lines", longer, "\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write(c.lines, c.end);
        // Limits and calls of the case before would otherwise still be there. Its dialog was
        // destroyed at the end of its turn, so no dialog is using the host now.
        host = FakeHost{};
        auto dialog = create();
        EXPECT_TRUE(host.limits.ForceString);
        EXPECT_FALSE(dialog->shakeOnWrongAnswer());
        EXPECT_EQ(host.limits.StringSet, "23456");
        // No button is pressed: create() alone has rewritten the file. lines() splits at CR LF, so
        // a file left with bare LF or CR would give no lines and fail here.
        EXPECT_EQ(folder.lines(), expected);
    }
}

TEST_F(SettingsFileTest, DamagedFilesApplyWhatIsValidAndStayConsistent) {
    auto badMiddle = customLines();
    badMiddle[9] = "perhaps"; // line 10
    // The high fret is limited by the skin that is finally used: banjo falls back to classical,
    // whose last fret is 19, so 25 becomes 19. The low fret of 30 ends at 0, and with all six
    // strings off the set returns to 123456.
    auto outOfRange = customLines();
    outOfRange[0] = "banjo";
    outOfRange[4] = "7";  // drill type
    outOfRange[5] = "30"; // low fret beyond any skin
    outOfRange[6] = "25";
    for (int i = 14; i < 20; ++i)
        outOfRange[i] = "0";
    auto ten = customLines();
    ten.resize(10);
    const struct {
        const char* name;
        std::vector<std::string> lines;
        void (*expect)(const PreferencesDialog&, const FakeHost&);
    } cases[] = {
        {"a bad line in the middle", badMiddle,
         [](const PreferencesDialog& d, const FakeHost& h) {
             EXPECT_FALSE(d.allowDoubleSharps());   // line 10 not taken
             EXPECT_EQ(h.limits.StringSet, "1256"); // the lines after it were
             EXPECT_EQ(h.limits.HighFret, 21);
         }},
        {"values out of range", outOfRange,
         [](const PreferencesDialog& d, const FakeHost& h) {
             EXPECT_EQ(h.limits.SkinName, "classical");
             EXPECT_EQ(d.drillTypeIndex(), 1);
             EXPECT_EQ(h.limits.LowFret, 0);
             EXPECT_EQ(h.limits.HighFret, 19);
             EXPECT_EQ(h.limits.StringSet, "123456");
         }},
        {"ten lines", ten,
         [](const PreferencesDialog& d, const FakeHost& h) {
             EXPECT_EQ(h.limits.SkinName, "fender");
             EXPECT_TRUE(d.allowDoubleSharps());  // line 10
             EXPECT_TRUE(d.shakeOnWrongAnswer()); // line 13 missing: factory choice
             EXPECT_EQ(h.limits.StringSet, "123456");
         }},
        {"empty file",
         {},
         [](const PreferencesDialog& d, const FakeHost& h) {
             EXPECT_EQ(h.limits.SkinName, "classical");
             EXPECT_EQ(d.rangeList()->currentIndex(), 2);
             EXPECT_EQ(h.limits.HighFret, 4);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // For the last case this makes a file of zero bytes, which is not the same as no file: it
        // is filled with twenty lines at once, where a first run writes nothing.
        folder.write(c.lines);
        host = FakeHost{};
        auto dialog = create();
        c.expect(*dialog, host);
        const UserLimits& l = host.limits;
        EXPECT_EQ(host.calls.back(), "applySkin " + l.SkinName);
        EXPECT_LE(l.LowFret, l.HighFret);
        EXPECT_LE(l.HighFret, LastFretOf(l.SkinName));
        EXPECT_FALSE(l.StringSet.empty());
        EXPECT_EQ(folder.lines().size(), 20u); // repaired at once
        EXPECT_TRUE(notices.isEmpty());
    }
}

TEST_F(SettingsFileTest, ALeftHandedWhiteStaffFileRunsEachToggleOnceBeforeTheSkin) {
    auto lines = factoryLines();
    lines[8] = "-1";
    lines[11] = "-1";
    folder.write(lines);
    auto dialog = create();
    EXPECT_TRUE(host.limits.LeftHanded);
    EXPECT_TRUE(host.pictureFlipped && host.rectsMirrored && host.startAtRight &&
                host.staffInverted);
    // The skin comes after the toggle, so its fresh picture is mirrored by
    // the window's first showing and its rectangles by the skin itself.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"flip", "applySkin classical"}));

    // Clearing the box and Ok stores a right-handed fretboard.
    open(*dialog);
    dialog->optionBox(SettingsRecord::LeftHandedOption)->setChecked(false);
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    EXPECT_EQ(folder.lines()[8], "0");
    EXPECT_FALSE(host.limits.LeftHanded || host.startAtRight);
}

TEST_F(SettingsFileTest, CancelUndoesTheTogglesAndTheListsAndKeepsTheShownSkin) {
    folder.write(factoryLines());
    auto dialog = create();
    // The skin button switched to the electric guitar since the last save.
    host.applySkin("fender");
    // The skin was changed on the host directly, so the dialog is told the new last fret. Choosing
    // range index 0 below then gives a high fret of 22 in place of the factory 4.
    dialog->onSkinSwitched(22);
    open(*dialog);
    dialog->optionBox(SettingsRecord::WhiteStaffOption)->setChecked(true);
    dialog->optionBox(SettingsRecord::LeftHandedOption)->setChecked(true);
    dialog->drillTypeList()->setCurrentIndex(0);
    // Qt emits activated for a choice by the user, not for setCurrentIndex, so the signal is sent
    // by hand to run the dialog's handler.
    Q_EMIT dialog->drillTypeList()->activated(0);
    dialog->rangeList()->setCurrentIndex(0);
    Q_EMIT dialog->rangeList()->activated(0);
    dialog->stringItem(3)->setChecked(false);
    EXPECT_EQ(host.limits.HighFret, 22);
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);

    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(host.staffInverted);
    EXPECT_FALSE(host.limits.LeftHanded || host.pictureFlipped || host.rectsMirrored ||
                 host.startAtRight);
    EXPECT_EQ(dialog->drillTypeIndex(), 1);
    EXPECT_EQ(host.arrangement, DrillTypeArrangement::forDrillType(1));
    EXPECT_EQ(host.limits.HighFret, 4);
    EXPECT_EQ(host.limits.StringSet, "123456");
    EXPECT_EQ(host.limits.SkinName, "fender"); // the skin on screen
    // Cancel saves too. The skin is the one change from the factory lines, because it follows the
    // host and not the last save.
    auto expected = factoryLines();
    expected[0] = "fender";
    EXPECT_EQ(folder.lines(), expected);
}

TEST_F(SettingsFileTest, CancelOnTheFirstRunKeepsTheChangesButTheLists) {
    // With no file there are no saved choices to return to. Drill mode and double flats stay as
    // changed, while range and drill type go back to the factory 2 and 1.
    auto dialog = create();
    open(*dialog);
    dialog->drillModeList()->setCurrentIndex(0);
    dialog->rangeList()->setCurrentIndex(8);
    Q_EMIT dialog->rangeList()->activated(8);
    dialog->highFretEdit()->setValue(9);
    dialog->lowFretEdit()->setValue(12); // above the high fret
    dialog->drillTypeList()->setCurrentIndex(4);
    Q_EMIT dialog->drillTypeList()->activated(4);
    for (int i = 1; i <= 6; ++i)
        dialog->stringItem(i)->setChecked(false);
    dialog->optionBox(SettingsRecord::DoubleFlatsOption)->setChecked(true);
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);

    EXPECT_EQ(dialog->drillModeIndex(), 0);
    EXPECT_TRUE(dialog->allowDoubleFlats());
    EXPECT_EQ(dialog->rangeList()->currentIndex(), 2);
    EXPECT_EQ(dialog->drillTypeIndex(), 1);
    EXPECT_EQ(host.arrangement, DrillTypeArrangement::forDrillType(1));
    EXPECT_EQ(host.limits.StringSet, "123456"); // no string at all is not kept
    const auto lines = folder.lines();
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[2], "2");
    EXPECT_EQ(lines[3], "0");
    EXPECT_EQ(lines[4], "1");
    EXPECT_EQ(lines[10], "-1");
    EXPECT_EQ(lines[14], "-1");
}

TEST_F(SettingsFileTest, AFailedSaveIsToldOnceAndTrapsNobody) {
    // A folder at the file's path makes the saves in this test fail. The notice count adds up over
    // the test, 1 after Ok, 2 after Cancel and 3 after close, and the dialog has to go away each
    // time in spite of the failure.
    folder.blockTheFile();
    auto dialog = create();
    EXPECT_TRUE(notices.isEmpty());
    open(*dialog);
    dialog->optionBox(SettingsRecord::ForceStringOption)->setChecked(true);
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(host.limits.ForceString); // in effect for this session
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].contains("could not be saved"));

    open(*dialog);
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton); // two saves, one message
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(notices.size(), 2);
    open(*dialog);
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(notices.size(), 3);
}

TEST_F(SettingsFileTest, ASaveReplacesTheFileWhole) {
    // One line of 5000 characters is no valid skin name, so create() loads the factory choices and
    // writes their 81 bytes. If the old content were overwritten without being cut off, a tail of
    // x would remain and the comparison of all bytes would catch it.
    folder.writeBytes(std::string(5000, 'x'));
    auto dialog = create();
    EXPECT_EQ(folder.bytes(), [] {
        std::string text;
        for (const auto& line : factoryLines())
            text += line + "\r\n";
        return text;
    }());
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"settings.ini"});
}

} // namespace
