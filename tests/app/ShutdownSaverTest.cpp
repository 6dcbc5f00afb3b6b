// The choices saved when the program is ended by a signal: the handler only
// wakes the event loop, which saves and then asks the program to end.
#include "app/ShutdownSaver.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

using namespace kelvaro;

namespace {

TEST(ShutdownSaver, ATerminatingSignalSavesThenAsksToQuit) {
    const int signals[] = {SIGTERM, SIGHUP, SIGINT};
    for (const int number : signals) {
        SCOPED_TRACE(number);
        int saves = 0;
        ShutdownSaver saver([&saves] { ++saves; });
        QSignalSpy quit(&saver, &ShutdownSaver::quitRequested);
        // Without the saver's handler this would end the test program.
        ASSERT_EQ(std::raise(number), 0);
        EXPECT_EQ(saves, 0); // nothing happens inside the handler
        ASSERT_TRUE(quit.wait(5000));
        EXPECT_EQ(saves, 1);
        EXPECT_EQ(quit.takeFirst().at(0).toInt(), number);
    }
}

TEST(ShutdownSaver, GoneItLeavesTheSignalsAsItFoundThem) {
    struct sigaction before {};
    ASSERT_EQ(::sigaction(SIGTERM, nullptr, &before), 0);
    {
        ShutdownSaver saver([] {});
        struct sigaction during {};
        ::sigaction(SIGTERM, nullptr, &during);
        EXPECT_NE(during.sa_handler, before.sa_handler);
    }
    struct sigaction after {};
    ::sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

} // namespace
