#!/usr/bin/env bash
# The maximise button of the title bar the toolkit draws itself on Wayland, clicked
# on every kind of window under weston: a window of one fixed size stays as it is
# and the program lives on (a compositor that maximises a window which then keeps
# its size ends the client for breaking the protocol); the resizable game window
# maximises. The program must end through End Game with status 0.
#
# usage: maximise_on_weston.sh PROGRAM SEAT_MODULE WESTON WESTON_SCREENSHOOTER
set -euo pipefail

program=$1 module=$2 weston=$3
source "$(dirname "$0")/weston_session.sh"

# The maximise button: 18 px wide, 8 px from the close button's right margin and
# 5 px from the close button, in the middle of the 30 px title bar.
maximise() {
    echo "click 40 15" >"$runtime/seat-input"
    sleep 1
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended after the maximise of $1"
    grep -q "does not match the configured" "$runtime/weston.log" && fail "a protocol error after the maximise of $1"
    return 0
}

await_focus 'Crumbletons!'
maximise "the start menu"
tap $KEY_TAB # End Game
tap $KEY_TAB # Options
tap $KEY_SPACE
tap $KEY_TAB # Colours, shown by Options
tap $KEY_SPACE
await_focus Crumbleton
maximise "the colour options"
tap $KEY_ESC
await_focus 'Crumbletons!'
for _ in 1 2 3 4; do tap $KEY_TAB; done # Instructions, past End Game, Options and Colours
tap $KEY_SPACE
await_focus Crumbleton
maximise "the instructions"
tap $KEY_ESC
await_focus 'Crumbletons!'
tap $KEY_SPACE # Start Game!
await_focus Crumbleton
maximise "the game window"
end_game
echo "ok: every window's maximise button left the program running"
