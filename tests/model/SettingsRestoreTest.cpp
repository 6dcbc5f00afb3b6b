#include "SettingsRestore.h"
#include "SettingsText.h"

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

std::vector<std::string> linesOf(const SettingsRecord& record) {
    return SettingsText::splitLines(SettingsText::format(record));
}

SettingsRecord customRecord() {
    SettingsRecord record;
    record.SkinName = "fender";
    record.RangeIndex = 8;
    record.DrillModeIndex = 1;
    record.DrillTypeIndex = 3;
    record.LowFret = 6;
    record.HighFret = 21;
    record.Options = {true, true, true, false, true, false, true};
    record.Strings = {false, true, true, false, false, true};
    record.StringSet = "236";
    return record;
}

// What every restore must end with, whatever the file held.
void expectConsistent(const SettingsRecord& r) {
    EXPECT_TRUE(r.SkinName == "classical" || r.SkinName == "fender") << r.SkinName;
    EXPECT_GE(r.LowFret, 0);
    EXPECT_LE(r.LowFret, r.HighFret);
    EXPECT_LE(r.HighFret, r.SkinName == "fender" ? 22 : 19);
    EXPECT_FALSE(r.StringSet.empty());
    EXPECT_EQ(r.StringSet, SettingsRestore::stringSetOf(r));
}

TEST(SettingsRestore, AGoodFileIsTakenWhole) {
    const SettingsRecord stored = customRecord();
    const auto result =
        SettingsRestore::apply(linesOf(stored), SettingsRecord{}, SettingsRestore::Skin::FromFile);
    EXPECT_EQ(result.record, stored);
    EXPECT_TRUE(result.rejectedLines.empty());
}

TEST(SettingsRestore, APresetRangeOverwritesTheStoredFrets) {
    SettingsRecord stored = customRecord();
    stored.RangeIndex = 0; // "Use whole fretboard"
    stored.LowFret = 3;
    stored.HighFret = 9;
    auto record =
        SettingsRestore::apply(linesOf(stored), {}, SettingsRestore::Skin::FromFile).record;
    EXPECT_EQ(record.LowFret, 0);
    EXPECT_EQ(record.HighFret, 22);
    stored.SkinName = "classical";
    record = SettingsRestore::apply(linesOf(stored), {}, SettingsRestore::Skin::FromFile).record;
    EXPECT_EQ(record.HighFret, 19);
}

TEST(SettingsRestore, ANewHighFretBelowTheLowFretSetsTheLowFretTo0) {
    SettingsRecord current; // spin edits show 0 and 4
    const auto custom = [](const char* low, const char* high) {
        auto lines = linesOf(SettingsRecord{});
        lines[2] = "8";
        lines[5] = low;
        lines[6] = high;
        return lines;
    };
    auto record =
        SettingsRestore::apply(custom("9", "5"), current, SettingsRestore::Skin::FromFile).record;
    EXPECT_EQ(record.LowFret, 0);
    EXPECT_EQ(record.HighFret, 5);
    // The same high fret as shown is no change, so the rule does not run;
    // the low fret above it is still brought down.
    record =
        SettingsRestore::apply(custom("9", "4"), current, SettingsRestore::Skin::FromFile).record;
    EXPECT_EQ(record.LowFret, 0);
    EXPECT_EQ(record.HighFret, 4);
    record =
        SettingsRestore::apply(custom("3", "11"), current, SettingsRestore::Skin::FromFile).record;
    EXPECT_EQ(record.LowFret, 3);
    EXPECT_EQ(record.HighFret, 11);
}

