#include "window_commands.h"

#include <QCoreApplication>

#include "game_window.h"

namespace crumbleton {

namespace {

constexpr Qt::Key kPauseKeys[] = {Qt::Key_P, Qt::Key_Pause};
constexpr Qt::Key kFullScreenKeys[] = {Qt::Key_F11};
constexpr Qt::Key kBrickMarksKeys[] = {Qt::Key_B};
constexpr Qt::Key kSoundKeys[] = {Qt::Key_S};
constexpr Qt::Key kGuidanceKeys[] = {Qt::Key_G};

constexpr WindowCommandEntry kWindowCommands[] = {
    //: "View" menu entry: pauses the game, or plays on. The & marks the access key.
    {QT_TRANSLATE_NOOP("GameWindow", "&Pause"), kPauseKeys, Qt::Key_Space, &GameWindow::paused,
     &GameWindow::setPaused},
    //: "View" menu entry: the game window fills the screen, or is a window again.
    //: The & marks the access key.
    {QT_TRANSLATE_NOOP("GameWindow", "&Full Screen"), kFullScreenKeys, Qt::Key_Escape,
     &GameWindow::fullScreen, &GameWindow::setFullScreen},
    //: "View" menu entry, checkable: draws on every brick as many marks as the
    //: strikes it still takes, for players who cannot tell its colours apart. The &
    //: marks the access key.
    {QT_TRANSLATE_NOOP("GameWindow", "&Brick Strength Marks"), kBrickMarksKeys, Qt::Key_unknown,
     &GameWindow::brickMarks, &GameWindow::setBrickMarks},
    //: "View" menu entry, checkable: the game's sound effects, on at every start.
    //: The & marks the access key.
    {QT_TRANSLATE_NOOP("GameWindow", "&Sound"), kSoundKeys, Qt::Key_unknown, &GameWindow::sound,
     &GameWindow::setSound},
    //: "View" menu entry, checkable: a soft tone that follows the ball, for players
    //: who cannot see the field: left or right as the ball is from the paddles,
    //: higher as it nears them. The & marks the access key.
    {QT_TRANSLATE_NOOP("GameWindow", "Audio &Guidance"), kGuidanceKeys, Qt::Key_unknown,
     &GameWindow::guidance, &GameWindow::setGuidance},
};

// In the order of kGameSpeeds.
constexpr const char* kSpeedEntries[] = {
    //: "Game Speed" submenu entry: the game at its usual pace. The & marks the access key.
    QT_TRANSLATE_NOOP("GameWindow", "&100 %"),
    //: "Game Speed" submenu entry: the game at three quarters of its pace.
    QT_TRANSLATE_NOOP("GameWindow", "&75 %"),
    //: "Game Speed" submenu entry: the game at half its pace.
    QT_TRANSLATE_NOOP("GameWindow", "&50 %"),
};
static_assert(std::size(kSpeedEntries) == std::size(kGameSpeeds));

constexpr WindowChoiceEntry kWindowChoices[] = {
    //: "View" menu entry opening a submenu: how fast the game runs, for players who
    //: need more time. The & marks the access key.
    {QT_TRANSLATE_NOOP("GameWindow", "Game Spee&d"), kSpeedEntries, Qt::Key_D, &GameWindow::speed,
     &GameWindow::setSpeed},
};

}  // namespace

std::span<const WindowCommandEntry> WindowCommands() { return kWindowCommands; }

std::span<const WindowChoiceEntry> WindowChoices() { return kWindowChoices; }

QString PauseHint() {
    // One sentence to translate, not one put together from key names: a test holds
    // it to the pause's keys.
    //: Under "Paused", 12 pt, 585 px wide: the keys that end the pause.
    return QCoreApplication::translate("GameWindow", "P, Pause or Space to play on");
}

}  // namespace crumbleton
