// The ways between the screens, clicked through the real windows.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QKeyEvent>
#include <QTest>
#include <functional>
#include <memory>

#include "colour_window.h"
#include "fake_toolkit.h"
#include "game_window.h"
#include "instructions_window.h"
#include "navigator.h"
#include "start_window.h"
#include "window_helpers.h"

namespace crumbleton {
namespace {

using testing::ChooseMenuItem;
using testing::Click;
using testing::Control;
using ::testing::ElementsAre;
using testing::MessageCloser;
using testing::VisibleScreens;

// The program as it starts: the start menu on view.
struct Program {
    // Each Program owns its own Navigator and puts the start menu on view at once, so every case
    // that builds a fresh Program begins at the start menu with no other screen created yet (the
    // test below checks that the other accessors return null).
    Program() { navigator.Show(Screen::Start); }

    // These accessors only read what the navigator holds, so they return nullptr for a screen that
    // has not been needed yet.
    QWidget* start() const { return navigator.startWindow(); }
    QWidget* instructions() const { return navigator.instructionsWindow(); }
    QWidget* colours() const { return navigator.colourWindow(); }
    GameWindow* game() const { return navigator.gameWindow(); }

    // Declared after the methods but still constructed before the constructor body runs, so Show()
    // in the constructor works on a live navigator.
    Navigator navigator;
};

// Tests reach start(), game() and navigator directly through this base; loops that need fresh
// state build their own local Program t instead.
class NavigationTest : public ::testing::Test, protected Program {};

// Each way runs in its own Program: reach moves to the screen the way starts from, act performs
// the way, and the names of the visible screens must equal shown exactly, in order.
TEST_F(NavigationTest, EveryWayBetweenScreensShowsItsTarget) {
    using Step = std::function<void(Program&)>;
    const Step startGame = [](Program& t) { Click(t.start(), "Command1"); };
    const Step toInstructions = [](Program& t) { Click(t.start(), "cmdInstructions"); };
    // Options is clicked before Colours; the Options click alone changes no screen, as the
    // "Options" way expects only Start.
    const Step toColours = [](Program& t) {
        Click(t.start(), "cmdOptions");
        Click(t.start(), "cmdColours");
    };
    // The reach step for ways that begin at the start menu itself.
    const Step none = [](Program&) {};
    // The game's ticks end it with a message; OK returns to the start menu.
    const auto endOfGame = [](Program& t, std::function<void(frmGame&)> end, const QString& message) {
        // The closer exists before end() changes the model, so it is in place when a tick raises
        // the message; the expected texts start with a space and are compared exactly.
        MessageCloser closer;
        end(t.game()->game());
        // Waits on both conditions, since the message and the return to the start menu are each
        // observed only after ticks have run.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.texts().isEmpty() && t.start()->isVisible(); }));
        EXPECT_EQ(closer.texts(), QStringList{message});
    };
    struct Way {
        const char* name;
        Step reach, act;
        QStringList shown;
    };
    const Way ways[] = {
        {"Start Game!", none, startGame, {"Game"}},
        {"Instructions", none, toInstructions, {"Instructions"}},
        {"Options", none, [](Program& t) { Click(t.start(), "cmdOptions"); }, {"Start"}},
        {"Colours", none, toColours, {"Colours"}},
        {"instructions' Back",
         toInstructions,
         [](Program& t) { Click(t.instructions(), "cmdBack"); },
         {"Start"}},
        {"colours' Back", toColours, [](Program& t) { Click(t.colours(), "cmdBack"); }, {"Start"}},
        {"&Menu", startGame, [](Program& t) { ChooseMenuItem(t.game(), "&Menu"); }, {"Start"}},
        {"&Reset", startGame, [](Program& t) { ChooseMenuItem(t.game(), "&Reset"); }, {"Game"}},
        {"lost game",
         startGame,
         [&](Program& t) {
             // No lives left: the next tick ends the game with the Game Over message.
             endOfGame(
                 t, [](frmGame& g) { g.lblLives.Caption = "0"; }, " Game Over!!");
         },
         {"Start"}},
        {"won game",
         startGame,
         [&](Program& t) {
             endOfGame(
                 t,
                 [](frmGame& g) {
                     // Both values are set before any tick runs, so the first tick sees the
                     // winning points and the grown face together.
                     g.lblPoints.Caption = "6900";
                     g.imgFace.Width = g.imgFace.Height = 2400;  // grown: the message is due
                 },
                 " congratulations, You Win!!");
         },
         {"Start"}},
        {"closing the instructions",
         toInstructions,
         [](Program& t) { t.instructions()->close(); },
         {"Start"}},
        {"closing the colour options", toColours, [](Program& t) { t.colours()->close(); }, {"Start"}},
        {"closing the game", startGame, [](Program& t) { t.game()->close(); }, {"Start"}},
    };
    // The Program is local to each iteration, so no way inherits windows or game state from the
    // one before it.
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        Program t;
        way.reach(t);
        way.act(t);
        EXPECT_EQ(VisibleScreens(t.navigator), way.shown);
    }
}

// The windows are built directly on a recording toolkit, without a navigator, so the order of
// Show, Hide and Quit calls can be compared exactly.
TEST_F(NavigationTest, EachScreenShowsBeforeOrHidesAfterAsItsWayRequires) {
    // A recording toolkit under each screen: the start menu hides itself before
    // showing its target; every way back shows the start menu first.
    testing::FakeToolkit toolkit;
    StartWindow startWindow(toolkit);
    InstructionsWindow instructionsWindow(toolkit);
    ColourWindow colourWindow(toolkit);
    GameWindow gameWindow(toolkit);
    // Stops the game timer, so no tick adds calls while the cases run; the game window is never
    // shown here and is only closed in the last case.
    gameWindow.stopTicking();
    using Act = std::function<void()>;
    struct Case {
        const char* name;
        Act act;
        std::vector<std::string> calls;
    };
    // Returns a deferred action that captures by value, so the table holds actions that run only
    // inside the loop, after the screens are shown and the calls are cleared.
    const auto click = [](QWidget* window, const char* name) {
        return [=] { QTest::mouseClick(Control(window, name), Qt::LeftButton); };
    };
    // Escape where the focus sits, on a button or an option of the screen.
    const auto escape = [](QWidget* window, const char* focus, bool autoRepeat = false) {
        // With autoRepeat true the press imitates an Escape held down since before the screen
        // opened, and that case expects no navigation at all.
        return [=] {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(), autoRepeat);
            QApplication::sendEvent(Control(window, focus), &press);
        };
    };
    const Case cases[] = {
        {"Start Game!", click(&startWindow, "Command1"), {"Hide Start", "Show Game"}},
        {"Instructions", click(&startWindow, "cmdInstructions"), {"Hide Start", "Show Instructions"}},
        {"Options", click(&startWindow, "cmdOptions"), {}},
        {"Colours", click(&startWindow, "cmdColours"), {"Hide Start", "Show Colours"}},
        {"End Game", click(&startWindow, "cmdEnd"), {"Quit"}},
        {"closing the start menu", [&] { startWindow.close(); }, {"Quit"}},
        {"instructions' Back", click(&instructionsWindow, "cmdBack"), {"Show Start", "Hide Instructions"}},
        {"closing the instructions",
         [&] { instructionsWindow.close(); },
         {"Show Start", "Hide Instructions"}},
        {"instructions' Escape", escape(&instructionsWindow, "cmdBack"), {"Show Start", "Hide Instructions"}},
        {"Escape held from before the instructions", escape(&instructionsWindow, "cmdBack", true), {}},
        {"colours' Back", click(&colourWindow, "cmdBack"), {"Show Start", "Hide Colours"}},
        {"closing the colour options", [&] { colourWindow.close(); }, {"Show Start", "Hide Colours"}},
        {"colours' Escape", escape(&colourWindow, "optPink"), {"Show Start", "Hide Colours"}},
        {"closing the game", [&] { gameWindow.close(); }, {"Show Start", "Hide Game"}},
    };
    // Shows the three non-game screens before each case and then clears the record, so only the
    // calls made by act() are compared.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (QWidget* w : std::initializer_list<QWidget*>{&startWindow, &instructionsWindow, &colourWindow})
            w->show();
        toolkit.calls.clear();
        c.act();
        std::vector<std::string> screenCalls;
        // rfind(prefix, 0) == 0 is a prefix test: "Show Start" and "Hide Colours" are kept, "Quit"
        // only as an exact match, and every other recorded call is dropped.
        for (const std::string& call : toolkit.calls)
            if (call.rfind("Show", 0) == 0 || call.rfind("Hide", 0) == 0 || call == "Quit")
                screenCalls.push_back(call);
        EXPECT_EQ(screenCalls, c.calls);
    }
}

