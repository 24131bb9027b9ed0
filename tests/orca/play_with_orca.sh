#!/bin/bash
# The real program heard through the real screen reader: Orca on a private session
# bus with its own accessibility bus, on Xvfb with openbox, plays a short game
# driven by xdotool (serve, lose a ball, pause, play on, switch the marks on and
# off, open and close a menu, lose the game) and reads what Orca said from its
# debug log, which records every utterance even with no speech synthesiser.
# Every wait waits on the log or on a window; the time-outs only stop a check that
# has already failed.
#
# usage: play_with_orca.sh PROGRAM ORCA AT_SPI_BUS_LAUNCHER
# CRUMBLETON_ORCA_KEEP=DIR keeps the log and the transcript in DIR.
set -euo pipefail
program=$1
orca=$2
bus_launcher=$3
here=$(cd "$(dirname "$0")" && pwd)
guard_s=${CRUMBLETON_ORCA_GUARD_S:-300}

run=$(mktemp -d "${TMPDIR:-/tmp}/crumbleton-orca.XXXXXX")
pids=()
cleanup() {
    local status=$?
    set +e
    # Newest first: the program and Orca before the buses and the display they use.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
    [[ -n ${bus_pid:-} ]] && kill "$bus_pid" 2>/dev/null
    if [[ -n ${CRUMBLETON_ORCA_KEEP:-} ]]; then
        mkdir -p "$CRUMBLETON_ORCA_KEEP"
        cp "$run"/*.log "$run"/transcript "$CRUMBLETON_ORCA_KEEP"/ 2>/dev/null
    fi
    if ((status != 0)); then
        echo "--- what Orca said"
        cat "$run/transcript" 2>/dev/null
        echo "--- program output"
        tail -n 40 "$run/program.log" 2>/dev/null
    fi
    rm -rf "$run"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 143' TERM INT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Nothing of the user's: home, settings and runtime files all in the run's folder.
export HOME=$run/home XDG_CONFIG_HOME=$run/config XDG_DATA_HOME=$run/data XDG_CACHE_HOME=$run/cache
export XDG_RUNTIME_DIR=$run/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME/orca" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 0700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY SESSION_MANAGER
# The words below are the English ones, Orca's and the program's.
export LANGUAGE=en LANG=C.UTF-8 LC_ALL=C.UTF-8
export QT_QPA_PLATFORM=xcb
# Orca says what it heard of the program only: no echo of the keys the test types.
cat >"$XDG_DATA_HOME/orca/user-settings.conf" <<'JSON'
{"general": {"enableKeyEcho": false, "enableEchoByWord": false, "enableEchoBySentence": false,
             "enableSound": false},
 "profiles": {"default": {"profile": ["Default", "default"]}},
 "pronunciations": {}, "keybindings": {}}
JSON

# A display of its own: Xvfb picks a free one and writes its number.
exec 3>"$run/display"
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp >"$run/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for ((i = 0; i < guard_s * 10; i++)); do
    [[ -s $run/display ]] && break
    kill -0 "${pids[0]}" 2>/dev/null || fail "Xvfb ended: $(cat "$run/xvfb.log")"
    sleep 0.1
done
export DISPLAY=:$(head -n 1 "$run/display")

# A session bus of its own; the accessibility bus and its registry start on it.
bus_pid=$(dbus-daemon --session --fork --print-address=4 --print-pid=5 4>"$run/bus" 5>&1)
export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$run/bus")
"$bus_launcher" --launch-immediately >"$run/atspi.log" 2>&1 &
pids+=($!)
openbox >"$run/openbox.log" 2>&1 &
pids+=($!)

# Orca, with no speech synthesiser: its log has every utterance all the same. Its
# own launcher names the Python that has Orca's modules.
python=$(sed -n '1s/^#! *//p' "$orca")
[[ -x ${python%% *} ]] || fail "$orca names no interpreter on its first line"
log=$run/orca.log
: >"$log"
"$python" "$here/run_orca.py" "$log" >"$run/orca-out.log" 2>&1 &
pids+=($!)

# What Orca said, one utterance a line.
said() {
    sed -n "s/^.*SPEECH OUTPUT: '\(.*\)'{.*$/\1/p" "$log" >"$run/transcript"
    cat "$run/transcript"
}
heard=0 # utterances already waited past
# Waits until Orca says a line containing $1 after those already waited past.
hear() {
    local line
    for ((i = 0; i < guard_s * 10; i++)); do
        line=$(said | tail -n +"$((heard + 1))" | grep -n -F -m 1 -- "$1" || true)
        if [[ -n $line ]]; then
            heard=$((heard + ${line%%:*}))
            return 0
        fi
        sleep 0.1
    done
    fail "Orca did not say \"$1\""
}
# Orca hears the program once its own registration on the accessibility bus has
# come back to it as an event: the program started before would open its first
# window unheard.
ready="EVENT MANAGER: object:children-changed:add for \[desktop frame"
for ((i = 0; i < guard_s * 10; i++)); do
    grep -q "$ready" "$log" && break
    kill -0 "${pids[-1]}" 2>/dev/null || fail "Orca ended: $(cat "$run/orca-out.log")"
    sleep 0.1
done
grep -q "$ready" "$log" || fail "Orca did not start up"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$run/program.log" 2>&1 &
pids+=($!)
hear "Start Game! push button"
xdotool search --sync --onlyvisible --name '^Crumbletons!$' >/dev/null
xdotool key Return
hear "Playing field"
start=$heard
xdotool search --sync --onlyvisible --name '^Crumbleton$' >/dev/null

# Served; the paddles stand still, so the ball is lost in the end.
xdotool key space
hear "Ball lost, lives: 2"
xdotool key p
hear "Paused"
xdotool key p
hear "Playing"
# The View menu's entries switch things on and off: each says whether it is on.
# On a loaded machine the menu, once in a while, closes again as it opens, before
# its first entry has the focus (the log shows the popup shown, then hidden, with
# nothing said): opened again then, as a player would.
popup_hidden="object:state-changed:showing for \[popup menu | \] in \[application | Crumbleton\] (0,"
for ((try = 1; ; try++)); do
    from=$(($(wc -l <"$log") + 1))
    xdotool key alt+v
    for ((i = 0; i < guard_s * 10; i++)); do
        tail -n +"$from" "$log" | grep -q -e "SPEECH OUTPUT: 'Pause check box" -e "$popup_hidden" && break
        sleep 0.1
    done
    tail -n +"$from" "$log" | grep -q "SPEECH OUTPUT: 'Pause check box" && break
    ((try < 3)) || fail "the View menu closed as it opened, $try times"
    echo "the View menu closed as it opened; opened again" >&2
done
hear "Pause check box"
xdotool key Down
hear "Full Screen check box"
# Escape closes the menu, then leaves the menu bar for the field.
xdotool key Escape
hear "View"
xdotool key Escape
hear "Playing field"
# The window manager may still be activating the window again after full screen
# when the next key comes; a menu opened then would close on it, a key does not:
# so the menu comes first, and keys only after full screen.
xdotool key F11
hear "Full screen on"
xdotool key F11
hear "Full screen off"
xdotool key b
hear "Brick strength marks on"
xdotool key b
hear "Brick strength marks off"
# Two more balls lost: the game with them.
xdotool key space
hear "Ball lost, lives: 1"
xdotool key space
hear "OK push button"
said >/dev/null

# From entering the game to its end: each step once, in order, and nothing more
# but what the ball did on its own (points by the thousand, the power-up).
mapfile -t lines < <(tail -n +"$start" "$run/transcript")
field=("Playing field canvas."
    "Left and Right arrows steer both paddles; Space serves the ball. G switches the audio guidance: a tone heard left or right as the ball is from the paddles, higher as it nears them, with a chord when a paddle is under it. D steps the game speed through 100, 75 and 50 %.")
expected=(
    "${field[@]}"
    "notification Ball lost, lives: 2. Press SPACE To Start."
    "notification Paused. P, Pause or Space to play on."
    "notification Playing."
    "Pause check box not checked."
    "Full Screen check box not checked."
    "View."
    "${field[@]}"
    "notification Full screen on."
    "notification Full screen off."
    "notification Brick strength marks on."
    "notification Brick strength marks off."
    "notification Ball lost, lives: 1. Press SPACE To Start."
    "alert  You Lose!"
    " Game Over!!"
    "OK push button."
)
sentence='(Points: [1-9]000|Power up (falling|caught|lost|over): (Extra Life|Large Paddle|Shield)|Power Up Time: 20)'
incidental="^notification $sentence(\. $sentence)*\.$"
next=0
declare -A seen=()
for line in "${lines[@]}"; do
    if ((next < ${#expected[@]})) && [[ $line == "${expected[next]}" ]]; then
        next=$((next + 1))
    elif [[ $line =~ $incidental && -z ${seen[$line]:-} ]]; then
        seen[$line]=1
    else
        fail "Orca said \"$line\" where it should have said \"${expected[next]:-nothing}\""
    fi
done
((next == ${#expected[@]})) || fail "Orca never said \"${expected[next]}\""
echo "ok: Orca said each step once and nothing else (${#lines[@]} utterances)"
