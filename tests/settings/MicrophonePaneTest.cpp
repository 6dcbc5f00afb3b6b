// The Microphone tab: the choices it shows come back unchanged, the user's
// edits are reported, and the inputs, level and pitch it is given show.
#include "settings/MicrophonePane.h"
#include "settings/LevelMeter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace kelvaro;

namespace {

// The device list puts the default input in row 0, so the device at index i here is shown in row i
// + 1: the headset, index 2, is picked as row 3. The number in each entry is its channel count,
// which sets how many rows the channel list gets: 4 for the interface, 1 for the headset.
const std::vector<InputDevice> Devices = {
    {QStringLiteral("alsa_input.pci.analog-stereo"), QStringLiteral("Built-in Audio"), 2, true},
    {QStringLiteral("alsa_input.usb-interface"), QStringLiteral("USB Interface"), 4, false},
    {QStringLiteral("alsa_input.usb-headset"), QStringLiteral("Headset"), 1, false},
};

Settings withMicrophone(bool answer, const char* device, int channel, int threshold) {
    Settings s;
    s.microphone = {answer, device, channel, threshold};
    return s;
}

// setCurrentIndex alone does not emit activated, which Qt keeps for picks by the user, so the
// signal is sent by hand after the index is in place.
void pick(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    Q_EMIT list->activated(index);
}

} // namespace

