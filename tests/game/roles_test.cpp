// Each control's role, held to what the rules do with the control: the screen
// draws and tells a control by its role, so a role that disagrees with the rules
// shows the player something other than what the game holds.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <type_traits>
#include <variant>

#include "captions.h"
#include "fake_toolkit.h"
#include "frm_game.h"

namespace crumbleton {
namespace {

using Copy = std::variant<Shape, Label, Image>;

std::array<Copy, 63> Copies(const std::array<Layer, 63>& layers) {
    std::array<Copy, 63> copies;
    for (std::size_t i = 0; i < layers.size(); ++i)
        std::visit([&](const auto* c) { copies[i] = *c; }, layers[i].control);
    return copies;
}

// The roles of the controls that differ from their copies.
std::multiset<Role> Changed(const std::array<Layer, 63>& layers, const std::array<Copy, 63>& copies) {
    std::multiset<Role> roles;
    for (std::size_t i = 0; i < layers.size(); ++i)
        std::visit(
            [&](const auto* c) {
                if (std::get<std::remove_cvref_t<decltype(*c)>>(copies[i]) != *c)
                    roles.insert(layers[i].role);
            },
            layers[i].control);
    return roles;
}

class RolesTest : public ::testing::Test {
protected:
    testing::FakeToolkit toolkit;
    frmGame game{toolkit};
};

// A number label holds what the rules count, which the screen shows untranslated;
// a text label holds words, shown in the player's language. Checked on a fresh
// game and with the countdown running.
TEST_F(RolesTest, NumberLabelsHoldNumbersAndTextLabelsWords) {
    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        for (const Layer& layer : game.Layers()) {
            const auto* label = std::get_if<const Label*>(&layer.control);
            if (label == nullptr) {
                EXPECT_NE(layer.role, Role::NumberLabel);
                EXPECT_NE(layer.role, Role::TextLabel);
                continue;
            }
            const std::string& caption = (*label)->Caption;
            const bool number = !std::isnan(CaptionToNumberStrict(caption));
            if (layer.role == Role::NumberLabel) {
                EXPECT_TRUE(number || !(*label)->Visible) << caption;
            } else {
                EXPECT_EQ(layer.role, Role::TextLabel) << caption;
                EXPECT_FALSE(number) << caption;
            }
        }
    };
    check("fresh game");
    game.imgBananna.Left = game.shpPaddle[0].Left, game.imgBananna.Top = game.shpPaddle[0].Top;
    game.CheckBananaPickup();
    ASSERT_TRUE(game.lblTime.Visible);
    check("countdown running");
}

// A move step moves the ball, both paddles and the falling power-ups, and nothing else.
TEST_F(RolesTest, AMoveStepMovesTheBallThePaddlesAndThePowerUps) {
    game.BallSpeedX = 30, game.BallSpeedY = -30, game.PaddleSpeed = 45;
    game.LifeFalling = game.BananaFalling = game.ShieldFalling = 45;
    const auto layers = game.Layers();
    const auto copies = Copies(layers);
    game.MoveObjects();
    EXPECT_EQ(Changed(layers, copies), (std::multiset<Role>{Role::Ball, Role::Paddle, Role::Paddle,
                                                            Role::PowerUp, Role::PowerUp, Role::PowerUp}));
}

// The power-ups are the pictures the placement sends to the black brick, one per
// game, each of the three by its roll.
TEST_F(RolesTest, ThePlacementChoosesAmongThePowerUps) {
    std::set<std::size_t> chosen, powerUps;  // places in the stacking order
    for (const float fraction : {0.5f, 0.9f, 0.1f}) {
        SCOPED_TRACE(fraction);
        testing::FakeToolkit fresh;
        fresh.fractions = {fraction};
        auto g = std::make_unique<frmGame>(fresh);
        const auto layers = g->Layers();
        const auto copies = Copies(layers);
        g->Form_Load();
        EXPECT_EQ(Changed(layers, copies), std::multiset<Role>{Role::PowerUp});
        for (std::size_t i = 0; i < layers.size(); ++i) {
            if (layers[i].role == Role::PowerUp) powerUps.insert(i);
            if (std::visit([&](const auto* c) { return Copy(*c) != copies[i]; }, layers[i].control))
                chosen.insert(i);
        }
    }
    EXPECT_EQ(chosen, powerUps);
}

// The ball strikes the controls drawn as bricks, and only those: each shape in
// turn, alone in the field with the ball at its middle.
TEST_F(RolesTest, TheBallStrikesExactlyTheBricks) {
    const std::size_t count = game.Layers().size();
    for (std::size_t i = 0; i < count; ++i) {
        auto fresh = std::make_unique<frmGame>(toolkit);
        frmGame& g = *fresh;
        const Layer layer = g.Layers()[i];
        const auto* shape = std::get_if<const Shape*>(&layer.control);
        if (shape == nullptr || layer.role == Role::Ball) continue;
        for (Shape& brick : g.Brick) brick.Visible = false;
        // The game's own control, reached through its drawing entry.
        const_cast<Shape*>(*shape)->Visible = true;
        g.shpBall.Left = (*shape)->Left + (*shape)->Width / 2 - g.shpBall.Width / 2;
        g.shpBall.Top = (*shape)->Top + (*shape)->Height / 2 - g.shpBall.Height / 2;
        const auto copies = Copies(g.Layers());
        g.CheckBricks();
        const bool struck = g.lblPoints.Caption != "0";
        EXPECT_EQ(struck, layer.role == Role::Brick) << "layer " << i;
        if (struck) {
            EXPECT_EQ(Changed(g.Layers(), copies), (std::multiset<Role>{Role::Brick, Role::NumberLabel}));
        }
    }
}

}  // namespace
}  // namespace crumbleton
