// Entry point of the widget tests: one application object on Qt's
// offscreen platform (unless the caller chose another), then GoogleTest.
#include "ErrorSink.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    kelvaro::KelvaroApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
