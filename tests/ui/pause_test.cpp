// The pause: P or Pause stops the game and shows "Paused"; P, Pause or space
// goes on. A ball in flight waits by itself when the player turns away.

#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>

#include "window_helpers.h"

namespace crumbleton {
namespace {

using testing::ChooseMenuItem;
using testing::Grab;

// Each test gets a shown, active game window whose ticks are counted, so a test can tell whether
// the game ran by comparing counts before and after.
class PauseTest : public testing::GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        // Every tick the window runs adds one to ticks. The tests use only differences of this
        // count, never its absolute value.
        window->setTickObserver([this] { ++ticks; });
        // The window must be active before a test starts: losing activation is one of the things
        // that pauses a ball in flight.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // Ticks that run while the event loop delivers ten tick periods.
    int TicksOverAWhile() {
        // Zero while paused or stopped. A positive result shows the window's timer ran during the
        // spin.
        const int before = ticks;
        testing::SpinFor(10);
        return ticks - before;
    }

    void Serve() {
        QTest::keyClick(window, Qt::Key_Space);
        // A failed ASSERT here returns only from Serve, not from the test that called it.
        ASSERT_NE(game().BallSpeedY, 0);
    }

    // Starts at 0 in each fixture and only ever goes up, so a count taken before a spin is never
    // above one taken after.
    int ticks = 0;
};

TEST_F(PauseTest, PausedNothingMovesAndTheGameKeysChangeNothing) {
    struct Case {
        const char* name;
        Qt::Key pause, resume;
    };
    const Case cases[] = {
        {"P, then P", Qt::Key_P, Qt::Key_P},
        {"Pause, then Pause", Qt::Key_Pause, Qt::Key_Pause},
        {"P, then space", Qt::Key_P, Qt::Key_Space},
        {"Pause, then P", Qt::Key_Pause, Qt::Key_P},
    };
    // All cases share one window in turn, so each case sets the ball up afresh and releases what
    // it pressed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmGame& g = game();
        // A diagonal flight from a spot clear of the paddles, so any tick that ran would visibly
        // move the ball.
        g.BallSpeedX = 50, g.BallSpeedY = -50;
        g.shpBall.Left = 3000, g.shpBall.Top = 6000;
        // Right is held down while the pause key is pressed, to check that pausing lets go of a
        // held arrow.
        QTest::keyPress(window, Qt::Key_Right);
        QTest::keyClick(window, c.pause);
        ASSERT_TRUE(window->paused());
        EXPECT_EQ(g.PaddleSpeed, 0) << "a held arrow is let go";
        const float ballLeft = g.shpBall.Left, paddleLeft = g.shpPaddle[0].Left;

        // Arrow presses and releases during the pause must neither set a paddle speed nor, through
        // a tick, move anything.
        QTest::keyPress(window, Qt::Key_Left);
        QTest::keyRelease(window, Qt::Key_Left);
        QTest::keyPress(window, Qt::Key_Right);
        EXPECT_EQ(TicksOverAWhile(), 0);
        EXPECT_EQ(g.PaddleSpeed, 0);
        EXPECT_EQ(g.shpBall.Left, ballLeft);
        EXPECT_EQ(g.shpPaddle[0].Left, paddleLeft);

        // After resuming, ticks run again and the ball moves on with both speeds still non-zero.
        QTest::keyClick(window, c.resume);
        EXPECT_FALSE(window->paused());
        EXPECT_GT(TicksOverAWhile(), 0);
        EXPECT_NE(g.shpBall.Left, ballLeft);
        EXPECT_TRUE(g.BallSpeedX != 0 && g.BallSpeedY != 0) << "the ball flies on";
        // Releasing Right here keeps a held key from leaking into the next case.
        QTest::keyRelease(window, Qt::Key_Right);
    }
}

// The ball starts parked (speed 0), and space here only ends the pause. Serving as well would set
// the speeds and hide the start message.
TEST_F(PauseTest, SpaceResumesWithoutServing) {
    ASSERT_EQ(game().BallSpeedX, 0);
    QTest::keyClick(window, Qt::Key_P);
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_FALSE(window->paused());
    EXPECT_EQ(game().BallSpeedX, 0);
    EXPECT_EQ(game().BallSpeedY, 0);
    EXPECT_TRUE(game().lblMessage.Visible);
}

TEST_F(PauseTest, PausedShowsPausedOverTheFieldAndResumedTakesItAway) {
    // With the timer stopped, the three grabs can differ only by the pause overlay. This is why
    // resumed must equal playing pixel for pixel.
    window->stopTicking();
    const QImage playing = Grab(window->view());
    window->setPaused(true);
    const QImage paused = Grab(window->view());
    window->setPaused(false);
    const QImage resumed = Grab(window->view());

    EXPECT_EQ(resumed, playing);
    // Across the middle of the field: dimmed, with light text on it.
    const qreal dpr = paused.devicePixelRatio();
    // Converts twips to device pixels of the grab: divide by kTwipsPerPixel, then multiply by the
    // grab's device pixel ratio, and round.
    const auto px = [dpr](float twips) { return qRound(twips / kTwipsPerPixel * dpr); };
    const QColor field = Expected(game().shpField.BackColor);
    int dimmed = 0, text = 0;
    // Scans a band 900 twips tall (4600 to 5500) and 8600 twips wide (200 to 8800) across the
    // middle of the field.
    for (int y = px(4600); y < px(5500); ++y) {
        for (int x = px(200); x < px(8800); ++x) {
            const int lightness = paused.pixelColor(x, y).lightness();
            // "Dimmed" means darker than half the field colour's lightness. "Text" means lightness
            // above 200, on Qt's 0 to 255 scale.
            if (lightness < field.lightness() / 2) ++dimmed;
            if (lightness > 200) ++text;
        }
    }
    // The band covers 8600 × 900 twips. The threshold of 8000 × 400 is about 41% of it, which
    // leaves room for the text and the band's edges.
    EXPECT_GT(dimmed, px(8000) * px(400));
    // Pixel counts grow with the square of the ratio, so at dpr 2 this demands more than 400 light
    // pixels.
    EXPECT_GT(text, 100 * dpr * dpr);
    // The panel beside the field stays as it was.
    const QRect panel(QPoint(px(9000), 0), QPoint(paused.width() - 1, paused.height() - 1));
    EXPECT_EQ(paused.copy(panel), playing.copy(panel));
}