// Pointers are compared across visits to prove that a screen is created once and the same object
// is reused afterwards.
TEST_F(NavigationTest, ScreensAreCreatedWhenFirstNeededAndThenKept) {
    EXPECT_EQ(instructions(), nullptr);
    EXPECT_EQ(colours(), nullptr);
    EXPECT_EQ(game(), nullptr);

    Click(start(), "cmdInstructions");
    QWidget* const firstInstructions = instructions();
    ASSERT_NE(firstInstructions, nullptr);
    Click(instructions(), "cmdBack");
    Click(start(), "cmdInstructions");
    EXPECT_EQ(instructions(), firstInstructions);
    Click(instructions(), "cmdBack");
    EXPECT_EQ(colours(), nullptr);
    EXPECT_EQ(game(), nullptr);

    // The game's first tick reads the colour options, which creates their screen, hidden.
    Click(start(), "Command1");
    ASSERT_NE(game(), nullptr);
    // The colour screen comes from the game's first tick rather than from the click, so the test
    // polls until it exists.
    ASSERT_TRUE(QTest::qWaitFor([&] { return colours() != nullptr; }));
    EXPECT_FALSE(colours()->isVisible());
    // The first pointers are saved before going round through &Menu and Options, so the later
    // equality checks prove reuse.
    QWidget* const firstColours = colours();
    GameWindow* const firstGame = game();
    ChooseMenuItem(game(), "&Menu");
    Click(start(), "cmdOptions");
    Click(start(), "cmdColours");
    EXPECT_EQ(colours(), firstColours);
    Click(colours(), "cmdBack");
    Click(start(), "Command1");
    EXPECT_EQ(game(), firstGame);
}

