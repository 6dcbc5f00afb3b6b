// The title bar's skin switch shows and says what a click changes to, for
// a six-string guitar's pictures and for a drawn neck's two fingerboards;
// a fingerboard's picture waits for the bar's first frame.
#include "app/TitleBar.h"
#include "model/InstrumentPresets.h"
#include "views/PictureButton.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <string>

using namespace kelvaro;

namespace {

Instrument preset(const std::string& keyword) {
    InstrumentChoice choice;
    choice.preset = keyword;
    return makeInstrument(choice);
}

TEST(SkinSwitchTest, ShowsAndSaysWhatAClickChangesTo) {
    TitleBar bar;
    bar.resize(800, TitleBar::Height);
    bar.grab(); // its first frame
    QCoreApplication::processEvents();
    const struct {
        const char* instrument;
        const Skin* current;
        const char* tip;
    } cases[] = {
        {"guitar", &classicalSkin(), "Switch to the electric guitar"},
        {"guitar-open-g", &electricSkin(), "Switch to the classical guitar"},
        {"bass4", &classicalSkin(), "Switch to the maple fingerboard"},
        {"guitar7", &electricSkin(), "Switch to the rosewood fingerboard"},
        {"ukulele", &classicalSkin(), "Switch to the maple fingerboard"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.instrument);
        bar.showSkinSwitch(preset(c.instrument), *c.current);
        EXPECT_EQ(bar.skinButton()->toolTip().toStdString(), c.tip);
        EXPECT_FALSE(bar.skinButton()->picture().isNull());
    }
    // The two fingerboards look apart: maple is the lighter. The wood is
    // read between the first wire and the dot, clear of the strings.
    const auto meanBrightness = [&](const Skin& current) {
        bar.showSkinSwitch(preset("bass5"), current);
        const QImage picture = bar.skinButton()->picture().toImage();
        const int x0 = picture.width() * 36 / 100, y0 = picture.height() * 36 / 100;
        int sum = 0;
        for (int y = y0 - 1; y <= y0 + 1; ++y)
            for (int x = x0 - 2; x <= x0 + 2; ++x) {
                const QRgb c = picture.pixel(x, y);
                sum += qRed(c) + qGreen(c) + qBlue(c);
            }
        return sum / 15;
    };
    EXPECT_GT(meanBrightness(classicalSkin()), meanBrightness(electricSkin()) + 150);
}

// Before the bar's first frame a fingerboard is only asked for; the next
// pass after that frame shows the one asked for last.
TEST(SkinSwitchTest, AFingerboardShowsAfterTheFirstFrame) {
    TitleBar bar;
    bar.resize(800, TitleBar::Height);
    bar.showSkinSwitch(preset("bass5"), electricSkin());
    bar.showSkinSwitch(preset("ukulele"), classicalSkin());
    EXPECT_EQ(bar.skinButton()->toolTip().toStdString(), "Switch to the maple fingerboard");
    EXPECT_TRUE(bar.skinButton()->picture().isNull());
    QCoreApplication::processEvents();
    EXPECT_TRUE(bar.skinButton()->picture().isNull()) << "shown before the first frame";
    bar.grab();
    QCoreApplication::processEvents();
    ASSERT_FALSE(bar.skinButton()->picture().isNull());

    // The same as a switch shown once the bar is up.
    TitleBar shown;
    shown.resize(800, TitleBar::Height);
    shown.grab();
    QCoreApplication::processEvents();
    shown.showSkinSwitch(preset("ukulele"), classicalSkin());
    EXPECT_EQ(bar.skinButton()->picture().toImage(), shown.skinButton()->picture().toImage());

    // A guitar asked for before the frame is not overtaken by the board.
    TitleBar guitar;
    guitar.resize(800, TitleBar::Height);
    guitar.showSkinSwitch(preset("bass5"), classicalSkin());
    guitar.showSkinSwitch(preset("guitar"), classicalSkin());
    const QImage picture = guitar.skinButton()->picture().toImage();
    guitar.grab();
    QCoreApplication::processEvents();
    EXPECT_EQ(guitar.skinButton()->picture().toImage(), picture);
}

} // namespace
