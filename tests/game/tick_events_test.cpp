// What a tick says happened: each event in the tick its rule fires in, with its
// payload, and in no other tick; the handlers' fresh lists; the list's capacity.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "fake_toolkit.h"
#include "frm_game.h"
#include "rect.h"
#include "tick_events.h"

namespace crumbleton {

// Names the events in a failing test's output.
void PrintTo(const TickEvent& e, std::ostream* os) {
    static constexpr const char* kNames[] = {
        "WallBounce",      "PaddleBounce",  "ShieldBounce", "BrickStruck", "BrickGone",
        "PowerUpReleased", "PowerUpCaught", "PowerUpLost",  "BallLost",    "Serve",
        "LargePaddleEnds", "WinBegins",     "GameWon",      "GameLost"};
    *os << kNames[static_cast<int>(e.kind)] << "(" << e.subject << ", " << e.value << ")";
}

namespace {

using Events = std::vector<TickEvent>;
using ::testing::IsEmpty;

// The random fractions that make PlacePowerUp choose each power-up.
constexpr float kRollsBanana = 0.9f, kRollsLife = 0.5f, kRollsShield = 0.1f;

constexpr TickEvent Ev(EventKind kind, int subject = 0, int value = 0) {
    return {kind, static_cast<std::int16_t>(subject), static_cast<std::int16_t>(value)};
}
constexpr TickEvent Ev(EventKind kind, PowerUp p) { return Ev(kind, static_cast<int>(p)); }
constexpr TickEvent Ev(EventKind kind, Wall w) { return Ev(kind, static_cast<int>(w)); }

Events Said(const frmGame& g) { return {g.Events().Events().begin(), g.Events().Events().end()}; }

// Hides every brick but the given ones, so that a ball meets only them.
void OnlyBricks(frmGame& g, std::initializer_list<std::size_t> kept) {
    for (std::size_t i = 0; i < g.Brick.size(); ++i)
        g.Brick[i].Visible = std::find(kept.begin(), kept.end(), i) != kept.end();
}

void PutBall(frmGame& g, float left, float top, int speedX, int speedY) {
    g.shpBall.Left = left, g.shpBall.Top = top;
    g.BallSpeedX = static_cast<std::int16_t>(speedX), g.BallSpeedY = static_cast<std::int16_t>(speedY);
    g.lblMessage.Visible = false;
}

// The game's power-up released and falling in the waiting column, `top` before the tick.
void Falling(frmGame& g, Image& image, std::int16_t& flag, float top) {
    image.Top = top;
    flag = 45;
    g.Brick[36].Visible = false;
}

// A whole-tick situation: the events of the tick that meets it, then of the next.
struct TickCase {
    const char* name;
    float roll;  // chooses the game's power-up
    void (*arrange)(frmGame&);
    Events first, then;
};

void PrintTo(const TickCase& c, std::ostream* os) { *os << c.name; }

class TickEventsTest : public ::testing::TestWithParam<TickCase> {
protected:
    void Load(float roll) {
        toolkit.fractions = {roll};
        g.Form_Load();
    }