// Opening Colours creates and shows that screen without creating the game.
TEST_F(NavigationTest, ColoursClickCreatesTheColourScreenBeforeAnyGame) {
    Click(start(), "cmdOptions");
    Click(start(), "cmdColours");
    ASSERT_NE(colours(), nullptr);
    EXPECT_TRUE(colours()->isVisible());
    EXPECT_EQ(game(), nullptr);
}

TEST_F(NavigationTest, TheMenuComesBackAsItWasLeftWithStartGameFocused) {
    auto* frame = Control<QGroupBox>(start(), "frmOptions");
    QWidget* startGame = Control(start(), "Command1");
    // Activating a window is the window system's, and takes its time.
    const auto startGameHasTheFocus = [&] {
        // QTest::qWaitFor polls while processing events until the condition holds or its default
        // timeout passes.
        return QTest::qWaitFor([&] { return QApplication::focusWidget() == startGame; });
    };
    EXPECT_FALSE(frame->isVisible());
    EXPECT_TRUE(startGameHasTheFocus());

    Click(start(), "cmdOptions");
    EXPECT_TRUE(frame->isVisible());
    // A second Options click leaves the frame visible, so Options does not toggle the frame off.
    Click(start(), "cmdOptions");
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(VisibleScreens(navigator), QStringList{"Start"});

    // Each visit leaves the menu by a different screen and returns; afterwards the options frame
    // must still be open and Start Game must have the focus again.
    const std::function<void()> visits[] = {
        [&] {
            Click(start(), "cmdColours");
            Click(colours(), "cmdBack");
        },
        [&] {
            Click(start(), "cmdInstructions");
            Click(instructions(), "cmdBack");
        },
        [&] {
            Click(start(), "Command1");
            ChooseMenuItem(game(), "&Menu");
        },
    };
    for (const auto& visit : visits) {
        visit();
        EXPECT_TRUE(frame->isVisible());
        EXPECT_TRUE(startGameHasTheFocus());
    }
}

