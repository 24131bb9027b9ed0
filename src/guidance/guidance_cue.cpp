#include "guidance_cue.h"

#include <algorithm>

namespace crumbleton {

GuidanceCue CueFor(const frmGame& game) {
    GuidanceCue cue;
    // BallSpeedY is 0 only for a parked ball (the serve and every bounce keep it
    // at 50 either way), so it tells which paddle the ball heads for.
    if (game.BallSpeedY == 0) return cue;
    cue.sounding = true;
    const Shape& ball = game.shpBall;
    const bool down = game.BallSpeedY > 0;
    const Shape& paddle = game.shpPaddle[down ? 0 : 1];

    const float ballCentre = ball.Left + ball.Width / 2;
    const float paddleCentre = paddle.Left + paddle.Width / 2;
    const float halfField = game.shpField.Width / 2;
    cue.pan = std::clamp((ballCentre - paddleCentre) / halfField, -1.0f, 1.0f);
    cue.overPaddle = ballCentre >= paddle.Left && ballCentre <= paddle.Left + paddle.Width;

    // The gap between the ball's leading edge and the face that would turn it,
    // against the widest such gap: from one paddle's face to the other's.
    const Shape& other = game.shpPaddle[down ? 1 : 0];
    const float gap = down ? paddle.Top - (ball.Top + ball.Height) : ball.Top - (paddle.Top + paddle.Height);
    const float widest = down ? paddle.Top - (other.Top + other.Height) - ball.Height
                              : other.Top - (paddle.Top + paddle.Height) - ball.Height;
    cue.closeness = std::clamp(1 - gap / widest, 0.0f, 1.0f);
    return cue;
}

}  // namespace crumbleton