TEST(SettingsRestore, DamagedFilesApplyWhatIsValid) {
    const SettingsRecord good = customRecord();
    const auto edited = [&](int line, std::string value) {
        auto lines = linesOf(good);
        lines[line - 1] = std::move(value);
        return lines;
    };
    const SettingsRecord current; // the factory choices
    const struct {
        const char* name;
        std::vector<std::string> lines;
        std::vector<int> rejected;
        void (*expect)(const SettingsRecord& r);
    } cases[] = {
        {"unknown skin keeps the shown one",
         edited(1, "acoustic"),
         {1},
         [](const SettingsRecord& r) {
             EXPECT_EQ(r.SkinName, "classical");
             EXPECT_EQ(r.HighFret, 19);
         }},
        {"skin keyword is case-sensitive",
         edited(1, "Fender"),
         {1},
         [](const SettingsRecord& r) { EXPECT_EQ(r.SkinName, "classical"); }},
        {"range index out of the list",
         edited(3, "9"),
         {3},
         [](const SettingsRecord& r) {
             EXPECT_EQ(r.RangeIndex, 2);
             EXPECT_EQ(r.HighFret, 4);
         }},
        {"nothing selected is not restored",
         edited(3, "-1"),
         {3},
         [](const SettingsRecord& r) { EXPECT_EQ(r.RangeIndex, 2); }},
        {"drill mode index out of the list",
         edited(4, "6"),
         {4},
         [](const SettingsRecord& r) { EXPECT_EQ(r.DrillModeIndex, 3); }},
        {"drill type index not a number",
         edited(5, "Flash"),
         {5},
         [](const SettingsRecord& r) {
             EXPECT_EQ(r.DrillTypeIndex, 1);
             EXPECT_EQ(r.Options[0], true);
         }},
        {"frets beyond the skin",
         edited(7, "40"),
         {},
         [](const SettingsRecord& r) {
             EXPECT_EQ(r.LowFret, 6);
             EXPECT_EQ(r.HighFret, 22);
         }},
        {"negative low fret",
         edited(6, "-3"),
         {},
         [](const SettingsRecord& r) {
             EXPECT_EQ(r.LowFret, 0);
             EXPECT_EQ(r.HighFret, 21);
         }},
        {"a bad line in the middle",
         edited(10, "maybe"),
         {10},
         [](const SettingsRecord& r) {
             EXPECT_FALSE(r.Options[2]); // line 10 kept its current value
             EXPECT_TRUE(r.Options[4]);  // line 12, after it, still applied
             EXPECT_FALSE(r.Strings[0]);
         }},
        {"no string enabled",
         [&] {
             auto lines = linesOf(good);
             for (int i = 14; i < 20; ++i)
                 lines[i] = "0";
             return lines;
         }(),
         {},
         [](const SettingsRecord& r) { EXPECT_EQ(r.StringSet, "123456"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result =
            SettingsRestore::apply(c.lines, current, SettingsRestore::Skin::FromFile);
        EXPECT_EQ(result.rejectedLines, c.rejected);
        c.expect(result.record);
        expectConsistent(result.record);
    }
}

TEST(SettingsRestore, AShortFileLeavesTheRestAsItIs) {
    auto lines = linesOf(customRecord());
    lines.resize(10);
    const auto result =
        SettingsRestore::apply(lines, SettingsRecord{}, SettingsRestore::Skin::FromFile);
    EXPECT_EQ(result.rejectedLines, (std::vector<int>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    const SettingsRecord& r = result.record;
    EXPECT_EQ(r.SkinName, "fender");
    EXPECT_EQ(r.DrillTypeIndex, 3);
    EXPECT_EQ(r.HighFret, 21);
    EXPECT_TRUE(r.Options[1]);  // line 9
    EXPECT_FALSE(r.Options[4]); // line 12 missing: as before
    EXPECT_EQ(r.StringSet, "123456");

    const auto empty = SettingsRestore::apply({}, customRecord(), SettingsRestore::Skin::FromFile);
    EXPECT_EQ(empty.record, customRecord());
    EXPECT_EQ(empty.rejectedLines.size(), 20u);
}

TEST(SettingsRestore, CancelKeepsTheShownSkinAndItsFrets) {
    SettingsRecord shown = customRecord(); // fender on screen
    SettingsRecord stored = customRecord();
    stored.SkinName = "classical";
    stored.HighFret = 21; // a custom high fret of the other skin
    auto record =
        SettingsRestore::apply(linesOf(stored), shown, SettingsRestore::Skin::KeepShown).record;
    EXPECT_EQ(record.SkinName, "fender");
    EXPECT_EQ(record.HighFret, 21);
    shown.SkinName = "classical";
    stored.SkinName = "fender";
    record =
        SettingsRestore::apply(linesOf(stored), shown, SettingsRestore::Skin::KeepShown).record;
    EXPECT_EQ(record.SkinName, "classical");
    EXPECT_EQ(record.HighFret, 19);
    expectConsistent(record);
}

} // namespace
