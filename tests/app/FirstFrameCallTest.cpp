#include "app/FirstFrameCall.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// What the call waits for is the window's first frame: events alone do not
// make it run, one paint makes it run once, and later paints never again.
TEST(FirstFrameCallTest, RunsOnceAfterTheFirstPaint) {
    QWidget window;
    window.resize(120, 80);
    int calls = 0;
    QPointer<FirstFrameCall> call = new FirstFrameCall(window, [&calls] { ++calls; });

    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0) << "ran before the window was painted";

    window.show();
    window.repaint(); // the paint event is sent here and now
    EXPECT_EQ(calls, 0) << "ran inside the paint, before the frame was done";
    EXPECT_TRUE(QTest::qWaitFor([&calls] { return calls > 0; }, 2000));
    EXPECT_EQ(calls, 1);

    window.repaint();
    QTest::qWait(20);
    EXPECT_EQ(calls, 1) << "ran again on a later paint";
    EXPECT_TRUE(call.isNull()) << "outlived its one call";
}

} // namespace
