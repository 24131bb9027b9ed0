// The power-up in play as the core tells it, followed down its road by the rules
// themselves: what InPlay names must be what the black brick releases, what the
// fall moves and what the bottom paddle catches.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "captions.h"
#include "fake_toolkit.h"
#include "frm_game.h"
#include "powerups/in_play.h"

namespace crumbleton {
namespace {

struct Road {
    const char* name;
    float fraction;  // chooses the power-up: roll = 10 + floor(-9 * fraction)
    Image frmGame::*image;
    const char* legend;
    bool caught;  // the paddle stands under the fall, or away at the left wall
};

class PowerUpInPlayTest : public ::testing::TestWithParam<Road> {
protected:
    testing::FakeToolkit toolkit;
    frmGame game{toolkit};
};

TEST_P(PowerUpInPlayTest, FollowsTheRulesFromTheBlackBrickToTheBottom) {
    const Road& road = GetParam();
    toolkit.fractions = {road.fraction};
    game.Form_Load();
    const Image& image = game.*road.image;

    PowerUpInPlay inPlay = InPlay(game);
    ASSERT_EQ(inPlay.image, &image);
    EXPECT_EQ(inPlay.legend->Caption, road.legend);
    EXPECT_EQ(inPlay.stage, PowerUpStage::Waiting);

    // The ball breaks the black brick and then rides, parked, on the paddle.
    for (Shape& brick : game.Brick) brick.Visible = false;
    game.Brick[36].Visible = true;
    game.shpBall.Left = 4200, game.shpBall.Top = 4800;
    game.CheckBricks();
    ASSERT_FALSE(game.Brick[36].Visible);
    game.shpBall.Top = 8520;
    if (!road.caught) game.shpPaddle[0].Left = game.shpField.Left;
    const std::string lives = game.lblLives.Caption;

    const float fieldBottom = game.shpField.Top + game.shpField.Height;
    PowerUpStage last = PowerUpStage::Waiting;
    for (int tick = 0; tick < 300; ++tick) {
        inPlay = InPlay(game);
        ASSERT_EQ(inPlay.image, &image) << "tick " << tick;
        const float top = image.Top;
        game.MoveObjects();
        game.CheckBananaPickup();
        game.CheckLifePickup();
        game.CheckShieldPickup();
        SCOPED_TRACE("tick " + std::to_string(tick));
        switch (inPlay.stage) {
            case PowerUpStage::Waiting:
                FAIL() << "the black brick is broken, yet the power-up waits";
                break;
            case PowerUpStage::Falling:
                // The fall the rules make, and only over the field.
                EXPECT_TRUE(last == PowerUpStage::Waiting || last == PowerUpStage::Falling);
                EXPECT_LT(top, fieldBottom);
                EXPECT_EQ(image.Top, top + 45);
                break;
            case PowerUpStage::Caught:
                EXPECT_NE(last, PowerUpStage::Gone);
                EXPECT_FALSE(image.Visible);
                break;
            case PowerUpStage::Gone:
                EXPECT_NE(last, PowerUpStage::Caught);
                EXPECT_TRUE(image.Visible);
                EXPECT_GE(top, fieldBottom);
                break;
        }
        last = inPlay.stage;
    }
    EXPECT_EQ(last, road.caught ? PowerUpStage::Caught : PowerUpStage::Gone);
    // Only a catch gives the extra life.
    const bool lifeGained = CaptionToNumber(game.lblLives.Caption) == CaptionToNumber(lives) + 1;
    EXPECT_EQ(lifeGained, road.caught && road.image == &frmGame::imgLive);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, PowerUpInPlayTest,
    ::testing::Values(Road{"LifeCaught", 0.5f, &frmGame::imgLive, " Extra Life", true},
                      Road{"LifeMissed", 0.5f, &frmGame::imgLive, " Extra Life", false},
                      Road{"BananaCaught", 0.9f, &frmGame::imgBananna, "Large Paddle", true},
                      Road{"BananaMissed", 0.9f, &frmGame::imgBananna, "Large Paddle", false},
                      Road{"ShieldCaught", 0.1f, &frmGame::imgshield, "Shield", true},
                      Road{"ShieldMissed", 0.1f, &frmGame::imgshield, "Shield", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PowerUpInPlayTest, NoneBeforeThePlacementAndTheBlackBrickThenReleasesNothing) {
    testing::FakeToolkit toolkit;
    frmGame game{toolkit};
    EXPECT_EQ(InPlay(game).image, nullptr);
    EXPECT_EQ(GamePowerUp(game), nullptr);
    // Breaking the black brick with nothing placed releases nothing.
    for (Shape& brick : game.Brick) brick.Visible = false;
    game.Brick[36].Visible = true;
    game.shpBall.Left = 4200, game.shpBall.Top = 4800;
    game.CheckBricks();
    EXPECT_EQ(game.LifeFalling + game.BananaFalling + game.ShieldFalling, 0);
}

}  // namespace
}  // namespace crumbleton
