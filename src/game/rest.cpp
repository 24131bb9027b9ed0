// Whether a tick could change anything but the colours: a hidden game that is at
// rest need not be ticked until it is seen again or its colours change.

#include <algorithm>

#include "captions.h"
#include "frm_game.h"
#include "layout.h"
#include "rect.h"

namespace crumbleton {

bool frmGame::AtRest() const {
    // Anything moving, falling or about to end the game.
    if (BallSpeedX != 0 || BallSpeedY != 0 || PaddleSpeed != 0) return false;
    if (BananaFalling != 0 || ShieldFalling != 0 || LifeFalling != 0) return false;
    if (Winning()) return false;
    if (CaptionToNumberStrict(lblLives.Caption) == 0) return false;

    // The parked ball already rides where the motion step puts it, clear of the
    // field's edges and of everything it could bounce from.
    if (shpBall.Left != shpPaddle[0].Left + shpPaddle[0].Width / 2) return false;
    const float ballBottom = shpBall.Top + shpBall.Height;
    if (ballBottom >= shpField.Top + shpField.Height || shpBall.Top <= shpField.Top) return false;
    const auto touchesBall = [this](const Shape& s) { return s.Visible && Overlaps(s, shpBall); };
    if (Overlaps(shpPaddle[0], shpBall) || Overlaps(shpPaddle[1], shpBall)) return false;
    if (std::any_of(Brick.begin(), Brick.end(), touchesBall)) return false;
    if (std::any_of(shpShield.begin(), shpShield.end(), touchesBall)) return false;

    // No power-up picture, shown or not, on the bottom paddle.
    for (const Image* image : {&imgBananna, &imgshield, &imgLive})
        if (Overlaps(shpPaddle[0], *image)) return false;

    // The large paddle neither growing, counting down nor shrinking, in the order
    // CheckBananaPickup tests them.
    const float width = shpPaddle[0].Width;
    const double countdown = CaptionToNumber(lblTime.Caption);
    if (countdown == 0 && width > kPaddleWidth) return false;
    if (width >= kLargePaddleWidth && countdown > 0) return false;
    if (width < kPaddleWidth) return true;
    return imgBananna.Visible || width > kLargePaddleWidth;
}

}  // namespace crumbleton
