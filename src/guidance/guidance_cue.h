#pragma once
// What the audio guidance tells of the ball at one moment, read from the rules'
// state: where it is across the field against the paddles, how near the paddle it
// heads for, and whether a paddle is under it. The voice turns this into sound.

#include "frm_game.h"

namespace crumbleton {

struct GuidanceCue {
    // The ball flies; a parked or stopped ball is silent.
    bool sounding = false;
    // The ball's centre against the centre of the paddle it heads for, -1 (half a
    // field or more to the left) to 1 (as far to the right); 0 when centred.
    float pan = 0;
    // 0 with the ball a whole field away from the paddle it heads for, 1 once it
    // reaches that paddle's face.
    float closeness = 0;
    // The ball's centre is over the span of the paddle it heads for: as things
    // stand, that paddle returns it.
    bool overPaddle = false;
};

GuidanceCue CueFor(const frmGame& game);

}  // namespace crumbleton
