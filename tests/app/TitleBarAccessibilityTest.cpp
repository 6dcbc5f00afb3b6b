// What a screen reader finds in the title bar: a named push button for
// every picture button, each pressed as a click would press it.
#include "app/TitleBar.h"
#include "views/AccessibleFactory.h"
#include "views/PictureButton.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <set>

using namespace kelvaro;

namespace {

TEST(TitleBarAccessibilityTest, ButtonsAreNamedAndPressLikeAClick) {
    installAccessibleFactory();
    TitleBar bar;
    bar.resize(800, TitleBar::Height);
    bar.show();
    QSignalSpy minimised(&bar, &TitleBar::minimiseClicked);
    QSignalSpy maximised(&bar, &TitleBar::maximiseToggled);
    QSignalSpy closed(&bar, &TitleBar::closeClicked);
    const struct {
        const char* name;
        PictureButton* button;
        QSignalSpy* reported; // what a click reports; null where the window listens
    } cases[] = {
        {"Progress", bar.progressButton(), nullptr},
        {"Preferences", bar.preferencesButton(), nullptr},
        {"Guitar switch", bar.skinButton(), nullptr},
        {"Minimise", bar.minimiseButton(), &minimised},
        {"Maximise", bar.maximiseButton(), &maximised},
        {"Close", bar.closeButton(), &closed},
    };
    std::set<QString> names;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(c.button);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::Button);
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(c.name));
        names.insert(iface->text(QAccessible::Name));
        QSignalSpy clicked(c.button, &PictureButton::clicked);
        QAccessibleActionInterface* actions = iface->actionInterface();
        ASSERT_NE(actions, nullptr);
        actions->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(clicked.size(), 1);
        if (c.reported) {
            EXPECT_EQ(c.reported->size(), 1);
        }
    }
    EXPECT_EQ(names.size(), std::size(cases));
    // A disabled button (the preferences during a drill) takes no press.
    bar.preferencesButton()->setEnabled(false);
    QSignalSpy clicked(bar.preferencesButton(), &PictureButton::clicked);
    QAccessible::queryAccessibleInterface(bar.preferencesButton())
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(clicked.isEmpty());
}

} // namespace
