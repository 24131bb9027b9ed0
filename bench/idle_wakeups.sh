#!/usr/bin/env bash
# Wake-ups of the real program on a private X server: context switches (voluntary
# and not) over a span, first while a game is on view, then at the start menu
# after the game was left through File > Menu, where nothing can change.
#
# usage: idle_wakeups.sh PROGRAM [SECONDS]   (needs Xvfb, openbox and xdotool)
set -euo pipefail

program=$1 span=${2:-60}
runtime=$(mktemp -d "${TMPDIR:-/tmp}/crumbleton-wakeups.XXXXXX")
chmod 0700 "$runtime"
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$runtime"
}
trap cleanup EXIT

# A display number no other server on the machine has: the server picks it.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$runtime/display" >"$runtime/xvfb.log" 2>&1 &
pids+=($!)
for ((i = 0; i < 100; i++)); do [[ -s $runtime/display ]] && break; sleep 0.1; done
export DISPLAY=:$(head -n 1 "$runtime/display") XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
openbox >"$runtime/openbox.log" 2>&1 &
pids+=($!)
sleep 1
"$program" >"$runtime/program.log" 2>&1 &
pid=$!
pids+=("$pid")

switches() {
    awk '/^(voluntary|nonvoluntary)_ctxt_switches/ { n += $2 } END { print n }' "/proc/$pid/status"
}
measure() {
    local before after
    before=$(switches)
    sleep "$span"
    after=$(switches)
    echo "$1: $((after - before)) context switches in $span s"
}

window() { xdotool search --sync --onlyvisible --name "$1" | head -n 1; }
start=$(window '^Crumbletons!$')
xdotool windowactivate --sync "$start" key space # Start Game!, which has the focus
game=$(window '^Crumbleton$')
xdotool windowactivate --sync "$game" key space # the serve
measure "a game on view"
xdotool key --window "$game" alt+f
sleep 0.5
xdotool key m # Menu
window '^Crumbletons!$' >/dev/null
sleep 1
measure "the start menu after a game"
