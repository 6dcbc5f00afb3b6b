// Every check box of the preferences dialog shows its whole text inside its
// group, and the two columns of string boxes do not run into each other.
#include "PreferencesDialog.h"

#include <QCheckBox>

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

TEST(PreferencesLayout, CheckBoxesFitTheirGroupsWithoutOverlap) {
    PreferencesDialog dialog;
    const auto boxes = dialog.findChildren<QCheckBox*>();
    ASSERT_EQ(boxes.size(), Settings::OptionCount + Settings::StringCount);
    for (const QCheckBox* box : boxes) {
        SCOPED_TRACE(box->text().toStdString());
        const QWidget* group = box->parentWidget();
        // The text needs the box's size hint; the group's frame takes a pixel.
        EXPECT_GE(box->width(), box->sizeHint().width());
        EXPECT_LE(box->geometry().right(), group->width() - 2);
        for (const QCheckBox* other : boxes) {
            if (other != box && other->parentWidget() == group) {
                EXPECT_FALSE(box->geometry().intersects(other->geometry()))
                    << "runs into " << other->text().toStdString();
            }
        }
    }
}

} // namespace
