/*
 * Turns the rule events raised by one handler call into voices for the mixer. Each voice gets a
 * pan from where on the field the event happened. choose counts handler calls and waits on the
 * sound bank. It then walks the events in order: bounces pass through a per-surface repeat filter,
 * and every other event goes straight to the chosen list, where a sound id already used in the
 * batch is dropped. The returned span points into chosen_, so the next call overwrites it.
 */
#include "effects.h"

#include <algorithm>
#include <utility>

namespace crumbleton::sound {

namespace {

// Where a wall's bounce is placed: near its side, not all the way.
constexpr float kWallPan = 0.8f;

// Maps an x across the field onto a pan from -1 to 1. For example, Left 100, Width 200 and centre
// 150 give 2*50/200-1 = -0.5. Points past either edge clamp, and a field with no width gives the
// centre.
float PanAt(const frmGame& game, float centreX) {
    const Shape& field = game.shpField;
    if (field.Width <= 0) return 0;
    return std::clamp(2 * (centreX - field.Left) / field.Width - 1, -1.0f, 1.0f);
}

float BallPan(const frmGame& game) { return PanAt(game, game.shpBall.Left + game.shpBall.Width / 2); }

}  // namespace

std::span<const Voice> Effects::choose(const frmGame& game, std::span<const TickEvent> events, bool newCall) {
    if (newCall) ++calls_;
    const SoundBank& bank = bank_.get();
    std::size_t count = 0;
    // One flag per sound id, so each id is heard at most once in a batch.
    std::array<bool, kSoundCount> used{};
    const auto play = [&](SoundId id, float pan) {
        // Two bricks struck alike in one tick sound as one.
        if (std::exchange(used[static_cast<std::size_t>(id)], true)) return;
        chosen_[count++] = {bank[id], pan, 1.0f};
    };
    const auto bounce = [&](Surface surface, SoundId id, float pan) {
        // Silenced if the same surface bounced within kRepeatCalls calls. A last bounce at call 10
        // silences one at call 18 (difference 8), but not one at call 19. The call is recorded
        // even when silenced, so a ball held against a surface stays quiet for as long as it keeps
        // bouncing.
        const bool repeat = bounced_[surface] && calls_ - lastBounce_[surface] <= kRepeatCalls;
        bounced_[surface] = true;
        lastBounce_[surface] = calls_;
        if (!repeat) play(id, pan);
    };
    const float ball = BallPan(game);
    for (const TickEvent& e : events) {
        // Subject 1 is the top paddle or bar; any other subject counts as the bottom one.
        const bool top = e.subject == 1;
        switch (e.kind) {
            case EventKind::WallBounce:
                if (e.subject == static_cast<std::int16_t>(Wall::Left))
                    bounce(LeftWall, SoundId::WallBounce, -kWallPan);
                else
                    bounce(RightWall, SoundId::WallBounce, kWallPan);
                break;
            case EventKind::PaddleBounce:
                // A nonzero value picks the paddle-end sound over the face sound.
                bounce(top ? TopPaddle : BottomPaddle,
                       e.value != 0 ? SoundId::PaddleEnd : SoundId::PaddleFace, ball);
                break;
            case EventKind::ShieldBounce:
                bounce(top ? TopBar : BottomBar, SoundId::ShieldBounce, ball);
                break;
            // The value is the strikes left; BrickStruckSound takes values above 4 as the lowest
            // ring.
            case EventKind::BrickStruck:
                // A brick gone has its own sound.
                if (e.value > 0) play(BrickStruckSound(e.value), ball);
                break;
            case EventKind::BrickGone:
                play(SoundId::BrickGone, ball);
                break;
            case EventKind::PowerUpReleased:
                play(SoundId::PowerUpReleased, ball);
                break;
            case EventKind::PowerUpCaught:
                // A catch is placed at the bottom paddle's centre, not at the ball.
                play(SoundId::PowerUpCaught,
                     PanAt(game, game.shpPaddle[0].Left + game.shpPaddle[0].Width / 2));
                break;
            case EventKind::PowerUpLost:
                // Events that belong to no place on the field sound centred.
                play(SoundId::PowerUpLost, 0);
                break;
            case EventKind::BallLost:
                play(SoundId::BallLost, ball);
                break;
            case EventKind::Serve:
                play(SoundId::Serve, ball);
                break;
            case EventKind::LargePaddleEnds:
                play(SoundId::LargePaddleEnds, 0);
                break;
            case EventKind::WinBegins:
                play(SoundId::WinBegins, 0);
                break;
            case EventKind::GameWon:
                play(SoundId::GameWon, 0);
                break;
            case EventKind::GameLost:
                play(SoundId::GameLost, 0);
                break;
        }
    }
    return {chosen_.data(), count};
}

}  // namespace crumbleton::sound
