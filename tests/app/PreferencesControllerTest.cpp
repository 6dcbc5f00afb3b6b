// The preferences controller works with what it is given, not with the main
// window: an owner widget, the choices shown, how to apply a new value, and
// the store. An instrument chosen on the Instrument tab is previewed,
// kept by Ok (and saved in kelvaro.conf) and taken back by Cancel.
#include "app/PreferencesController.h"
#include "app/SoundController.h"
#include "settings/InstrumentPane.h"
#include "settings/PreferencesDialog.h"
#include "settings/PreferencesPage.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

using namespace kelvaro;

namespace {

// Drives the preferences controller with a bare widget and lambdas in place of a main window. The
// controller reads the current choices from shown and hands back new ones through a lambda that
// replaces shown and logs them in applied. A test therefore sees previews, kept edits and
// cancelled edits in shown, and saved ones in the choices file.
class PreferencesControllerTest : public ::testing::Test {
protected:
    PreferencesControllerTest()
        : store(QDir(dir.path()).filePath(QStringLiteral("Kelvaro"))), sound(&owner),
          controller({&owner, [this]() -> const Settings& { return shown; },
                      [this](const Settings& next) {
                          shown = next;
                          applied.push_back(next);
                      },
                      [] { return 1.0; }},
                     sound, store) {}

    // Takes row i of the list to be preset i. An unknown keyword picks nothing, so the caller's
    // next check has to catch it.
    void pickPreset(std::string_view keyword) {
        QComboBox* list = controller.dialog().page()->instrumentPane()->presetList();
        const auto presets = instrumentPresets();
        for (std::size_t i = 0; i < presets.size(); ++i)
            if (presets[i].keyword == keyword) {
                list->setCurrentIndex(static_cast<int>(i));
                // setCurrentIndex() does not emit activated(), which a user's pick would, so it is
                // sent here.
                Q_EMIT list->activated(static_cast<int>(i));
            }
    }
    // Gives an empty array when the file cannot be opened, so a contains() check then fails.
    QByteArray choicesFile() const {
        QFile file(store.pathOf(SettingsStore::File::Choices));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Declared first, so the folder outlives the store and the controller that use it.
    QTemporaryDir dir;
    SettingsStore store;
    QWidget owner;
    SoundController sound;
    Settings shown;
    std::vector<Settings> applied;
    // Declared last, because its constructor takes sound and store and its lambdas use shown and
    // applied.
    PreferencesController controller;
};

TEST_F(PreferencesControllerTest, OkKeepsAndSavesTheInstrumentCancelTakesItBack) {
    controller.restore();
    // Even with no file saved yet, restore() applies one value, the defaults.
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(shown.instrument, InstrumentChoice{});

    controller.openDialog();
    pickPreset("bass5");
    EXPECT_EQ(shown.instrument.preset, "bass5") << "the edit is previewed";
    QTest::mouseClick(controller.dialog().page()->okButton(), Qt::LeftButton);
    EXPECT_EQ(shown.instrument.preset, "bass5");
    EXPECT_TRUE(choicesFile().contains("[Instrument]\nPreset=bass5\nStrings=B0 E1 A1 D2 G2\n"))
        << choicesFile().toStdString();

    // This opening starts from bass5, so Cancel must return to that and not to the default
    // instrument.
    controller.openDialog();
    pickPreset("ukulele");
    EXPECT_EQ(shown.instrument.preset, "ukulele");
    QTest::mouseClick(controller.dialog().page()->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(shown.instrument.preset, "bass5");
    EXPECT_TRUE(choicesFile().contains("Preset=bass5\n"));

    // A later start reads the instrument back.
    Settings restarted;
    // Shares only the store, owner and sound. restarted begins with defaults, so bass5 can reach
    // it only from what was saved.
    PreferencesController again({&owner, [&]() -> const Settings& { return restarted; },
                                 [&](const Settings& next) { restarted = next; },
                                 [] { return 1.0; }},
                                sound, store);
    again.restore();
    EXPECT_EQ(restarted.instrument.preset, "bass5");
}

} // namespace
