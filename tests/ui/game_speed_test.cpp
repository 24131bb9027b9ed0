// The game's speed and its audio guidance, as the game window runs them.

#include <gtest/gtest.h>

#include <QMenu>
#include <cmath>
#include <vector>

#include "window_helpers.h"

namespace crumbleton {
namespace {

QMenu* SpeedMenu(GameWindow* window) {
    const QString title = QCoreApplication::translate("GameWindow", WindowChoices()[0].menuEntry);
    for (QAction* menu : window->menuBar()->actions())
        for (QAction* item : menu->menu()->actions())
            if (item->menu() != nullptr && item->text() == title) return item->menu();
    ADD_FAILURE() << "no submenu " << title.toStdString();
    return nullptr;
}

// The indexes of the submenu's checked entries.
std::vector<int> Checked(QMenu* speeds) {
    std::vector<int> checked;
    for (int i = 0; i < speeds->actions().size(); ++i)
        if (speeds->actions()[i]->isChecked()) checked.push_back(i);
    return checked;
}

class GameSpeedTest : public testing::GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        speeds = SpeedMenu(window);
        ASSERT_NE(speeds, nullptr);
        ASSERT_EQ(speeds->actions().size(), std::ssize(kGameSpeeds));
    }
    // The ball's move in the next tick of the timer, twips.
    QPointF NextMove() {
        const QPointF before(game().shpBall.Left, game().shpBall.Top);
        bool ticked = false;
        window->setTickObserver([&] { ticked = true; });
        EXPECT_TRUE(testing::SpinUntil([&] { return ticked; }));
        window->setTickObserver({});
        return QPointF(game().shpBall.Left, game().shpBall.Top) - before;
    }
    QMenu* speeds = nullptr;
};

// Each speed only spaces the ticks out: the timer's period grows and stays so
// through a pause and a hidden game's sleep, and a tick moves the ball as far.
TEST_F(GameSpeedTest, ASlowerSpeedSpacesTheTicksOutAndKeepsEveryStep) {
    EXPECT_EQ(window->tickPeriod(), kTickPeriod);
    EXPECT_EQ(Checked(speeds), std::vector{0});
    const std::chrono::milliseconds periods[] = {std::chrono::milliseconds(16), std::chrono::milliseconds(21),
                                                 std::chrono::milliseconds(32)};
    for (int index : {1, 2, 0}) {
        SCOPED_TRACE(kGameSpeeds[index]);
        speeds->actions()[index]->trigger();
        EXPECT_EQ(Checked(speeds), std::vector{index});
        EXPECT_EQ(window->tickPeriod(), periods[index]);

        QTest::keyClick(window, Qt::Key_Space);
        const QPointF move = NextMove();
        EXPECT_EQ(std::abs(move.x()), 50);
        EXPECT_EQ(std::abs(move.y()), 50);

        window->setPaused(true);
        window->setPaused(false);
        EXPECT_EQ(window->tickPeriod(), periods[index]) << "after a pause";

        // Left with the ball parked, the hidden game sleeps; shown again, it ticks at its speed.
        testing::ChooseMenuItem(window, "&Menu");
        ASSERT_TRUE(testing::SpinUntil([&] { return window->sleeping(); }));
        navigator.Show(Screen::Game);
        ASSERT_FALSE(window->sleeping());
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        EXPECT_EQ(window->tickPeriod(), periods[index]) << "after sleeping";
        EXPECT_EQ(Checked(speeds), std::vector{index});
    }
}

TEST_F(GameSpeedTest, ItsKeyStepsRoundTheSpeedsAndEveryStartIsAtFullSpeed) {
    for (int expected : {1, 2, 0, 1}) {
        QTest::keyClick(window, WindowChoices()[0].stepKey);
        EXPECT_EQ(window->speed(), expected);
        EXPECT_EQ(Checked(speeds), std::vector{expected});
        EXPECT_EQ(window->tickPeriod(), TickPeriodAt(kGameSpeeds[expected]));
    }
    Navigator another;
    another.Show(Screen::Game);
    EXPECT_EQ(another.gameWindow()->speed(), 0);
    EXPECT_EQ(another.gameWindow()->tickPeriod(), kTickPeriod);
}

// The tone sounds only while the ball flies with nothing holding it, and follows it.
TEST_F(GameSpeedTest, TheGuidanceFollowsTheBallInFlightAndFallsSilentWhileTheGameWaits) {
    const auto cue = [&] { return window->guidanceCue(); };
    QTest::keyClick(window, Qt::Key_Space);
    NextMove();
    EXPECT_FALSE(cue().sounding) << "off until switched on";

    QTest::keyClick(window, Qt::Key_G);
    ASSERT_TRUE(window->guidance());
    NextMove();
    ASSERT_TRUE(cue().sounding);
    const frmGame& g = game();
    const float offset =
        g.shpBall.Left + g.shpBall.Width / 2 - (g.shpPaddle[0].Left + g.shpPaddle[0].Width / 2);
    EXPECT_NEAR(cue().pan, offset / (g.shpField.Width / 2), 1e-3);
    // The paddles move away to the left: the ball is heard further right.
    const float pan = cue().pan;
    QTest::keyPress(window, Qt::Key_Left);
    NextMove();
    NextMove();
    QTest::keyRelease(window, Qt::Key_Left);
    EXPECT_GT(cue().pan, pan);

    window->setPaused(true);
    EXPECT_FALSE(cue().sounding) << "paused";
    window->setPaused(false);
    NextMove();
    EXPECT_TRUE(cue().sounding);

    QTest::keyClick(window, Qt::Key_G);
    EXPECT_FALSE(cue().sounding) << "switched off";
    QTest::keyClick(window, Qt::Key_G);
    testing::ChooseMenuItem(window, "&Reset");
    game().BallSpeedX = game().BallSpeedY = 0;
    NextMove();
    EXPECT_FALSE(cue().sounding) << "waiting for the serve";
}

}  // namespace
}  // namespace crumbleton
