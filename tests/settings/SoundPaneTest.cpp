// The Sound tab's voice list is the guitar's: for a bass or a ukulele it
// rests, a line says what plays, and the guitar choice comes back as it was.
#include "settings/SoundPane.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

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
