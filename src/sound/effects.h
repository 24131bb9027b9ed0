#pragma once
// Which sounds the rules' events make: one per event, placed left to right where
// it happened. No Qt: the game window hands each handler call's events over and
// plays what comes back.

#include <array>
#include <cstddef>
#include <cstdint>
#include <future>
#include <span>

#include "frm_game.h"
#include "mixer.h"
#include "synth.h"

namespace crumbleton::sound {

class Effects {
public:
    // A ball that sits in a paddle (or a bar, or a wall) is bounced on tick after
    // tick; the player hears its first bounce only, and no more until that surface
    // has sent nothing back for this many handler calls (ticks, or keys between
    // them). A real return to the same surface takes a flight across the field,
    // far longer.
    static constexpr int kRepeatCalls = 8;

    // The voices for `events`, raised by one handler call of `game` and read after
    // it (or some of them, while it shows a message box); `newCall` says they start
    // a call's list, which counts for the repeats. Valid until the next call.
    std::span<const Voice> choose(const frmGame& game, std::span<const TickEvent> events, bool newCall);

private:
    // Made on a thread of its own as the game window opens, which then paints at
    // once; the first event, a moment later, finds it made.
    std::shared_future<SoundBank> bank_ = std::async(std::launch::async, [] { return SoundBank(); }).share();
    std::array<Voice, kMostEventsPerTick> chosen_{};
    std::uint64_t calls_ = 0;
    // The call of each surface's last bounce: walls left and right, paddles and
    // bars bottom and top.
    enum Surface : std::size_t { LeftWall, RightWall, BottomPaddle, TopPaddle, BottomBar, TopBar, Surfaces };
    std::array<std::uint64_t, Surfaces> lastBounce_{};
    std::array<bool, Surfaces> bounced_{};
};

}  // namespace crumbleton::sound
