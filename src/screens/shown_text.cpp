#include "shown_text.h"

#include <QCoreApplication>

namespace crumbleton {

namespace {

// The captions of the game screen, as the rules write them.
[[maybe_unused]] constexpr const char* kCaptions[] = {
    //: The game window's title: the game's name.
    QT_TRANSLATE_NOOP("GameWindow", "Crumbleton"),
    //: The game window's only menu. The & marks the access key (Alt+letter).
    QT_TRANSLATE_NOOP("GameWindow", "&File"),
    //: Menu item: starts the game afresh. The & marks the access key.
    QT_TRANSLATE_NOOP("GameWindow", "&Reset"),
    //: Menu item: back to the start menu. The & marks the access key.
    QT_TRANSLATE_NOOP("GameWindow", "&Menu"),
    //: Menu item: ends the program. The & marks the access key.
    QT_TRANSLATE_NOOP("GameWindow", "E&xit"),
    //: The big title in the panel beside the field, 241 x 145 px at 39 pt: the game's name.
    QT_TRANSLATE_NOOP("GameWindow", "Crumbletons"),
    //: Panel label before the number of lives, 73 x 33 px at 18 pt.
    QT_TRANSLATE_NOOP("GameWindow", "Lives:"),
    //: Panel label before the points, 73 x 33 px at 18 pt.
    QT_TRANSLATE_NOOP("GameWindow", "Points:"),
    //: Panel label over the countdown of the large paddle, 161 x 33 px at 18 pt.
    QT_TRANSLATE_NOOP("GameWindow", "Power Up Time:"),
    //: In the field under the bricks, 217 x 33 px at 18 pt bold: the space bar serves the ball.
    QT_TRANSLATE_NOOP("GameWindow", "Press SPACE To Start"),
    //: Title of the legend of the three power-ups, 105 x 25 px, 12 pt bold, centred.
    QT_TRANSLATE_NOOP("GameWindow", "Power Ups"),
    //: Legend, beside a compact disc, 81 x 25 px, 12 pt bold: the power-up that gives
    //: one more life. The leading blank is the original's; a translation needs none.
    QT_TRANSLATE_NOOP("GameWindow", " Extra Life"),
    //: Legend, beside a banana, 97 x 25 px, 12 pt bold: the power-up that widens both paddles.
    QT_TRANSLATE_NOOP("GameWindow", "Large Paddle"),
    //: Legend, beside a burning match, 65 x 17 px, 12 pt bold: the power-up that puts a
    //: bar behind each paddle.
    QT_TRANSLATE_NOOP("GameWindow", "Shield"),
};

// The two end-of-game messages, as the rules word them.
[[maybe_unused]] constexpr const char* kMessages[] = {
    //: Text of the message box when the last life is lost. Leading blank and "!!" are
    //: the original's; write it as your language would.
    QT_TRANSLATE_NOOP("Messages", " Game Over!!"),
    //: Title of the message box when the last life is lost.
    QT_TRANSLATE_NOOP("Messages", " You Lose!"),
    //: Text of the message box when every brick is cleared. The lower-case start, the
    //: leading blank and "!!" are the original's; write it as your language would.
    QT_TRANSLATE_NOOP("Messages", " congratulations, You Win!!"),
    //: Title of the message box when every brick is cleared.
    QT_TRANSLATE_NOOP("Messages", " Winner"),
};

}  // namespace

QString ShownCaption(const std::string& caption) {
    return QCoreApplication::translate("GameWindow", caption.c_str());
}

QString ShownMessage(std::string_view text) {
    return QCoreApplication::translate("Messages", std::string(text).c_str());
}

}  // namespace crumbleton
