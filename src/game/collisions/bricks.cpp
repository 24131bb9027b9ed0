// The ball striking bricks: rebounds, points, weakening and the power-up's release.

#include "collisions/bricks.h"

#include "captions.h"
#include "collisions/face_depths.h"
#include "frm_game.h"
#include "layout.h"
#include "powerups/in_play.h"
#include "rect.h"

namespace crumbleton {

namespace {

constexpr double kPointsPerStrike = 100;

PowerUp PowerUpOf(const PowerUpParts& parts) {
    if (parts.image == &frmGame::imgBananna) return PowerUp::LargePaddle;
    if (parts.image == &frmGame::imgLive) return PowerUp::ExtraLife;
    return PowerUp::Shield;
}

}  // namespace

void frmGame::CheckBricks() {
    // Every brick every tick: one tick may strike several, each turning the ball anew.
    for (Shape& brick : Brick) {
        if (!brick.Visible) continue;
        RECT overlap;
        if (IntersectRect(overlap, ControlRect(brick), ControlRect(shpBall)) == 0) continue;

        // The bottom face first, unlike the paddles: a tie with a side turns the
        // ball vertically, and a tie of the top face with a side turns it sideways.
        const FaceDepths d = FaceDepthsOf(shpBall, brick);
        if (d.bottom <= d.top && d.bottom <= d.right && d.bottom <= d.left) {
            BallSpeedY = static_cast<std::int16_t>(-BallSpeedY);
        } else if (d.right <= d.top && d.right <= d.bottom && d.right <= d.left) {
            BallSpeedX = static_cast<std::int16_t>(-BallSpeedX);
        } else if (d.left <= d.top && d.left <= d.bottom && d.left <= d.right) {
            BallSpeedX = static_cast<std::int16_t>(-BallSpeedX);
        } else {
            BallSpeedY = static_cast<std::int16_t>(-BallSpeedY);
        }

        lblPoints.Caption = NumberToCaption(CaptionToNumber(lblPoints.Caption) + kPointsPerStrike);

        const auto index = static_cast<std::int16_t>(&brick - Brick.data());
        const int strikes = StrikesLeft(brick.FillColor);
        if (strikes == 1) {
            brick.Visible = false;
            events_.Raise(EventKind::BrickStruck, index, 0);
            events_.Raise(EventKind::BrickGone, index);
            if (brick.FillColor == kPowerUpBrick) {
                if (const PowerUpParts* powerUp = GamePowerUp(*this)) {
                    this->*(powerUp->falling) = kFallingStep;
                    events_.Raise(EventKind::PowerUpReleased, PowerUpOf(*powerUp));
                }
            }
        } else {
            if (strikes > 1) brick.FillColor = kStrikeColours[static_cast<std::size_t>(strikes) - 2];
            events_.Raise(EventKind::BrickStruck, index,
                          static_cast<std::int16_t>(StrikesLeft(brick.FillColor)));
        }
        // Points only grow here, so this is the one strike that reaches them.
        if (Winning()) events_.Raise(EventKind::WinBegins);
    }
}

}  // namespace crumbleton