TEST(MicrophonePane, ShowsChoicesAndReadsThemBack) {
    struct Case {
        const char* name;
        Settings shown;
        int deviceRows; // default + found + (not connected)
        int channelRows;
    };
    // Device rows are 1 + 3 = 4, and 5 when the stored device is not among those found. Channels
    // count from 0, so the unplugged device's stored channel 5 needs 6 rows to be shown at all.
    const Case cases[] = {
        {"factory choices", Settings(), 4, 2},
        {"third channel of the interface", withMicrophone(true, "alsa_input.usb-interface", 2, 80),
         4, 4},
        {"mono headset", withMicrophone(true, "alsa_input.usb-headset", 0, 0), 4, 1},
        {"unplugged device keeps its channel", withMicrophone(false, "alsa_input.usb-gone", 5, 100),
         5, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MicrophonePane pane;
        pane.setDevices(Devices);
        // Watching starts after setDevices, so the count of 0 is about showChoices alone.
        QSignalSpy edits(&pane, &ChoicesPane::edited);
        pane.showChoices(c.shown);
        EXPECT_EQ(edits.count(), 0);
        EXPECT_EQ(pane.deviceList()->count(), c.deviceRows);
        EXPECT_EQ(pane.channelList()->count(), c.channelRows);
        EXPECT_DOUBLE_EQ(pane.levelMeter()->threshold(),
                         thresholdToDbfs(c.shown.microphone.threshold));
        // Starts with the flag inverted and odd values in the other fields, so a field that
        // readChoices left unwritten would not match by luck.
        Settings read;
        read.microphone = withMicrophone(!c.shown.microphone.answerByPlaying, "x", 9, 1).microphone;
        pane.readChoices(read);
        EXPECT_EQ(read.microphone, c.shown.microphone);
    }
}

TEST(MicrophonePane, ReportsEachEditWithTheChoicesAgreeing) {
    struct Case {
        const char* name;
        std::function<void(MicrophonePane&)> edit;
        Settings::Microphone expected;
    };
    // Channel 3 is the last of the interface's four. A device with fewer channels pulls it down to
    // its own last one: 1 with two channels, 0 with one.
    const Settings shown = withMicrophone(false, "alsa_input.usb-interface", 3, 50);
    const Case cases[] = {
        {"answer by playing",
         [](MicrophonePane& p) { p.answerByPlayingBox()->click(); },
         {true, "alsa_input.usb-interface", 3, 50}},
        {"default input: its two channels",
         [](MicrophonePane& p) { pick(p.deviceList(), 0); },
         {false, "", 1, 50}},
        {"mono headset: its one channel",
         [](MicrophonePane& p) { pick(p.deviceList(), 3); },
         {false, "alsa_input.usb-headset", 0, 50}},
        {"second channel",
         [](MicrophonePane& p) { pick(p.channelList(), 1); },
         {false, "alsa_input.usb-interface", 1, 50}},
        {"threshold",
         [](MicrophonePane& p) { p.thresholdSlider()->setValue(20); },
         {false, "alsa_input.usb-interface", 3, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MicrophonePane pane;
        pane.setDevices(Devices);
        pane.showChoices(shown);
        // Created after the setup, so the one report expected belongs to the edit. A device pick
        // that also moves the channel must still report once.
        QSignalSpy edits(&pane, &ChoicesPane::edited);
        c.edit(pane);
        EXPECT_EQ(edits.count(), 1);
        Settings read;
        pane.readChoices(read);
        EXPECT_EQ(read.microphone, c.expected);
        EXPECT_DOUBLE_EQ(pane.levelMeter()->threshold(), thresholdToDbfs(c.expected.threshold));
    }
}

TEST(MicrophonePane, NewlyFoundInputsKeepTheChoice) {
    MicrophonePane pane;
    pane.showChoices(withMicrophone(true, "alsa_input.usb-interface", 2, 50));
    // Before any scan the stored input is listed as not connected.
    ASSERT_EQ(pane.deviceList()->count(), 2);
    EXPECT_TRUE(pane.deviceList()->currentText().contains(QStringLiteral("not connected")));
    QSignalSpy edits(&pane, &ChoicesPane::edited);
    // The scan turns the placeholder row into the real device and widens the channel list to 4
    // rows, with channel 2 still chosen. No user acted, so nothing may be reported.
    pane.setDevices(Devices);
    EXPECT_EQ(edits.count(), 0);
    EXPECT_EQ(pane.deviceList()->currentText(), QStringLiteral("USB Interface"));
    EXPECT_EQ(pane.channelList()->count(), 4);
    EXPECT_EQ(pane.channelList()->currentIndex(), 2);
}

TEST(MicrophonePane, ShowsTheTunerAndTheStatus) {
    MicrophonePane pane;
    // The second value is a MIDI note number: 45 / 12 = 3 remainder 9, which is A in octave 3 - 1
    // = 2. In the same way 70 gives A#4 and 23 gives B0.
    pane.setTuner(PitchReading{110.0, 45, -12.4});
    EXPECT_TRUE(pane.tunerLabel()->text().contains(QStringLiteral("A2")));
    EXPECT_TRUE(pane.tunerLabel()->text().contains(QStringLiteral("-12")));
    pane.setTuner(PitchReading{471.0, 70, 8.0});
    EXPECT_TRUE(pane.tunerLabel()->text().contains(QStringLiteral("A#4")));
    EXPECT_TRUE(pane.tunerLabel()->text().contains(QStringLiteral("+8")));
    pane.setTuner(PitchReading{30.87, 23, 0.0}); // a 5-string bass's low B
    EXPECT_TRUE(pane.tunerLabel()->text().startsWith(QStringLiteral("B0")));
    pane.setTuner(std::nullopt);
    EXPECT_FALSE(pane.tunerLabel()->text().contains(QStringLiteral("A")));

    // A child widget counts as visible only once its window is shown, so without this the status
    // check would fail whatever the label did.
    pane.show();
    pane.setStatus(QStringLiteral("No input device: answer with the mouse."));
    EXPECT_TRUE(pane.statusLabel()->isVisible());
    pane.setStatus(QString());
    EXPECT_FALSE(pane.statusLabel()->isVisible());
}

TEST(LevelMeter, ReachesAcrossTheBarByLevel) {
    LevelMeter meter;
    meter.resize(162, 14); // a bar 160 pixels wide inside the frame
    ASSERT_EQ(meter.barRect().width(), 160);
    // The scale is linear at 2 pixels per dB here: -60 gives 160 - 120 = 40. Levels outside the
    // scale stop at the bar's ends, and NaN, which every ordering comparison rejects, must give an
    // empty bar.
    const std::pair<double, int> cases[] = {
        {-200.0, 0}, {LevelMeter::FloorDb, 0}, {-60.0, 40}, {-40.0, 80}, {-20.0, 120}, {0.0, 160},
        {6.0, 160},  {std::nan(""), 0},
    };
    for (const auto& [dbfs, reach] : cases) {
        SCOPED_TRACE(dbfs);
        EXPECT_EQ(meter.reach(dbfs), reach);
    }
    // With the bar 80 pixels wide, -40 dB still lies halfway, now at 40.
    meter.resize(82, 14);
    EXPECT_EQ(meter.reach(-40.0), 40);
}
