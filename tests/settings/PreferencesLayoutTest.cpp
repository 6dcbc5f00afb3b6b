// Every check box of the preferences dialog shows its whole text inside its
// group, and no two boxes of a group run into each other, on every tab.
#include "PreferencesDialog.h"
#include "PreferencesPage.h"

#include <QCheckBox>
#include <QTabBar>

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

TEST(PreferencesLayout, CheckBoxesFitTheirGroupsWithoutOverlap) {
    PreferencesDialog dialog;
    PreferencesPage* page = dialog.page();
    ASSERT_EQ(page->optionsPane()->findChildren<QCheckBox*>().size(),
              Settings::OptionCount + Settings::StringCount);
    dialog.show();
    for (int tab = 0; tab < page->tabBar()->count(); ++tab) {
        SCOPED_TRACE(page->tabBar()->tabText(tab).toStdString());
        // Nothing lies over the tab: a click there reaches the tab bar.
        const QPoint tabCentre =
            page->tabBar()->mapTo(page, page->tabBar()->tabRect(tab).center());
        EXPECT_EQ(page->childAt(tabCentre), page->tabBar());
        page->tabBar()->setCurrentIndex(tab); // a page is laid out when it shows
        ASSERT_TRUE(page->page(tab)->isVisible());
        const auto boxes = page->page(tab)->findChildren<QCheckBox*>();
        EXPECT_FALSE(boxes.isEmpty());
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
}

} // namespace
