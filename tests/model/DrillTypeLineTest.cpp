// The drill-type line of the settings file with the ear drill in the list.
#include "model/SettingsRestore.h"
#include "model/SettingsText.h"

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// Replaces one line of an otherwise default settings text, so whatever differs in the result comes
// from that line. The value 6 lies just past the last drill type: it must be reported and leave
// the default type in place.
TEST(DrillTypeLine, TheEarDrillReadsBackAndNothingBeyondIt) {
    constexpr int TypeLine = 5; // 1-based, as the file counts
    const struct {
        const char* value;
        int restored;
        bool rejected;
    } cases[] = {
        {"5", static_cast<int>(DrillType::HearNote), false},
        {"4", static_cast<int>(DrillType::Visualize), false},
        {"6", Settings{}.drillType, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        std::vector<std::string> lines = SettingsText::splitLines(SettingsText::format(Settings{}));
        // Stops the test before the index below could run past the end.
        ASSERT_GE(lines.size(), std::size_t(TypeLine));
        lines[TypeLine - 1] = c.value;
        const auto result =
            SettingsRestore::apply(lines, Settings{}, SettingsRestore::SkinChoice::FromFile);
        EXPECT_EQ(result.settings.drillType, c.restored);
        EXPECT_EQ(result.rejectedLines == std::vector<int>{TypeLine}, c.rejected);
    }
}

// Goes the whole way from settings to text and back. The fallback settings passed in are defaults,
// so the ear drill can only have come from the text.
TEST(DrillTypeLine, TheEarDrillIsWrittenAndReadAgain) {
    Settings stored;
    stored.drillType = static_cast<int>(DrillType::HearNote);
    const auto result =
        SettingsRestore::apply(SettingsText::splitLines(SettingsText::format(stored)), Settings{},
                               SettingsRestore::SkinChoice::FromFile);
    EXPECT_TRUE(result.rejectedLines.empty());
    EXPECT_EQ(result.settings.type(), DrillType::HearNote);
}

} // namespace
