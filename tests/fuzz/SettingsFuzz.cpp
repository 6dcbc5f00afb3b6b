// Feeds arbitrary bytes to the settings reader as a settings file and checks
// that what the program would show is always consistent. The first byte
// chooses the situation (start-up or Cancel, and the skin on screen).
#include "SettingsRestore.h"
#include "SettingsText.h"
#include "UserLimits.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "settings invariant broken: %s\n", what);
        std::abort();
    }
}

void checkConsistent(const kelvaro::SettingsRecord& r) {
    require(r.SkinName == "classical" || r.SkinName == "fender", "skin is a known one");
    require(!r.StringSet.empty(), "at least one string");
    require(r.StringSet == kelvaro::SettingsRestore::stringSetOf(r),
            "string set follows the strings");
    require(r.LowFret >= 0, "low fret not negative");
    require(r.LowFret <= r.HighFret, "low fret not above high fret");
    require(r.HighFret <= kelvaro::LastFretOf(r.SkinName), "high fret within the skin");
    require(r.RangeIndex >= 0 && r.RangeIndex <= 8, "range index in the list");
    require(r.DrillModeIndex >= 0 && r.DrillModeIndex <= 5, "drill mode index in the list");
    require(r.DrillTypeIndex >= 0 && r.DrillTypeIndex <= 4, "drill type index in the list");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using kelvaro::SettingsRestore;
    if (size == 0)
        return 0;
    const unsigned situation = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    kelvaro::SettingsRecord current;
    if (situation & 1)
        current.SkinName = "fender";
    const auto skin =
        (situation & 2) ? SettingsRestore::Skin::KeepShown : SettingsRestore::Skin::FromFile;
    const auto lines = kelvaro::SettingsText::splitLines(text);
    require(lines.size() <= 20, "at most twenty lines");
    const auto result = SettingsRestore::apply(lines, current, skin);
    checkConsistent(result.record);
    if (skin == SettingsRestore::Skin::KeepShown)
        require(result.record.SkinName == current.SkinName, "Cancel keeps the shown skin");

    // What is saved reads back as the same choices.
    const auto again = SettingsRestore::apply(
        kelvaro::SettingsText::splitLines(kelvaro::SettingsText::format(result.record)),
        result.record, SettingsRestore::Skin::FromFile);
    require(again.rejectedLines.empty(), "a saved file reads back whole");
    require(again.record == result.record, "a saved file reads back the same");
    return 0;
}
