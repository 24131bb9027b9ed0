#pragma once
// The rules keep their texts in English: the captions are the game's state and the
// messages are worded where they are raised. The windows show each in the player's
// language, looked up here.

#include <QString>
#include <string>
#include <string_view>

namespace crumbleton {

// A caption of the game screen's rules (title, menu, label) as the window shows it.
QString ShownCaption(const std::string& caption);

// The text or title of a message box the rules open, as the player reads it.
QString ShownMessage(std::string_view text);

}  // namespace crumbleton
