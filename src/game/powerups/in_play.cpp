#include "powerups/in_play.h"

#include "layout.h"

namespace crumbleton {

const PowerUpParts* GamePowerUp(const frmGame& game) {
    for (const PowerUpParts& parts : kPowerUps)
        if ((game.*parts.image).Left == kWaitingLeft) return &parts;
    return nullptr;
}

PowerUpInPlay InPlay(const frmGame& game) {
    const PowerUpParts* parts = GamePowerUp(game);
    if (parts == nullptr) return {};
    const Image& image = game.*parts->image;
    PowerUpInPlay inPlay{&image, &(game.*parts->legend), PowerUpStage::Waiting};
    if (!image.Visible)
        inPlay.stage = PowerUpStage::Caught;
    else if (image.Top >= game.shpField.Top + game.shpField.Height)
        inPlay.stage = PowerUpStage::Gone;
    else if (game.*parts->falling > 0)
        inPlay.stage = PowerUpStage::Falling;
    return inPlay;
}

}  // namespace crumbleton
