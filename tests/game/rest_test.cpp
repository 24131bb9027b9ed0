// AtRest against the real tick: wherever it says a tick could change nothing but
// the colours, a tick must leave every control, every game variable and the
// toolkit untouched once the colours are applied.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "fake_toolkit.h"
#include "frm_game.h"
#include "layout.h"

namespace crumbleton {
namespace {

// The whole screen: every control, the screen's own colour and the variables.
struct Snapshot {
    // Each control is copied by value in stacking order, so the defaulted comparison below catches
    // a change to any property of any control, not just its position.
    std::vector<std::variant<Shape, Label, Image>> controls;
    Colour back;
    std::vector<int> variables;
    // The count of calls the fake toolkit recorded; a tick that reaches the toolkit at all grows
    // it, so such side effects show up without comparing what was asked.
    std::size_t requests;
    bool operator==(const Snapshot&) const = default;
};

// Only the integers listed here are compared, in this fixed order; a game variable left out of
// this list can change in a resting tick unnoticed.
Snapshot Take(const frmGame& g, const testing::FakeToolkit& toolkit) {
    Snapshot s{{},
               g.BackColor,
               {g.BallSpeedX, g.BallSpeedY, g.PaddleSpeed, g.BananaFalling, g.ShieldFalling, g.LifeFalling,
                g.PowerUpRoll},
               toolkit.calls.size()};
    // StackingOrder yields pointers to the game's controls; each is dereferenced and copied so
    // later ticks cannot alter the snapshot.
    for (const ControlRef& ref : g.StackingOrder())
        std::visit([&](const auto* control) { s.controls.emplace_back(*control); }, ref);
    return s;
}

// Checks the promise in the game's present state; returns what AtRest said.
bool CheckRest(frmGame& game, const testing::FakeToolkit& toolkit, const std::string& where) {
    // When AtRest says no, nothing is asserted; the caller only learns the answer.
    if (!game.AtRest()) return false;
    // The colours are applied before the snapshot because the promise allows a resting tick to
    // change colours; without this step a colour update would read as a broken promise.
    game.ApplyColours();
    const Snapshot before = Take(game, toolkit);
    game.Timer1_Timer();
    EXPECT_TRUE(Take(game, toolkit) == before) << "a tick changed a game at rest: " << where;
    return true;
}

// A game left through the menu, after the tick that parks its ball on the paddle.
void LeaveBehind(frmGame& game) {
    // Leaving through the menu still needs one tick to carry the ball to the paddle's middle, as
    // the first fixture test checks, so this helper adds it.
    game.mnuFileMenu_Click();
    game.Timer1_Timer();
}

class RestTest : public ::testing::Test {
protected:
    // The member hides the free function of the same name, so the call must be qualified to reach
    // it.
    bool CheckRest(const std::string& where) { return crumbleton::CheckRest(game, toolkit, where); }

