/*
 * Checks a statistics panel in two ways: texts written to its lines are read back through the
 * panel alone, then a synthetic mouse press on the child covering the lines must reach the panel's
 * own signal.
 */
#include "views/StatisticsPanel.h"

#include "views/VerdictBanner.h"

#include <QMouseEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

constexpr StatisticsLine AllLines[] = {StatisticsLine::Questions, StatisticsLine::Correct,
                                       StatisticsLine::Wrong, StatisticsLine::SuccessRate,
                                       StatisticsLine::Time};

TEST(StatisticsPanelTest, EachLineShowsItsOwnText) {
    StatisticsPanel panel;
    EXPECT_EQ(panel.lineText(StatisticsLine::Questions), "total questions:");
    EXPECT_EQ(panel.lineText(StatisticsLine::Time), "time elapsed:");
    for (const StatisticsLine line : AllLines)
        panel.setLine(line, QStringLiteral("line %1").arg(int(line)));
    for (const StatisticsLine line : AllLines)
        EXPECT_EQ(panel.lineText(line), QStringLiteral("line %1").arg(int(line)));
    // The text set for 9 must not be kept under any line: reading that value back gives an empty
    // string.
    panel.setLine(static_cast<StatisticsLine>(9), QStringLiteral("nowhere"));
    EXPECT_EQ(panel.lineText(static_cast<StatisticsLine>(9)), "");
    ASSERT_NE(panel.banner(), nullptr);
    EXPECT_TRUE(panel.rect().contains(panel.banner()->geometry()));
}

TEST(StatisticsPanelTest, AnyPressOverTheLinesGrabsThePanel) {
    QWidget client;
    client.resize(800, 500);
    auto* panel = new StatisticsPanel(&client);
    new QWidget(&client); // a sibling the panel comes in front of
    QSignalSpy grabbed(panel, &StatisticsPanel::dragPressed);
    const QPoint overALine(40, 30);
    QWidget* target = panel->childAt(overALine);
    ASSERT_EQ(target, panel->dragHandle());
    // The event needs the point in its receiver's coordinates, while the signal is expected to
    // report the same point in global ones.
    const QPoint local = target->mapFrom(panel, overALine);
    QMouseEvent press(QEvent::MouseButtonPress, local, target->mapToGlobal(local), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    ASSERT_EQ(grabbed.size(), 1);
    EXPECT_EQ(grabbed.at(0).at(0).toPoint(), panel->mapToGlobal(overALine));
    // Qt stacks later children in front, and the sibling was last until the press raised the
    // panel.
    EXPECT_EQ(client.children().last(), panel);
}

} // namespace
