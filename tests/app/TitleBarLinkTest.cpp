// The title bar's link is drawn from the art generator's pictures, so the
// first frame needs no font, and keeps its caption for accessibility.
#include "app/ProgramInfo.h"
#include "app/TitleBar.h"
#include "views/PredrawnLabel.h"

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

TEST(TitleBarLinkTest, ShowsTheCaptionFromPicturesAtItsSize) {
    TitleBar bar;
    PredrawnLabel* link = bar.link();
    const QString caption = QString::fromLatin1(ProgramInfo::WebCaption);
    EXPECT_EQ(link->text(), caption);
    EXPECT_EQ(link->accessibleName(), caption);
    EXPECT_TRUE(link->isPredrawn()) << "the art generator's table lacks the caption";
    EXPECT_EQ(link->size(), link->sizeHint());
    EXPECT_GT(link->width(), 40);
    EXPECT_GT(link->height(), 8);
}

} // namespace
