#pragma once
// The game's one power-up on its road: waiting on the black brick, falling once the
// brick breaks, caught by the bottom paddle, or gone past it. The rules release it
// and the screen tells where it is; both find it here.

#include <array>
#include <cstdint>

#include "frm_game.h"

namespace crumbleton {

// A power-up's picture, its falling flag and its name in the legend.
struct PowerUpParts {
    Image frmGame::*image;
    std::int16_t frmGame::*falling;
    Label frmGame::*legend;
};

// The three, in the order the black brick looks for its own.
inline constexpr std::array<PowerUpParts, 3> kPowerUps = {{
    {&frmGame::imgshield, &frmGame::ShieldFalling, &frmGame::Label2},
    {&frmGame::imgLive, &frmGame::LifeFalling, &frmGame::lblLife},
    {&frmGame::imgBananna, &frmGame::BananaFalling, &frmGame::Label1},
}};

// The game's power-up: the picture at the waiting spot's Left, which falling
// never changes (the others sit at home). Null before the first placement.
const PowerUpParts* GamePowerUp(const frmGame& game);

enum class PowerUpStage {
    Waiting,  // on the black brick
    Falling,  // released and still over the field
    Caught,   // taken by the bottom paddle: hidden, though it falls on
    Gone,     // fell past the field uncaught
};

struct PowerUpInPlay {
    const Image* image = nullptr;  // null: no power-up placed yet
    const Label* legend = nullptr;
    PowerUpStage stage = PowerUpStage::Waiting;
};

PowerUpInPlay InPlay(const frmGame& game);

}  // namespace crumbleton
