#pragma once
// A brick's strength is its colour: the number of strikes it still takes. The
// rules weaken a brick by it, and the screen tells it to players who cannot see it.

#include <array>

#include "controls.h"

namespace crumbleton {

// The colours of a brick that takes one, two and three more strikes.
inline constexpr std::array<Colour, 3> kStrikeColours = {kOrange, kYellow, kGreen};
// The black brick holds the power-up and takes one strike.
inline constexpr Colour kPowerUpBrick = kBlack;

// The strikes a brick of this colour still takes: 3 green, 2 yellow, 1 orange or
// black; 0 for a colour no brick has, which a strike leaves as it is.
constexpr int StrikesLeft(Colour fill) {
    if (fill == kPowerUpBrick) return 1;
    for (std::size_t i = 0; i < kStrikeColours.size(); ++i)
        if (kStrikeColours[i] == fill) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace crumbleton
