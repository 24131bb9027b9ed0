#!/usr/bin/env bash
# Plays the real program as a native Wayland client of weston's headless backend:
# start menu, Start Game!, a serve, File > Menu, End Game; the program must end
# with status 0. The keys reach it through the compositor's seat, as a keyboard's
# would (seat_module.cpp); screenshots of the output show the ball in flight.
#
# usage: play_on_weston.sh PROGRAM SEAT_MODULE WESTON WESTON_SCREENSHOOTER
set -euo pipefail

program=$1 module=$2 weston=$3 screenshooter=$4
source "$(dirname "$0")/weston_session.sh"

screenshot() {
    mkdir "$runtime/$1"
    (cd "$runtime/$1" && WAYLAND_DISPLAY=$socket "$screenshooter") || fail "weston-screenshooter failed"
    ls "$runtime/$1"/*.png >/dev/null 2>&1 || fail "weston-screenshooter wrote no picture"
}

await_focus 'Crumbletons!'
tap $KEY_SPACE # Start Game!, which has the focus
# Still while the ball waits on the paddle, moving once it is served.
same() { cmp -s "$runtime/$1"/*.png "$runtime/$2"/*.png; }
await_focus Crumbleton
sleep 0.3
screenshot parked-1
sleep 0.3
screenshot parked-2
same parked-1 parked-2 || fail "the game moved before the serve"
tap $KEY_SPACE # the serve
sleep 0.3
screenshot served
same parked-2 served && fail "nothing moved after the serve"

end_game
echo "played on Wayland: start menu, game, serve, Menu, End Game; exit status 0"
