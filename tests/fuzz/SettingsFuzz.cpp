// Feeds arbitrary bytes to the settings reader as a settings file and checks
// that what the program would show is always consistent. The first byte
// chooses the situation (start-up or Cancel, and the skin on screen).
#include "model/RangePreset.h"
#include "model/SettingsRestore.h"
#include "model/SettingsText.h"
#include "model/Skin.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Aborts so that the fuzzer sees a crash and keeps the input. Unlike assert, it still checks when
// NDEBUG is defined.
void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "settings invariant broken: %s\n", what);
        std::abort();
    }
}

void checkConsistent(const kelvaro::Settings& s) {
    // Checked before the fret limit below, because skinOrClassical gives a skin even for an
    // unknown name and would hide the mistake.
    require(kelvaro::findSkin(s.skin) != nullptr, "skin is a known one");
    require(!s.stringSet().empty(), "at least one string");
    require(s.lowFret >= 0, "low fret not negative");
    require(s.lowFret <= s.highFret, "low fret not above high fret");
    // Together with the two checks above, this keeps both frets between 0 and the last fret of the
    // skin.
    require(s.highFret <= kelvaro::skinOrClassical(s.skin).lastFret, "high fret within the skin");
    require(s.rangeIndex >= 0 && s.rangeIndex < kelvaro::RangePreset::Count,
            "range index in the list");
    require(s.drillMode >= 0 && s.drillMode < kelvaro::DrillModeCount,
            "drill mode index in the list");
    require(s.drillType >= 0 && s.drillType < kelvaro::DrillTypeCount,
            "drill type index in the list");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using kelvaro::SettingsRestore;
    // An empty input has no first byte to read, and size - 1 would wrap round to a huge length.
    if (size == 0)
        return 0;
    // Bit 0 puts the fender skin on screen and bit 1 chooses Cancel, so 3 is Cancel with fender
    // shown. Higher bits are ignored.
    const unsigned situation = data[0];
    // A view of the fuzzer's own bytes, with a length and no terminator, so NUL bytes can occur
    // anywhere in it.
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    kelvaro::Settings current;
    if (situation & 1)
        current.skin = "fender";
    const auto skin = (situation & 2) ? SettingsRestore::SkinChoice::KeepShown
                                      : SettingsRestore::SkinChoice::FromFile;
    const auto lines = kelvaro::SettingsText::splitLines(text);
    require(lines.size() <= 20, "at most twenty lines");
    for (const std::string& line : lines) {
        require(line.find('\0') == std::string::npos, "a NUL ends its line");
        require(line.empty() || (line.front() != ' ' && line.front() != '\t' &&
                                 line.back() != ' ' && line.back() != '\t'),
                "values are trimmed");
    }
    const auto result = SettingsRestore::apply(lines, current, skin);
    checkConsistent(result.settings);
    if (skin == SettingsRestore::SkinChoice::KeepShown)
        require(result.settings.skin == current.skin, "Cancel keeps the shown skin");

    // What is saved reads back as the same choices.
    const auto again = SettingsRestore::apply(
        kelvaro::SettingsText::splitLines(kelvaro::SettingsText::format(result.settings)),
        result.settings, SettingsRestore::SkinChoice::FromFile);
    // The result itself serves as the current settings for the second reading, so a refused line
    // could keep its old value and still compare equal. That is why refused lines are checked
    // apart from the settings.
    require(again.rejectedLines.empty(), "a saved file reads back whole");
    require(again.settings == result.settings, "a saved file reads back the same");

    // The title bar's skin switch keeps them consistent too.
    kelvaro::Settings switched = result.settings;
    // The other skin may have fewer frets, so a range that fitted before the switch has to be
    // checked against the new last fret.
    SettingsRestore::switchSkin(switched,
                                kelvaro::otherSkin(kelvaro::skinOrClassical(switched.skin)));
    checkConsistent(switched);
    return 0;
}
