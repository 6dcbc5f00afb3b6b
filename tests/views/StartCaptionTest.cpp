// The caption beside Start names the drill and its length as the settings
// hold them, and shows from pre-drawn pictures without a translation.
#include "views/StartCaption.h"

#include "model/DrillChoice.h"

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

TEST(StartCaptionTest, NamesTheDrillAndItsLength) {
    struct Case {
        const char* type;
        int mode;
        const char* caption;
    };
    const Case cases[] = {
        {"Flash", 0, "Flash · 1 minute"},
        {"Flash", 1, "Flash · 2 minutes"},
        {"Visualize", 2, "Visualize · 5 minutes"},
        {"Name note", 3, "Name note · 20 questions"},
        {"Write note", 4, "Write note · 50 questions"},
        {"Hear note", 5, "Hear note · 100 questions"},
        // A length the settings file cannot name leaves the drill alone.
        {"Show note", -1, "Show note"},
        {"Show note", DrillModeCount, "Show note"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(StartCaption::captionText(QString::fromUtf8(c.type), c.mode),
                  QString::fromUtf8(c.caption));
    }
}

TEST(StartCaptionTest, FollowsTheDrillShownAndKeepsItsTextAsItsName) {
    StartCaption caption;
    caption.showDrill(QStringLiteral("Name note"), 3);
    EXPECT_TRUE(caption.isPredrawn());
    const int counted = caption.width();
    caption.showDrill(QStringLiteral("Flash"), 0);
    EXPECT_EQ(caption.text(), QStringLiteral("Flash · 1 minute"));
    EXPECT_EQ(caption.accessibleName(), caption.text());
    EXPECT_TRUE(caption.isPredrawn());
    EXPECT_LT(caption.width(), counted); // sized to what it says
    // A text without pictures (a translation's) still shows, in the font.
    caption.showDrill(QStringLiteral("Nommer la note"), 3);
    EXPECT_FALSE(caption.isPredrawn());
    EXPECT_GT(caption.width(), 0);
}

} // namespace