    testing::FakeToolkit toolkit;
    frmGame game{toolkit};
};

TEST_F(RestTest, AGameLeftThroughTheMenuRestsAfterOneTick) {
    game.Form_Load();
    game.Form_KeyDown(kKeySpace, 0);
    // Fifty ticks after the serve leave the ball in flight, away from the paddle.
    for (int i = 0; i < 50; ++i) game.Timer1_Timer();
    game.mnuFileMenu_Click();
    // The ball waits above the paddle's middle: one tick still moves it there.
    EXPECT_FALSE(game.AtRest());
    game.Timer1_Timer();
    EXPECT_TRUE(CheckRest("left through the menu"));
}

// One property away from a game at rest, and whether the game may sleep there.
struct Change {
    const char* name;
    std::function<void(frmGame&)> apply;
    // What AtRest must answer after the change; CheckRest also runs a tick whenever it answers
    // yes.
    bool rests;
};

TEST(RestChangeTest, OneChangeFromRest) {
    const std::vector<Change> changes = {
        {"nothing", [](frmGame&) {}, true},
        {"a ball served", [](frmGame& g) { g.BallSpeedY = -50; }, false},
        {"a ball with only a sideways speed", [](frmGame& g) { g.BallSpeedX = 50; }, false},
        {"an arrow held", [](frmGame& g) { g.PaddleSpeed = -105; }, false},
        {"the ball a twip off the paddle's middle", [](frmGame& g) { g.shpBall.Left += 1; }, false},
        {"a banana falling", [](frmGame& g) { g.BananaFalling = 45; }, false},
        {"a shield falling", [](frmGame& g) { g.ShieldFalling = 45; }, false},
        {"a life falling", [](frmGame& g) { g.LifeFalling = 45; }, false},
        {"the last brick struck", [](frmGame& g) { g.lblPoints.Caption = "6900"; }, false},
        {"no lives left", [](frmGame& g) { g.lblLives.Caption = "0"; }, false},
        {"one life left", [](frmGame& g) { g.lblLives.Caption = "1"; }, true},
        {"the paddles at the left wall",
         [](frmGame& g) {
             // The ball's Left goes back to the paddle's middle, the place a parked ball takes, so
             // only the paddles' place differs from the resting state.
             g.shpPaddle[0].Left = g.shpPaddle[1].Left = g.shpField.Left;
             g.shpBall.Left = g.shpPaddle[0].Left + g.shpPaddle[0].Width / 2;
         },
         true},
        {"the banana caught, the paddles still to grow",
         [](frmGame& g) {
             // The caption with the paddles still at their normal width means they must still
             // grow, so the game cannot rest.
             g.imgBananna.Visible = false;
             g.lblTime.Caption = "20";
         },
         false},
        {"the countdown running",
         [](frmGame& g) {
             g.imgBananna.Visible = false;
             g.shpPaddle[0].Width = g.shpPaddle[1].Width = kLargePaddleWidth;
             g.lblTime.Caption = "12.5";
         },
         false},
        {"the paddles shrinking",
         [](frmGame& g) {
             g.imgBananna.Visible = false;
             // A width between the normal and the large one is read as a paddle still shrinking.
             g.shpPaddle[0].Width = g.shpPaddle[1].Width = 2000;
         },
         false},
        {"the large paddle spent",
         [](frmGame& g) {
             g.imgBananna.Visible = false;
             g.shpPaddle[0].Width = g.shpPaddle[1].Width = 1689;
             // A new width moves the paddle's middle, so the ball is put back on it; otherwise the
             // ball's first tick would move it.
             g.shpBall.Left = g.shpPaddle[0].Left + g.shpPaddle[0].Width / 2;
         },
         true},
        {"the shield up", [](frmGame& g) { g.shpShield[0].Visible = g.shpShield[1].Visible = true; }, true},
        {"a shown life on the paddle",
         [](frmGame& g) {
             g.imgLive.Left = g.shpPaddle[0].Left;
             g.imgLive.Top = g.shpPaddle[0].Top;
         },
         false},
        {"a hidden shield picture on the paddle",
         [](frmGame& g) {
             // Even hidden, the picture lying on the paddle must keep AtRest false.
             g.imgshield.Visible = false;
             g.imgshield.Left = g.shpPaddle[0].Left;
             g.imgshield.Top = g.shpPaddle[0].Top;
         },
         false},
        {"the ball on a brick",
         [](frmGame& g) {
             g.shpPaddle[0].Top = g.Brick[20].Top + 300;
             g.shpBall.Top = g.Brick[20].Top + 10;
             g.shpPaddle[0].Left = g.Brick[20].Left - g.shpPaddle[0].Width / 2;
             g.shpBall.Left = g.shpPaddle[0].Left + g.shpPaddle[0].Width / 2;
         },
         false},
        {"the ball on a struck-out brick's place",
         [](frmGame& g) {
             // The same placing as the case before, but with the brick struck out: with nothing to
             // strike, the parked ball may rest.
             g.Brick[20].Visible = false;
             g.shpPaddle[0].Top = g.Brick[20].Top + 300;
             g.shpBall.Top = g.Brick[20].Top + 10;
             g.shpPaddle[0].Left = g.Brick[20].Left - g.shpPaddle[0].Width / 2;
             g.shpBall.Left = g.shpPaddle[0].Left + g.shpPaddle[0].Width / 2;
         },
         true},
        {"the ball on the field's bottom edge",
         [](frmGame& g) { g.shpBall.Top = g.shpField.Top + g.shpField.Height - g.shpBall.Height; }, false},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // A fresh toolkit and game for each change, so changes never pile up.
        testing::FakeToolkit toolkit;
        frmGame game{toolkit};
        LeaveBehind(game);
        change.apply(game);
        EXPECT_EQ(crumbleton::CheckRest(game, toolkit, change.name), change.rests);
    }
}

// Random states near rest, and a random player who leaves through the menu now and
// then: wherever AtRest holds, the tick must change nothing.
TEST_F(RestTest, RandomStatesNearRestKeepThePromise) {
    // A fixed seed makes every sample, and any failure, repeat from run to run.
    std::mt19937 random(20261213);
    const auto chance = [&](int percent) { return int(random() % 100) < percent; };
    // Adds an integer in [-spread, spread]; around(3000, 2) gives one of 2998 to 3002.
    const auto around = [&](float value, int spread) {
        return value + float(int(random() % (2 * spread + 1)) - spread);
    };
    int resting = 0, moving = 0;
    for (int sample = 0; sample < 4000; ++sample) {
        // The one fixture game is reused, so each sample starts by leaving through the menu from
        // wherever the last sample's ticks left it.
        LeaveBehind(game);
        frmGame& g = game;
        if (chance(30)) g.shpPaddle[0].Width = g.shpPaddle[1].Width = around(kPaddleWidth, 900);
        // Half the time "0", a quarter "20", a quarter "0.01".
        if (chance(30)) g.lblTime.Caption = chance(50) ? "0" : chance(50) ? "20" : "0.01";
        if (chance(30)) g.imgBananna.Visible = false;
        if (chance(20)) g.shpShield[0].Visible = g.shpShield[1].Visible = chance(50);
        // The spread of 3100 about field.Left + 3000 can set the paddle up to 100 twips past the
        // left wall.
        if (chance(20)) g.shpPaddle[0].Left = around(g.shpField.Left + 3000, 3100);
        // Recentring the ball most of the time keeps enough samples at rest for the resting answer
        // to be tested.
        if (chance(60)) g.shpBall.Left = g.shpPaddle[0].Left + g.shpPaddle[0].Width / 2;
        if (chance(20)) g.shpBall.Left = around(g.shpBall.Left, 2);
        if (chance(20)) g.shpBall.Top = around(g.shpBall.Top, 600);
        for (Image* image : {&g.imgBananna, &g.imgshield, &g.imgLive}) {
            // Each picture has its own 10% chance to be put near the paddle.
            if (!chance(10)) continue;
            image->Left = around(g.shpPaddle[0].Left + 500, 1000);
            image->Top = around(g.shpPaddle[0].Top, 600);
        }
        if (chance(5)) g.lblLives.Caption = chance(50) ? "0" : "7";
        if (chance(5)) g.lblPoints.Caption = "6900";
        if (chance(5)) g.PaddleSpeed = 105;
        if (CheckRest("sample " + std::to_string(sample)))
            ++resting;
        else
            ++moving;
        // Some ticks on, the state may come to rest by itself.
        for (int i = 0; i < 3 && !HasFailure(); ++i) {
            game.Timer1_Timer();
            CheckRest("sample " + std::to_string(sample) + ", tick " + std::to_string(i + 1));
        }
        // Stops at the first failing sample rather than flooding the output.
        if (HasFailure()) break;
    }
    // Both answers were put to the test.
    EXPECT_GT(resting, 0);
    // If every sample gave the same answer, only one side of AtRest would have been tested.
    EXPECT_GT(moving, 0);
}

TEST_F(RestTest, ARandomPlayerKeepsThePromise) {
    game.Form_Load();
    std::mt19937 random(7);
    for (int i = 0; i < 20000; ++i) {
        // One of the three keys, chosen uniformly; presses and releases below use separate draws,
        // so a key may be pressed and released in the same step.
        const int key = std::array{kKeyLeft, kKeyRight, kKeySpace}[random() % 3];
        if (random() % 8 == 0) game.Form_KeyDown(key, 0);
        if (random() % 8 == 0) game.Form_KeyUp(key, 0);
        if (random() % 2000 == 0) game.mnuFileMenu_Click();
        // A resting check runs a tick of its own, so on resting steps the game advances twice.
        CheckRest("play, tick " + std::to_string(i));
        if (HasFailure()) break;
        game.Timer1_Timer();
    }
}

}  // namespace
}  // namespace crumbleton
