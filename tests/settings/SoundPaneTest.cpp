// The Sound tab's voice list is the guitar's: for a bass or a ukulele it
// rests, a line says what plays, and the guitar choice comes back as it was;
// it follows the instrument as it is edited in the same dialog.
#include "settings/SoundPane.h"
#include "model/InstrumentPresets.h"
#include "settings/InstrumentPane.h"
#include "settings/PreferencesDialog.h"
#include "settings/PreferencesPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <string_view>

using namespace kelvaro;

TEST(SoundPane, TheVoiceListIsTheGuitarsAndABassOrUkuleleSaysWhatPlays) {
    const struct {
        const char* preset;
        bool listEnabled;
        const char* note; // a word of the line under the list; null: no line
    } cases[] = {
        {"guitar", true, nullptr},
        {"guitar8", true, nullptr},
        {"bass5", false, "electric bass"},
        {"ukulele-low-g", false, "nylon"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preset);
        SoundPane pane;
        pane.show();
        Settings shown;
        shown.instrument = InstrumentChoice{c.preset, {}, 0, 0};
        shown.sound.voice = Settings::Voice::Steel;
        pane.showChoices(shown);
        EXPECT_EQ(pane.instrumentList()->isEnabled(), c.listEnabled);
        EXPECT_EQ(pane.voiceNote()->isVisible(), c.note != nullptr);
        if (c.note) {
            EXPECT_TRUE(pane.voiceNote()->text().contains(QLatin1String(c.note)))
                << pane.voiceNote()->text().toStdString();
        }
        Settings read;
        pane.readChoices(read);
        EXPECT_EQ(read.sound.voice, Settings::Voice::Steel);
        // Sound off rests the list for every instrument.
        pane.enabledBox()->click();
        EXPECT_FALSE(pane.instrumentList()->isEnabled());
        pane.enabledBox()->click();
        EXPECT_EQ(pane.instrumentList()->isEnabled(), c.listEnabled);
    }
}

namespace {

int presetIndex(std::string_view keyword) {
    const auto presets = instrumentPresets();
    for (std::size_t i = 0; i < presets.size(); ++i)
        if (presets[i].keyword == keyword)
            return static_cast<int>(i);
    return -1;
}

} // namespace

// The instrument changed on the Instrument tab of the same dialog: the
// Sound tab says at once what plays now, and Cancel brings back what it
// said when the dialog opened. The guitar voice the user chose stays.
TEST(SoundPane, FollowsTheInstrumentEditedInTheSameDialog) {
    PreferencesDialog dialog;
    Settings opened;
    opened.instrument = InstrumentChoice{"guitar", {}, 0, 0};
    opened.sound.voice = Settings::Voice::Steel;
    dialog.setSettings(opened);
    dialog.show();
    SoundPane& sound = *dialog.page()->soundPane();
    QComboBox* presets = dialog.page()->instrumentPane()->presetList();
    const struct {
        const char* preset;
        bool listEnabled;
        const char* note; // a word of the line under the list; null: no line
    } steps[] = {
        {"bass5", false, "electric bass"},
        {"ukulele", false, "nylon"},
        {"guitar7", true, nullptr},
        {"bass4", false, "electric bass"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.preset);
        const int index = presetIndex(step.preset);
        ASSERT_GE(index, 0);
        presets->setCurrentIndex(index);
        Q_EMIT presets->activated(index);
        EXPECT_EQ(sound.instrumentList()->isEnabled(), step.listEnabled);
        EXPECT_EQ(sound.voiceNote()->isVisibleTo(&sound), step.note != nullptr);
        if (step.note) {
            EXPECT_TRUE(sound.voiceNote()->text().contains(QLatin1String(step.note)))
                << sound.voiceNote()->text().toStdString();
        }
        EXPECT_EQ(dialog.settings().sound.voice, Settings::Voice::Steel);
    }
    dialog.reject();
    EXPECT_TRUE(sound.instrumentList()->isEnabled());
    EXPECT_FALSE(sound.voiceNote()->isVisibleTo(&sound));
}