TEST_F(PauseTest, ABallInFlightWaitsWhenThePlayerTurnsAway) {
    struct Case {
        const char* name;
        bool inFlight;
        std::function<void()> turnAway, comeBack;
        bool paused;
    };
    const Case cases[] = {
        {"another window activated, in flight", true, [this] { navigator.Show(Screen::Instructions); },
         [this] { window->activateWindow(); }, true},
        {"minimised, in flight", true, [this] { window->showMinimized(); }, [this] { window->showNormal(); },
         true},
        {"another window activated, parked", false, [this] { navigator.Show(Screen::Instructions); },
         [this] { window->activateWindow(); }, false},
    };
    // Each case serves or not, turns away, checks the pause state, comes back, and then resets so
    // the next case starts unpaused with a parked ball.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.inFlight) Serve();
        c.turnAway();
        // Waits until the turning away has taken effect, whichever of the two signs shows it
        // first. The short spin after it gives a pending pause time to arrive.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->paused() || !window->isActiveWindow(); }));
        testing::SpinFor(2);
        EXPECT_EQ(window->paused(), c.paused);
        // Back at the game, it waits for the player.
        c.comeBack();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        EXPECT_EQ(window->paused(), c.paused);
        if (c.paused) {
            EXPECT_EQ(TicksOverAWhile(), 0);
        }
        // Undoes the case: ends any pause, hides the instructions if they were shown, and parks
        // the ball again.
        window->setPaused(false);
        if (navigator.instructionsWindow()) navigator.instructionsWindow()->hide();
        game().BallSpeedX = game().BallSpeedY = 0;
    }
}

TEST_F(PauseTest, AnOpenMenuHoldsTheRallyApartFromThePause) {
    QMenuBar* bar = window->menuBar();
    // Any menu of the bar holds the game, a submenu of one as well.
    QMenu* view = bar->actions().at(1)->menu();
    QMenu* size = view->addMenu("&Size");
    size->addAction("&Large");
    const auto openMenu = [bar](QMenu* menu) {
        // Clicks the centre of the menu's title in the bar, then waits until Qt reports that menu
        // as the active popup.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([menu] { return QApplication::activePopupWidget() == menu; }));
    };
    struct Case {
        const char* name;
        bool pausedBefore;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"File", false, [&] { openMenu(bar->actions().at(0)->menu()); }},
        {"a submenu", false,
         [&] {
             openMenu(view);
             // Opens the submenu by keyboard: its entry is made active, then Right opens it.
             view->setActiveAction(size->menuAction());
             QTest::keyClick(view, Qt::Key_Right);
             ASSERT_TRUE(QTest::qWaitFor([size] { return QApplication::activePopupWidget() == size; }));
         }},
        {"File, paused", true, [&] { openMenu(bar->actions().at(0)->menu()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmGame& g = game();
        // The same diagonal flight as in the first test, from (3000, 6000). Any tick during the
        // open menu would move shpBall.Left off 3000.
        g.BallSpeedX = 50, g.BallSpeedY = -50;
        g.shpBall.Left = 3000, g.shpBall.Top = 6000;
        window->setPaused(c.pausedBefore);
        const QImage before = Grab(window->view());

        c.open();
        EXPECT_EQ(TicksOverAWhile(), 0);
        EXPECT_EQ(g.shpBall.Left, 3000);
        EXPECT_EQ(window->paused(), c.pausedBefore);
        // An identical grab shows that an open menu draws no overlay, unlike a real pause.
        EXPECT_EQ(Grab(window->view()), before) << "no \"Paused\" of its own";

        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        EXPECT_EQ(window->paused(), c.pausedBefore);
        if (c.pausedBefore) {
            EXPECT_EQ(TicksOverAWhile(), 0) << "closing the menu ends no pause";
            window->setPaused(false);
        } else {
            EXPECT_GT(TicksOverAWhile(), 0);
            EXPECT_NE(g.shpBall.Left, 3000);
        }
    }
}

TEST_F(PauseTest, TheGameMenuWorksWhilePaused) {
    frmGame& g = game();
    Serve();
    // Lives set to 2, so Reset's 3 is a visible change.
    g.lblLives.Caption = "2";
    QTest::keyClick(window, Qt::Key_P);

    ChooseMenuItem(window, "&Reset");
    EXPECT_EQ(g.lblLives.Caption, "3");
    EXPECT_TRUE(window->paused()) << "the fresh game waits for the player too";
    EXPECT_EQ(TicksOverAWhile(), 0);

    // Going to the menu ends the pause and hides the game, and ticks are still counted while it is
    // hidden.
    ChooseMenuItem(window, "&Menu");
    EXPECT_TRUE(navigator.startWindow()->isVisible());
    EXPECT_FALSE(window->paused());
    // The hidden screen ticks on, as it must for the colour options.
    EXPECT_GT(TicksOverAWhile(), 0);
    // Coming back to the game does not bring the earlier pause back.
    navigator.Show(Screen::Game);
    EXPECT_FALSE(window->paused());
}

}  // namespace
}  // namespace crumbleton
