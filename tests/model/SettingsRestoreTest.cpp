/*
 * Checks how the lines of a settings file are laid over the settings already shown, and how the
 * outcome is forced into a playable state. Most tests format a Settings value into lines, damage
 * or shorten them, and apply them to a current value. Each line stands alone: one that cannot be
 * read is reported by its number and leaves the current value, while the lines after it still
 * count. Then the frets are made to agree with the chosen range, the skin, the instrument and its
 * capo, and at least one string is kept enabled. The last tests reach those rules directly through
 * switchSkin and makeConsistent.
 */
#include "model/SettingsRestore.h"
#include "model/SettingsText.h"
#include "model/Skin.h"

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// Going through the real writer keeps the tests in step with the file's line order. Index i here
// is line i + 1 in rejectedLines.
std::vector<std::string> linesOf(const Settings& settings) {
    return SettingsText::splitLines(SettingsText::format(settings));
}

// Range index 8 is the custom range, the one that lets the stored frets count; under a preset 6
// and 21 would be overwritten. The high fret 21 fits the fender skin's 22 but not the classical
// skin's 19, so it shows which skin set the bound.
Settings customSettings() {
    Settings settings;
    settings.skin = "fender";
    settings.rangeIndex = 8;
    settings.drillMode = 1;
    settings.drillType = 3;
    settings.lowFret = 6;
    settings.highFret = 21;
    settings.options = {true, true, true, false, true, false, true};
    // The last two must equal those of a default Settings, because AGoodFileIsTakenWhole restores
    // onto one and compares the whole struct.
    settings.strings = {false, true, true, false,
                        false, true, true, true}; // 7 and 8 are not in the file
    return settings;
}

// What every restore must end with, whatever the file held.
void expectConsistent(const Settings& r) {
    EXPECT_TRUE(r.skin == "classical" || r.skin == "fender") << r.skin;
    EXPECT_GE(r.lowFret, 0);
    EXPECT_LE(r.lowFret, r.highFret);
    // These bounds hold for the default six-string guitar only. Other instruments have their own,
    // such as 24 for the 8-string neck, so the instrument tests below do not call this helper.
    EXPECT_LE(r.highFret, r.skin == "fender" ? 22 : 19);
    EXPECT_FALSE(r.stringSet().empty());
}

TEST(SettingsRestore, AGoodFileIsTakenWhole) {
    const Settings stored = customSettings();
    const auto result =
        SettingsRestore::apply(linesOf(stored), Settings{}, SettingsRestore::SkinChoice::FromFile);
    EXPECT_EQ(result.settings, stored);
    EXPECT_TRUE(result.rejectedLines.empty());
}

TEST(SettingsRestore, APresetRangeOverwritesTheStoredFrets) {
    Settings stored = customSettings();
    stored.rangeIndex = 0; // "Use whole fretboard"
    stored.lowFret = 3;
    stored.highFret = 9;
    auto settings =
        SettingsRestore::apply(linesOf(stored), {}, SettingsRestore::SkinChoice::FromFile).settings;
    // The stored 3 and 9 give way to the preset, whose upper end is the last fret of the skin in
    // the same file: 22 here, 19 for classical below.
    EXPECT_EQ(settings.lowFret, 0);
    EXPECT_EQ(settings.highFret, 22);
    stored.skin = "classical";
    settings =
        SettingsRestore::apply(linesOf(stored), {}, SettingsRestore::SkinChoice::FromFile).settings;
    EXPECT_EQ(settings.highFret, 19);
}

