// The silent error sink: an exception escaping an event handler or a timer
// slot is dropped and the program goes on with the next event.
#include "app/ErrorSink.h"

#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace kelvaro;

namespace {

class Thrower : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override {
        ++presses;
        throw std::runtime_error("handler failed");
    }
};

TEST(ErrorSink, ExceptionInAHandlerIsDropped) {
    auto* app = qobject_cast<KelvaroApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    Thrower widget;
    widget.resize(50, 50);
    widget.show();
    const int before = app->droppedErrors();
    QTest::mouseClick(&widget, Qt::LeftButton);
    QTest::mouseClick(&widget, Qt::LeftButton);
    EXPECT_EQ(widget.presses, 2);
    EXPECT_EQ(app->droppedErrors(), before + 2);

    // A throwing timer slot is dropped too, and the loop goes on.
    bool later = false;
    QTimer::singleShot(0, &widget, [] { throw std::logic_error("timer failed"); });
    QTimer::singleShot(5, &widget, [&] { later = true; });
    for (int i = 0; i < 100 && !later; ++i)
        QTest::qWait(10);
    EXPECT_TRUE(later);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    KelvaroApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
