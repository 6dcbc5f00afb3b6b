// Entry point of the high-density tests: the widget tests' offscreen
// platform with every screen at two device pixels per logical pixel.
#include "app/ErrorSink.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    testing::InitGoogleTest(&argc, argv);
    kelvaro::KelvaroApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