TEST(SettingsRestore, ANewhighFretBelowThelowFretSetsThelowFretTo0) {
    Settings current; // spin edits show 0 and 4
    // Turns the factory file into a custom range: index 2 holds the range, 5 the low fret and 6
    // the high fret.
    const auto custom = [](const char* low, const char* high) {
        auto lines = linesOf(Settings{});
        lines[2] = "8";
        lines[5] = low;
        lines[6] = high;
        return lines;
    };
    // The new high fret 5 differs from the shown 4 and lies below 9, so the low fret drops to 0
    // and not to 5.
    auto settings =
        SettingsRestore::apply(custom("9", "5"), current, SettingsRestore::SkinChoice::FromFile)
            .settings;
    EXPECT_EQ(settings.lowFret, 0);
    EXPECT_EQ(settings.highFret, 5);
    // The same high fret as shown is no change, so the rule does not run;
    // the low fret above it is still brought down.
    settings =
        SettingsRestore::apply(custom("9", "4"), current, SettingsRestore::SkinChoice::FromFile)
            .settings;
    EXPECT_EQ(settings.lowFret, 0);
    EXPECT_EQ(settings.highFret, 4);
    // A range in the right order passes through untouched, although its high fret is new as well.
    settings =
        SettingsRestore::apply(custom("3", "11"), current, SettingsRestore::SkinChoice::FromFile)
            .settings;
    EXPECT_EQ(settings.lowFret, 3);
    EXPECT_EQ(settings.highFret, 11);
}