    testing::FakeToolkit toolkit;
    frmGame g{toolkit};
};

TEST_P(TickEventsTest, TheTickThatMeetsItAndTheNext) {
    const TickCase& c = GetParam();
    Load(c.roll);
    c.arrange(g);

    g.Timer1_Timer();
    EXPECT_EQ(Said(g), c.first);
    g.Timer1_Timer();
    EXPECT_EQ(Said(g), c.then);
    EXPECT_EQ(g.Events().Dropped(), 0u);
}

using K = EventKind;

// Field 120 to 8895 across, 120 to 9975 down; ball 275 square; paddles 3360 to
// 5055 across, the bottom one 9000 to 9255 down, the top one 720 to 975; brick 12
// spans 5160 to 6495 and 3840 to 4095, brick 36 (black) 3840 to 4935 and 4680 to 5175.
const TickCase kTickCases[] = {
    {"parked on a fresh field", kRollsLife, [](frmGame&) {}, {}, {}},
    {"flying through open field", kRollsLife, [](frmGame& g) { PutBall(g, 1000, 7000, 50, -50); }, {}, {}},

    {"off the right wall",
     kRollsLife,
     [](frmGame& g) { PutBall(g, 8600, 7000, 50, -50); },
     {Ev(K::WallBounce, Wall::Right)},
     {}},
    {"right edge onto the right wall, then past it",
     kRollsLife,
     [](frmGame& g) { PutBall(g, 8570, 7000, 50, -50); },
     {},
     {Ev(K::WallBounce, Wall::Right)}},
    {"off the left wall",
     kRollsLife,
     [](frmGame& g) { PutBall(g, 150, 7000, -50, -50); },
     {Ev(K::WallBounce, Wall::Left)},
     {}},

    {"off the bottom paddle's face",
     kRollsLife,
     [](frmGame& g) { PutBall(g, 4000, 8700, 50, 50); },
     {Ev(K::PaddleBounce, 0, 0)},
     {}},
    {"off the top paddle's face",
     kRollsLife,
     [](frmGame& g) { PutBall(g, 4000, 1000, 50, -50); },
     {Ev(K::PaddleBounce, 1, 0)},
     {}},
    {"off the bottom paddle's left end",
     kRollsLife,
     [](frmGame& g) { PutBall(g, 3060, 9050, 50, 50); },
     {Ev(K::PaddleBounce, 0, 1)},
     {}},
    {"into the bottom paddle from below: no rule turns it",
     kRollsLife,
     [](frmGame& g) { PutBall(g, 4000, 9280, 50, -50); },
     {},
     {}},

    {"off the bottom shield bar",
     kRollsLife,
     [](frmGame& g) {
         g.shpShield[0].Visible = g.shpShield[1].Visible = true;
         PutBall(g, 1000, 9420, 50, 50);
     },
     {Ev(K::ShieldBounce, 0)},
     {}},
    {"off the top shield bar",
     kRollsLife,
     [](frmGame& g) {
         g.shpShield[0].Visible = g.shpShield[1].Visible = true;
         PutBall(g, 1000, 400, 50, -50);
     },
     {Ev(K::ShieldBounce, 1)},
     {}},
    {"through hidden shield bars", kRollsLife, [](frmGame& g) { PutBall(g, 1000, 9420, 50, 50); }, {}, {}},

    // The ball enters brick 12 by 50 twips from below and leaves it the next tick.
    {"a green brick struck",
     kRollsLife,
     [](frmGame& g) {
         OnlyBricks(g, {12});
         g.Brick[12].FillColor = kGreen;
         PutBall(g, 5500, 4095, 50, -50);
     },
     {Ev(K::BrickStruck, 12, 2)},
     {}},
    {"a yellow brick struck",
     kRollsLife,
     [](frmGame& g) {
         OnlyBricks(g, {12});
         PutBall(g, 5500, 4095, 50, -50);
     },
     {Ev(K::BrickStruck, 12, 1)},
     {}},
    {"an orange brick struck and gone",
     kRollsLife,
     [](frmGame& g) {
         OnlyBricks(g, {12});
         g.Brick[12].FillColor = kOrange;
         PutBall(g, 5500, 4095, 50, -50);
     },
     {Ev(K::BrickStruck, 12, 0), Ev(K::BrickGone, 12)},
     {}},
    {"a hidden brick passed through",
     kRollsLife,
     [](frmGame& g) {
         g.Brick[12].Visible = false;
         PutBall(g, 5500, 4095, 50, -50);
     },
     {},
     {}},
    // Between brick 12 and green brick 30 below it, 25 twips into each: both turn
    // the ball, which goes on up into brick 12 again.
    {"two bricks in one tick",
     kRollsLife,
     [](frmGame& g) { PutBall(g, 5500, 4120, 50, -50); },
     {Ev(K::BrickStruck, 12, 1), Ev(K::BrickStruck, 30, 2)},
     {Ev(K::BrickStruck, 12, 0), Ev(K::BrickGone, 12)}},

    {"the black brick releases the large paddle",
     kRollsBanana,
     [](frmGame& g) {
         OnlyBricks(g, {36});
         PutBall(g, 4935, 4800, -50, 50);
     },
     {Ev(K::BrickStruck, 36, 0), Ev(K::BrickGone, 36), Ev(K::PowerUpReleased, PowerUp::LargePaddle)},
     {}},
    {"the black brick releases the extra life",
     kRollsLife,
     [](frmGame& g) {
         OnlyBricks(g, {36});
         PutBall(g, 4935, 4800, -50, 50);
     },
     {Ev(K::BrickStruck, 36, 0), Ev(K::BrickGone, 36), Ev(K::PowerUpReleased, PowerUp::ExtraLife)},
     {}},
    {"the black brick releases the shield",
     kRollsShield,
     [](frmGame& g) {
         OnlyBricks(g, {36});
         PutBall(g, 4935, 4800, -50, 50);
     },
     {Ev(K::BrickStruck, 36, 0), Ev(K::BrickGone, 36), Ev(K::PowerUpReleased, PowerUp::Shield)},
     {}},

    // The win is reached by the last strike; the next tick stops the ball and
    // grows the face, and says nothing.
    {"the last strike",
     kRollsLife,
     [](frmGame& g) {
         OnlyBricks(g, {12});
         g.Brick[12].FillColor = kOrange;
         g.lblPoints.Caption = "6800";
         PutBall(g, 5500, 4095, 50, -50);
     },
     {Ev(K::BrickStruck, 12, 0), Ev(K::BrickGone, 12), Ev(K::WinBegins)},
     {}},
    {"the face full-sized: the win's message",
     kRollsLife,
     [](frmGame& g) {
         OnlyBricks(g, {});
         g.lblPoints.Caption = "6900";
         g.imgFace.Visible = true;
         g.imgFace.Width = g.imgFace.Height = 2390;
     },
     {Ev(K::GameWon)},
     {}},

    {"lost at the bottom edge",
     kRollsLife,
     [](frmGame& g) { PutBall(g, 1000, 9650, 50, 50); },
     {Ev(K::BallLost, 0, 2)},
     {}},
    {"a twip short of the bottom edge, then lost",
     kRollsLife,
     [](frmGame& g) { PutBall(g, 1000, 9649, 50, 50); },
     {},
     {Ev(K::BallLost, 0, 2)}},
    {"lost at the top edge",
     kRollsLife,
     [](frmGame& g) { PutBall(g, 1000, 170, 50, -50); },
     {Ev(K::BallLost, 0, 2)},
     {}},
    {"the last life lost",
     kRollsLife,
     [](frmGame& g) {
         g.lblLives.Caption = "1";
         PutBall(g, 1000, 9650, 50, 50);
     },
     {Ev(K::BallLost, 0, 0), Ev(K::GameLost)},
     {}},
    // The catch later in the same tick gives the life back before the lost-game check.
    {"the last life lost and an extra life caught",
     kRollsLife,
     [](frmGame& g) {
         g.lblLives.Caption = "1";
         Falling(g, g.imgLive, g.LifeFalling, 8505);
         PutBall(g, 1000, 9650, 50, 50);
     },
     {Ev(K::BallLost, 0, 0), Ev(K::PowerUpCaught, PowerUp::ExtraLife)},
     {}},

    // Caught as one fall step brings the picture onto the bottom paddle; it goes
    // on touching the paddle, hidden, in the next tick.
    {"the large paddle caught",
     kRollsBanana,
     [](frmGame& g) { Falling(g, g.imgBananna, g.BananaFalling, 8505); },
     {Ev(K::PowerUpCaught, PowerUp::LargePaddle)},
     {}},
    {"the extra life caught",
     kRollsLife,
     [](frmGame& g) { Falling(g, g.imgLive, g.LifeFalling, 8505); },
     {Ev(K::PowerUpCaught, PowerUp::ExtraLife)},
     {}},
    {"the shield caught",
     kRollsShield,
     [](frmGame& g) { Falling(g, g.imgshield, g.ShieldFalling, 8505); },
     {Ev(K::PowerUpCaught, PowerUp::Shield)},
     {}},
    {"a picture falling a step short of the paddle",
     kRollsLife,
     [](frmGame& g) { Falling(g, g.imgLive, g.LifeFalling, 8460); },
     {},
     {Ev(K::PowerUpCaught, PowerUp::ExtraLife)}},

    // Missed: the paddles stand aside, and the picture's Top reaches the field's bottom edge.
    {"the large paddle lost off the bottom",
     kRollsBanana,
     [](frmGame& g) { Falling(g, g.imgBananna, g.BananaFalling, 9930); },
     {Ev(K::PowerUpLost, PowerUp::LargePaddle)},
     {}},
    {"the extra life lost off the bottom",
     kRollsLife,
     [](frmGame& g) { Falling(g, g.imgLive, g.LifeFalling, 9930); },
     {Ev(K::PowerUpLost, PowerUp::ExtraLife)},
     {}},
    {"the shield lost off the bottom",
     kRollsShield,
     [](frmGame& g) { Falling(g, g.imgshield, g.ShieldFalling, 9930); },
     {Ev(K::PowerUpLost, PowerUp::Shield)},
     {}},
    {"a picture a step above the field's bottom edge",
     kRollsLife,
     [](frmGame& g) { Falling(g, g.imgLive, g.LifeFalling, 9885); },
     {},
     {Ev(K::PowerUpLost, PowerUp::ExtraLife)}},
    {"a caught picture falling out of the field",
     kRollsLife,
     [](frmGame& g) {
         Falling(g, g.imgLive, g.LifeFalling, 9930);
         g.imgLive.Visible = false;
     },
     {},
     {}},

    // The large paddle at its width: the countdown's last step, then the shrinking.
    {"the countdown reaches 0",
     kRollsBanana,
     [](frmGame& g) {
         g.imgBananna.Visible = false;
         g.shpPaddle[0].Width = g.shpPaddle[1].Width = 2535;
         g.lblTime.Caption = "0.01";
     },
     {Ev(K::LargePaddleEnds)},
     {}},
    {"the countdown two steps from 0",
     kRollsBanana,
     [](frmGame& g) {
         g.imgBananna.Visible = false;
         g.shpPaddle[0].Width = g.shpPaddle[1].Width = 2535;
         g.lblTime.Caption = "0.02";
     },
     {},
     {Ev(K::LargePaddleEnds)}},
};

INSTANTIATE_TEST_SUITE_P(Rules, TickEventsTest, ::testing::ValuesIn(kTickCases));

// A key handler that changes something audible says so itself: the serve.
TEST(KeyEventsTest, SpaceServesAParkedBallOnly) {
    struct Case {
        const char* what;
        int key;
        std::int16_t paddleSpeed, ballSpeedY;  // before the key; a ball speed of 0 is parked
        Events said;
    };
    const Case cases[] = {
        {"space, no arrow held", kKeySpace, 0, 0, {Ev(EventKind::Serve, 0, 50)}},
        {"space, right arrow held", kKeySpace, 105, 0, {Ev(EventKind::Serve, 0, 50)}},
        {"space, left arrow held", kKeySpace, -105, 0, {Ev(EventKind::Serve, 0, -50)}},
        {"space while the ball flies", kKeySpace, 0, -50, {}},
        {"an arrow while parked", kKeyLeft, 0, 0, {}},
        {"another key while parked", kKeyReturn, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::FakeToolkit toolkit;
        frmGame g{toolkit};
        g.PaddleSpeed = c.paddleSpeed;
        g.BallSpeedY = c.ballSpeedY;

        g.Form_KeyDown(c.key, 0);

        EXPECT_EQ(Said(g), c.said);
    }
}

// The screen reads the list after each call: no call may hand on the last one's events.
TEST(HandlerEventsTest, EveryHandlerStartsAFreshList) {
    struct Case {
        const char* what;
        void (*call)(frmGame&);
    };
    const Case cases[] = {
        {"a tick", [](frmGame& g) { g.Timer1_Timer(); }},
        {"a key pressed", [](frmGame& g) { g.Form_KeyDown(kKeyLeft, 0); }},
        {"a key released", [](frmGame& g) { g.Form_KeyUp(kKeyLeft, 0); }},
        {"\"&Reset\"", [](frmGame& g) { g.mnuFileReset_Click(); }},
        {"\"&Menu\"", [](frmGame& g) { g.mnuFileMenu_Click(); }},
        {"\"E&xit\"", [](frmGame& g) { g.mnuFileExit_Click(); }},
        {"the load", [](frmGame& g) { g.Form_Load(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::FakeToolkit toolkit;
        frmGame g{toolkit};
        PutBall(g, 8600, 7000, 50, -50);
        g.Timer1_Timer();
        ASSERT_EQ(Said(g), Events{Ev(EventKind::WallBounce, Wall::Right)});
        PutBall(g, 1000, 7000, 50, -50);  // in open field: the next tick says nothing

        c.call(g);

        EXPECT_THAT(Said(g), IsEmpty());
    }
}

// The end-of-game box is modal: the screen reads what led to it while it is open,
// and the ticks the desktop delivers meanwhile neither run nor wipe it.
TEST(HandlerEventsTest, TheEventsBeforeAMessageBoxAreReadWhileItIsOpen) {
    struct Case {
        const char* what;
        void (*arrange)(frmGame&);
        Events whileOpen;
    };
    const Case cases[] = {
        {"the game lost",
         [](frmGame& g) {
             g.lblLives.Caption = "1";
             PutBall(g, 1000, 9650, 50, 50);
         },
         {Ev(EventKind::BallLost, 0, 0), Ev(EventKind::GameLost)}},
        {"the game won",
         [](frmGame& g) {
             g.lblPoints.Caption = "6900";
             g.imgFace.Visible = true;
             g.imgFace.Width = g.imgFace.Height = 2400;
         },
         {Ev(EventKind::GameWon)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::FakeToolkit toolkit;
        frmGame g{toolkit};
        g.Form_Load();
        c.arrange(g);
        Events whileOpen;
        toolkit.whileMessageOpen = [&] {
            g.Timer1_Timer();
            whileOpen = Said(g);
        };

        g.Timer1_Timer();

        EXPECT_EQ(whileOpen, c.whileOpen);
        // The rest of the tick runs on the fresh game, with the ball parked: nothing more.
        EXPECT_EQ(Said(g), c.whileOpen);
    }
}

// Every place the ball can take against the bricks as laid out: it never touches
// more of them at once than the list is sized for. The count changes only where
// the ball's left or top edge crosses a brick's far edge, so those places suffice.
TEST(EventCapacityTest, TheBallTouchesNoMoreBricksAtOnceThanTheListHolds) {
    testing::FakeToolkit toolkit;
    frmGame g{toolkit};
    std::vector<float> lefts, tops;
    for (const Shape& brick : g.Brick) {
        lefts.push_back(brick.Left - g.shpBall.Width + 1);
        tops.push_back(brick.Top - g.shpBall.Height + 1);
    }
    std::size_t most = 0;
    for (float left : lefts) {
        for (float top : tops) {
            g.shpBall.Left = left, g.shpBall.Top = top;
            std::size_t touched = 0;
            for (const Shape& brick : g.Brick) touched += Overlaps(brick, g.shpBall) ? 1 : 0;
            most = std::max(most, touched);
        }
    }
    EXPECT_LE(most, kMostBricksStruckPerTick);
}

// The fullest tick the bricks allow: the ball at the black brick's corner, among
// three green bricks, strikes all four and releases the power-up; nothing is dropped.
TEST(EventCapacityTest, FourBricksInOneTick) {
    testing::FakeToolkit toolkit;
    frmGame g{toolkit};
    toolkit.fractions = {kRollsShield};
    g.Form_Load();
    PutBall(g, 3540, 4500, 50, 50);

    g.Timer1_Timer();

    EXPECT_EQ(Said(g),
              (Events{Ev(EventKind::BrickStruck, 28, 2), Ev(EventKind::BrickStruck, 29, 2),
                      Ev(EventKind::BrickStruck, 35, 2), Ev(EventKind::BrickStruck, 36, 0),
                      Ev(EventKind::BrickGone, 36), Ev(EventKind::PowerUpReleased, PowerUp::Shield)}));
    EXPECT_EQ(g.Events().Dropped(), 0u);
}

// Past its capacity the list keeps what came first and counts the rest.
TEST(EventCapacityTest, AFullListKeepsItsEventsAndCountsTheDropped) {
    TickEvents list;
    for (std::size_t i = 0; i < kMostEventsPerTick + 3; ++i)
        list.Raise(EventKind::BrickStruck, static_cast<std::int16_t>(i));

    ASSERT_EQ(list.Events().size(), kMostEventsPerTick);
    for (std::size_t i = 0; i < kMostEventsPerTick; ++i) EXPECT_EQ(list.Events()[i].subject, i);
    EXPECT_EQ(list.Dropped(), 3u);

    list.Clear();
    list.Raise(EventKind::Serve, 0, 50);
    EXPECT_EQ(std::vector<TickEvent>(list.Events().begin(), list.Events().end()),
              Events{Ev(EventKind::Serve, 0, 50)});
    EXPECT_EQ(list.Dropped(), 0u);
}

}  // namespace
}  // namespace crumbleton
