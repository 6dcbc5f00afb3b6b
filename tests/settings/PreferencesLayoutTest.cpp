// Every check box of the preferences dialog shows its whole text inside its
// group, and the two columns of string items do not run into each other.
#include "PreferencesTestSupport.h"

#include <QCheckBox>
#include <QGroupBox>

#include <gtest/gtest.h>

using namespace kelvaro;
using namespace kelvaro::test;

namespace {

TEST(PreferencesLayout, CheckBoxesFitTheirGroupsWithoutOverlap) {
    SettingsFolder folder;
    FakeHost host;
    PreferencesDialog dialog(host, SettingsStore(folder.path()));
    const auto boxes = dialog.findChildren<QCheckBox*>();
    ASSERT_EQ(boxes.size(), 13); // seven options and six strings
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
