#pragma once

// The progress window reads the history on a worker thread; these wait for
// the figures to arrive (the test's event loop runs meanwhile).
#include "app/ProgressController.h"
#include "views/ProgressWindow.h"

#include <QComboBox>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace kelvaro {

inline bool loadedAfter(ProgressController& controller, const std::function<void()>& action) {
    QSignalSpy loaded(&controller, &ProgressController::loaded);
    action();
    return loaded.count() > 0 || loaded.wait(20'000);
}

inline ProgressWindow& openLoaded(ProgressController& controller) {
    EXPECT_TRUE(loadedAfter(controller, [&] { controller.openWindow(); }));
    return *controller.window();
}

inline void chooseSkill(ProgressController& controller, Skill skill) {
    QComboBox& list = *controller.window()->skillList();
    if (list.currentIndex() == static_cast<int>(skill))
        return;
    EXPECT_TRUE(loadedAfter(controller, [&] { list.setCurrentIndex(static_cast<int>(skill)); }));
}

} // namespace kelvaro
