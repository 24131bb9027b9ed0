#pragma once
// What the rules did in one call of a game screen's handler (a frame tick, a key
// press), in the order they did it, so that the screen can play, show and tell it
// without working it out again from changed positions. A fixed list: raising an
// event never allocates.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace crumbleton {

enum class EventKind : std::uint8_t {
    WallBounce,    // subject: the Wall
    PaddleBounce,  // subject: the paddle, 0 bottom, 1 top; value: 1 off an end (turned sideways), 0 off its
                   // face
    ShieldBounce,  // subject: the bar, 0 bottom, 1 top
    BrickStruck,   // subject: the brick's index; value: the strikes it still takes, 0 once it is gone
    BrickGone,     // subject: the brick's index; follows its BrickStruck
    PowerUpReleased,  // subject: the PowerUp; the black brick is gone and the picture starts falling
    PowerUpCaught,    // subject: the PowerUp; the bottom paddle took the picture, which is hidden from now on
    PowerUpLost,      // subject: the PowerUp; the uncaught picture fell out of the field
    BallLost,         // value: the lives left
    Serve,            // value: the ball's horizontal step, -50 or 50
    LargePaddleEnds,  // the countdown reached 0; the paddles shrink from the next tick
    WinBegins,  // the strike that made the points 6900; the ball stops and the face grows from the next tick
    GameWon,    // the win's message opens
    GameLost,   // the lost game's message opens
};

enum class Wall : std::int16_t { Left, Right };
enum class PowerUp : std::int16_t { LargePaddle, ExtraLife, Shield };

struct TickEvent {
    EventKind kind{};
    std::int16_t subject = 0;
    std::int16_t value = 0;
    bool operator==(const TickEvent&) const = default;
};

// The most bricks one tick can strike. The ball (275 twips square) spans a gap
// between bricks (105 twips across, 225 down) but no whole column or row of them,
// so it touches at most two by two; a test holds the layout to it.
inline constexpr std::size_t kMostBricksStruckPerTick = 4;

// The most events one handler call can raise: each step's own bound, in tick order.
inline constexpr std::size_t kMostEventsPerTick =
    1        // CheckWin: the win's message
    + 1 + 3  // MoveObjects: one wall (right, else left); each picture falls out once
    + 1      // CheckBallLost
    + 2      // PaddleBounce: each paddle
    + 2 * kMostBricksStruckPerTick + 1 + 1  // CheckBricks: struck and gone each, the release, the win
    + 2                                     // CheckBananaPickup: the catch, the countdown's end
    + 1                                     // CheckLifePickup
    + 1 + 2                                 // CheckShieldPickup: the catch, each bar
    + 1;                                    // the lost-game check

class TickEvents {
public:
    // Forgets the last call's events; each handler of the game screen starts with it.
    void Clear() {
        size_ = 0;
        dropped_ = 0;
    }

    // Keeps the first kMostEventsPerTick events of a call and counts the rest, so
    // that a fuller tick than the rules allow shows instead of overwriting one.
    void Raise(EventKind kind, std::int16_t subject = 0, std::int16_t value = 0) {
        if (size_ == events_.size()) {
            ++dropped_;
            return;
        }
        events_[size_++] = {kind, subject, value};
    }
    void Raise(EventKind kind, Wall wall) { Raise(kind, static_cast<std::int16_t>(wall)); }
    void Raise(EventKind kind, PowerUp powerUp) { Raise(kind, static_cast<std::int16_t>(powerUp)); }

    // The events in the order they happened; valid until the game screen's next handler call.
    std::span<const TickEvent> Events() const { return {events_.data(), size_}; }
    // Events raised past the capacity and not kept: 0 whenever the rules are kept.
    std::size_t Dropped() const { return dropped_; }

private:
    std::array<TickEvent, kMostEventsPerTick> events_{};
    std::size_t size_ = 0;
    std::size_t dropped_ = 0;
};

}  // namespace crumbleton
