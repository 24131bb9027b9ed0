#pragma once
// The game window's own commands, beside the rules' keys and the "File" menu: each
// a checkable entry of the "View" menu whose keys are its shortcuts in the window.
// The menu, the keys, the pause's hint, `--help` and the key lists of the README
// and the manual page follow this table; a test holds the texts to it. A new
// command is a row here and the window's two members it names.

#include <QString>
#include <Qt>
#include <span>

namespace crumbleton {

class GameWindow;

struct WindowCommandEntry {
    // Its "View" menu entry, translated in the context "GameWindow".
    const char* menuEntry;
    // Each of these switches the command on or off; the first is shown in the menu.
    std::span<const Qt::Key> toggleKeys;
    // Switches it off while it is on, and is no command otherwise (Qt::Key_unknown: none).
    Qt::Key offKey;
    // What the command switches: the window's state, read and set.
    bool (GameWindow::*isOn)() const;
    void (GameWindow::*set)(bool on);
};

// Every command, in the menu's order.
std::span<const WindowCommandEntry> WindowCommands();

// A setting of a few values, chosen in a submenu of the "View" menu after the
// commands, one entry each, or stepped through with a key (from the last back to
// the first). Documented beside the commands.
struct WindowChoiceEntry {
    // The submenu's entry and the values' entries, translated in the context "GameWindow".
    const char* menuEntry;
    std::span<const char* const> values;
    Qt::Key stepKey;
    // The value chosen, an index of `values`: the window's state, read and set.
    int (GameWindow::*chosen)() const;
    void (GameWindow::*choose)(int value);
};

std::span<const WindowChoiceEntry> WindowChoices();

// The line under "Paused" that names the keys that play on: those of the pause's
// entry above, in the player's language.
QString PauseHint();

}  // namespace crumbleton