TEST(SettingsRestore, DamagedFilesApplyWhatIsValid) {
    const Settings good = customSettings();
    // Takes the line number counted from 1, as rejectedLines does, so a case names the same number
    // in both places.
    const auto edited = [&](int line, std::string value) {
        auto lines = linesOf(good);
        lines[line - 1] = std::move(value);
        return lines;
    };
    const Settings current; // the factory choices
    // Every case starts from the same good file and the factory choices, so a value that was
    // refused shows up as the factory one. The rejected list holds only lines that could not be
    // read or chosen; a number that is merely out of bounds is adjusted and not reported.
    const struct {
        const char* name;
        std::vector<std::string> lines;
        std::vector<int> rejected;
        void (*expect)(const Settings& r);
    } cases[] = {
        {"unknown skin keeps the shown one",
         edited(1, "acoustic"),
         {1},
         [](const Settings& r) {
             EXPECT_EQ(r.skin, "classical");
             EXPECT_EQ(r.highFret, 19);
         }},
        {"skin keyword is case-sensitive",
         edited(1, "Fender"),
         {1},
         [](const Settings& r) { EXPECT_EQ(r.skin, "classical"); }},
        {"range index out of the list",
         edited(3, "9"),
         {3},
         [](const Settings& r) {
             EXPECT_EQ(r.rangeIndex, 2);
             // With the range line refused, the shown preset 2 stays in force and replaces the
             // file's frets 6 and 21 with its own.
             EXPECT_EQ(r.highFret, 4);
         }},
        {"nothing selected is not restored",
         edited(3, "-1"),
         {3},
         [](const Settings& r) { EXPECT_EQ(r.rangeIndex, 2); }},
        {"drill mode index out of the list",
         edited(4, "6"),
         {4},
         [](const Settings& r) { EXPECT_EQ(r.drillMode, 3); }},
        {"drill type index not a number",
         edited(5, "Flash"),
         {5},
         [](const Settings& r) {
             EXPECT_EQ(r.drillType, 1);
             EXPECT_EQ(r.options[0], true);
         }},
        {"frets beyond the skin",
         edited(7, "40"),
         {},
         [](const Settings& r) {
             EXPECT_EQ(r.lowFret, 6);
             // 40 is a readable number, so the line is taken and then held to the fender skin's
             // last fret.
             EXPECT_EQ(r.highFret, 22);
         }},
        {"negative low fret",
         edited(6, "-3"),
         {},
         [](const Settings& r) {
             EXPECT_EQ(r.lowFret, 0);
             EXPECT_EQ(r.highFret, 21);
         }},
        {"a bad line in the middle",
         edited(10, "maybe"),
         {10},
         [](const Settings& r) {
             EXPECT_FALSE(r.options[2]); // line 10 kept its current value
             EXPECT_TRUE(r.options[4]);  // line 12, after it, still applied
             EXPECT_FALSE(r.strings[0]);
         }},
        {"no string enabled",
         [&] {
             auto lines = linesOf(good);
             for (int i = 14; i < 20; ++i)
                 lines[i] = "0";
             return lines;
         }(),
         {},
         [](const Settings& r) { EXPECT_EQ(r.stringSet(), "123456"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result =
            SettingsRestore::apply(c.lines, current, SettingsRestore::SkinChoice::FromFile);
        EXPECT_EQ(result.rejectedLines, c.rejected);
        c.expect(result.settings);
        expectConsistent(result.settings);
    }
}

TEST(SettingsRestore, AShortFileLeavesTheRestAsItIs) {
    auto lines = linesOf(customSettings());
    lines.resize(10);
    const auto result =
        SettingsRestore::apply(lines, Settings{}, SettingsRestore::SkinChoice::FromFile);
    EXPECT_EQ(result.rejectedLines, (std::vector<int>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    const Settings& r = result.settings;
    EXPECT_EQ(r.skin, "fender");
    EXPECT_EQ(r.drillType, 3);
    EXPECT_EQ(r.highFret, 21);
    EXPECT_TRUE(r.options[1]);  // line 9
    EXPECT_FALSE(r.options[4]); // line 12 missing: as before
    EXPECT_EQ(r.stringSet(), "123456");

    // An empty file is no error: the shown settings come back whole, with all 20 lines reported.
    const auto empty =
        SettingsRestore::apply({}, customSettings(), SettingsRestore::SkinChoice::FromFile);
    EXPECT_EQ(empty.settings, customSettings());
    EXPECT_EQ(empty.rejectedLines.size(), 20u);
}

// With KeepShown the file's skin is passed over, yet its other lines apply. The frets are bounded
// by the skin on screen: 21 survives under fender, but becomes 19 under classical even though the
// file says fender.
TEST(SettingsRestore, CancelKeepsTheShownSkinAndItsFrets) {
    Settings shown = customSettings(); // fender on screen
    Settings stored = customSettings();
    stored.skin = "classical";
    stored.highFret = 21; // a custom high fret of the other skin
    auto settings =
        SettingsRestore::apply(linesOf(stored), shown, SettingsRestore::SkinChoice::KeepShown)
            .settings;
    EXPECT_EQ(settings.skin, "fender");
    EXPECT_EQ(settings.highFret, 21);
    shown.skin = "classical";
    stored.skin = "fender";
    settings =
        SettingsRestore::apply(linesOf(stored), shown, SettingsRestore::SkinChoice::KeepShown)
            .settings;
    EXPECT_EQ(settings.skin, "classical");
    EXPECT_EQ(settings.highFret, 19);
    expectConsistent(settings);
}

} // namespace

TEST(SettingsRestore, TheSkinSwitchBoundsTheFretsAndAppliesThePresetAgain) {
    const auto range = [](const char* skin, int index, int low, int high) {
        Settings s;
        s.skin = skin;
        s.rangeIndex = index;
        s.lowFret = low;
        s.highFret = high;
        return s;
    };
    // The last index the restore accepts, since 9 is refused above.
    constexpr int Custom = 8;
    const struct {
        const char* name;
        Settings before;
        const Skin& skin;
        int low;
        int high;
    } cases[] = {
        {"a custom range beyond the last fret: the high-fret rule", range("fender", Custom, 20, 22),
         classicalSkin(), 0, 19},
        {"only the high fret beyond the last fret", range("fender", Custom, 5, 21), classicalSkin(),
         5, 19},
        {"a custom range on both skins stays", range("fender", Custom, 3, 9), classicalSkin(), 3,
         9},
        {"the whole fretboard shrinks", range("fender", 0, 0, 22), classicalSkin(), 0, 19},
        {"the whole fretboard grows", range("classical", 0, 0, 19), electricSkin(), 0, 22},
        {"a fixed preset stays", range("classical", 2, 0, 4), electricSkin(), 0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // switchSkin edits its argument in place, and the cases are const.
        Settings s = c.before;
        SettingsRestore::switchSkin(s, c.skin);
        EXPECT_EQ(s.skin, c.skin.keyword);
        EXPECT_EQ(s.lowFret, c.low);
        EXPECT_EQ(s.highFret, c.high);
        expectConsistent(s);
    }
}

// The frets a file may set reach as far as the instrument's neck is shown
// (a six-string guitar's picture, every other neck's own frets) and start
// at its capo; the range presets count from the capo.
TEST(SettingsRestore, TheFretsFollowTheInstrumentAndItsCapo) {
    // The instrument's last two numbers are its fret count, where 0 leaves the preset's own, and
    // its capo. A range preset moves up with the capo: range 2 covers frets 0 to 4, so a capo at 3
    // gives 3 to 7. Whatever passes the end of the neck is held there, which is how the capo at 4
    // on 12 frets ends with both frets at 12.
    const struct {
        const char* name;
        InstrumentChoice instrument;
        const char* skin;
        int range;
        int low;
        int high;
        int expectedLow;
        int expectedHigh;
    } cases[] = {
        {"the guitar's picture ends at 19", {}, "classical", 8, 3, 22, 3, 19},
        {"an 8-string neck is drawn whole", {"guitar8", {}, 0, 0}, "classical", 8, 3, 24, 3, 24},
        {"a 4-string bass has 20 frets", {"bass4", {}, 0, 0}, "fender", 8, 0, 24, 0, 20},
        {"a short custom neck", {"guitar", {}, 15, 0}, "fender", 8, 0, 22, 0, 15},
        {"nothing below the capo", {"guitar", {}, 0, 5}, "fender", 8, 2, 9, 5, 9},
        {"a high fret below the capo", {"guitar", {}, 0, 5}, "fender", 8, 0, 3, 5, 5},
        {"the whole neck from the capo", {"guitar", {}, 0, 5}, "fender", 0, 0, 0, 5, 22},
        {"1st position above the capo", {"guitar", {}, 0, 3}, "fender", 2, 0, 0, 3, 7},
        {"9th position on a 12-fret neck with a capo",
         {"ukulele", {}, 12, 4},
         "classical",
         7,
         0,
         0,
         12,
         12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Settings stored;
        stored.skin = c.skin;
        stored.rangeIndex = c.range;
        stored.lowFret = c.low;
        stored.highFret = c.high;
        Settings shown;
        shown.skin = c.skin;
        shown.instrument = c.instrument;
        // Stored and shown skins are the same in each case, so both choices must agree.
        for (const auto choice :
             {SettingsRestore::SkinChoice::FromFile, SettingsRestore::SkinChoice::KeepShown}) {
            const Settings restored =
                SettingsRestore::apply(linesOf(stored), shown, choice).settings;
            EXPECT_EQ(restored.lowFret, c.expectedLow);
            EXPECT_EQ(restored.highFret, c.expectedHigh);
            // The file has no line for the instrument: stored carries the default one, and the
            // shown one must survive.
            EXPECT_EQ(restored.instrument, c.instrument);
        }
    }
}

// At least one of the instrument's own strings stays enabled: boxes of
// strings it does not have do not count.
TEST(SettingsRestore, AnInstrumentKeepsOneOfItsOwnStrings) {
    Settings bass;
    bass.instrument.preset = "bass4";
    // Only boxes 5 to 8 are ticked, none of which a four-string bass has, so its set counts as
    // empty and all eight are switched on.
    bass.strings = {false, false, false, false, true, true, true, true};
    SettingsRestore::makeConsistent(bass);
    EXPECT_EQ(bass.strings, (std::array<bool, 8>{true, true, true, true, true, true, true, true}));

    Settings eight;
    eight.instrument.preset = "guitar8";
    eight.strings = {false, false, false, false, false, false, false, true};
    // The copy is taken before the call, which changes its argument in place when the set is
    // empty.
    const auto kept = eight.strings;
    SettingsRestore::makeConsistent(eight);
    EXPECT_EQ(eight.strings, kept) << "the eighth string is one to ask";
}
