// Every drill the preferences can choose has its caption beside Start drawn
// beforehand, so the main window shows it without loading a font: the art
// generator's caption table and the preferences' names agree.
#include "model/DrillChoice.h"
#include "views/DrillTexts.h"
#include "views/StartCaption.h"

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

TEST(StartCaptionPredrawnTest, EveryDrillAndLengthIsPredrawn) {
    StartCaption caption;
    for (int type = 0; type < DrillTypeCount; ++type)
        for (int mode = 0; mode < DrillModeCount; ++mode) {
            caption.showDrill(DrillTexts::typeName(type), mode);
            SCOPED_TRACE(caption.text().toStdString());
            EXPECT_TRUE(caption.isPredrawn());
        }
}

} // namespace