TEST_F(NavigationTest, StartingAgainAfterLeavingMidRallyShowsAFreshGame) {
    // The two ways out of a running game: the &Menu item and closing the window.
    const std::function<void(GameWindow*)> leave[] = {
        [](GameWindow* game) { ChooseMenuItem(game, "&Menu"); },
        [](GameWindow* game) { game->close(); },
    };
    for (const auto& leaveTheGame : leave) {
        Program t;
        Click(t.start(), "Command1");
        frmGame& g = t.game()->game();
        // One life, some points and a missing brick give the restart visible state to undo; a tick
        // still running in the hidden game could also lose the last life.
        g.lblLives.Caption = "1";
        g.lblPoints.Caption = "2400";
        g.Brick[5].Visible = false;
        // Served, heading for the top edge past the top paddle.
        QTest::keyClick(t.game(), Qt::Key_Space);
        // Serving sets both speeds to 50; overriding the vertical speed to -50 sends the ball up
        // toward the top edge.
        g.BallSpeedY = -50;
        leaveTheGame(t.game());
        // Enough ticks for a ball in flight to be lost at either edge, unless the
        // hidden game sleeps, at rest.
        int ticks = 0;
        // Counts ticks until 40 have run or the hidden game is asleep; the observer is cleared
        // afterwards so no later tick calls a lambda that refers to this iteration's counter.
        t.game()->setTickObserver([&] { ++ticks; });
        ASSERT_TRUE(testing::SpinUntil([&] { return ticks >= 40 || t.game()->sleeping(); }));
        t.game()->setTickObserver({});
        Click(t.start(), "Command1");
        // A fresh game shows three lives, no points, every brick, the ball at rest and the start
        // message.
        EXPECT_EQ(g.lblLives.Caption, "3");
        EXPECT_EQ(g.lblPoints.Caption, "0");
        EXPECT_TRUE(g.Brick[5].Visible);
        EXPECT_EQ(g.BallSpeedX, 0);
        EXPECT_EQ(g.BallSpeedY, 0);
        EXPECT_TRUE(g.lblMessage.Visible);
    }
}

// Minimised, then closed from the taskbar or ended behind the player's back: the
// way back in brings the window on view again.
TEST_F(NavigationTest, AMinimisedScreenComesBackOnView) {
    using Step = std::function<void(Program&)>;
    // reach opens the screen, screen returns its widget, leave exits while it is minimised, and
    // back is the way in again.
    struct Case {
        const char* name;
        Step reach;
        std::function<QWidget*(Program&)> screen;
        Step leave, back;
    };
    const Step startGame = [](Program& t) { Click(t.start(), "Command1"); };
    const Step toInstructions = [](Program& t) { Click(t.start(), "cmdInstructions"); };
    const Step toColours = [](Program& t) {
        Click(t.start(), "cmdOptions");
        Click(t.start(), "cmdColours");
    };
    // Closes every visible minimised top-level window, which here is only the screen this case
    // minimised.
    const Step close = [](Program&) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->isMinimized()) w->close();
    };
    const Case cases[] = {
        {"game closed", startGame, [](Program& t) -> QWidget* { return t.game(); }, close, startGame},
        {"game lost", startGame, [](Program& t) -> QWidget* { return t.game(); },
         [](Program& t) {
             // Dismisses the Game Over message that the next tick raises once the lives read zero.
             MessageCloser closer;
             t.game()->game().lblLives.Caption = "0";
             ASSERT_TRUE(QTest::qWaitFor([&] { return t.start()->isVisible(); }));
         },
         startGame},
        {"instructions closed", toInstructions, [](Program& t) -> QWidget* { return t.instructions(); },
         close, toInstructions},
        {"colours closed", toColours, [](Program& t) -> QWidget* { return t.colours(); }, close,
         [](Program& t) { Click(t.start(), "cmdColours"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program t;
        c.reach(t);
        QWidget* screen = c.screen(t);
        screen->showMinimized();
        // Minimising is done by the window system, so the test waits for it before leaving.
        ASSERT_TRUE(QTest::qWaitFor([&] { return screen->isMinimized(); }));
        c.leave(t);
        ASSERT_TRUE(t.start()->isVisible());
        c.back(t);
        // Coming back must restore the window, not merely mark it visible: it must not stay
        // minimised and must become active.
        EXPECT_TRUE(screen->isVisible());
        EXPECT_FALSE(screen->isMinimized());
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen));
    }
}

}  // namespace
}  // namespace crumbleton
