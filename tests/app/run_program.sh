#!/bin/bash
# The real program as a player starts it from a shell: what it prints, and its
# exit status, for --help, --version, usage errors, a refused scale factor, and
# every start that cannot open a window: one line and status 1, never a crash,
# a core dump or a hang.
# Usage: run_program.sh PROGRAM VERSION
set -u
program=$1
version=$2
failures=0

# Runs the program with `env` arguments; sets status, out and err.
run() {
    local dir
    dir=$(mktemp -d)
    # A guard, not a measure: a start that hangs fails here instead of stalling the run.
    timeout -s KILL 40 env "$@" "$program" ${args[@]+"${args[@]}"} >"$dir/out" 2>"$dir/err"
    status=$?
    out=$(cat "$dir/out")
    err=$(cat "$dir/err")
    rm -r "$dir"
}

# Reports the check just made ($? of the line before) under a name.
verdict() {
    if [ $? != 0 ]; then
        echo "FAIL: $1"
        echo "  status $status"
        echo "  stdout: $out"
        echo "  stderr: $err"
        failures=$((failures + 1))
    else
        echo "ok: $1"
    fi
}

one_line() { [[ -n $1 && $1 != *$'\n'* && ${#1} -le 300 ]]; }

# Status 1, nothing on stdout, one line on stderr that matches the pattern $1.
refused() { [[ $status == 1 && -z $out ]] && one_line "$err" && [[ $err == $1 ]]; }

no_desktop=(-u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE QT_QPA_PLATFORM=)

args=(--help)
run "${no_desktop[@]}"
[[ $status == 0 && ${out%%$'\n'*} == "Usage: crumbleton [--help | --version]" && $out == *"man 6 crumbleton"* &&
    -z $err ]]
verdict "--help without a desktop: the usage on stdout, status 0"

args=(--version)
run "${no_desktop[@]}" QT_SCALE_FACTOR=0
[[ $status == 0 && $out == "crumbleton $version" && -z $err ]]
verdict "--version: the version on stdout, status 0"

args=()
for factor in 0 -1 1000 abc; do
    run "${no_desktop[@]}" QT_SCALE_FACTOR=$factor
    [[ $status == 1 && -z $out ]] && one_line "$err" && [[ $err == "crumbleton: QT_SCALE_FACTOR=$factor "*"0.1 to 10"* ]]
    verdict "QT_SCALE_FACTOR=$factor: refused in one line, status 1"
done
run "${no_desktop[@]}" QT_SCREEN_SCALE_FACTORS=2000
[[ $status == 1 && -z $out ]] && one_line "$err" && [[ $err == "crumbleton: QT_SCREEN_SCALE_FACTORS=2000 "* ]]
verdict "QT_SCREEN_SCALE_FACTORS=2000: refused in one line, status 1"

run "${no_desktop[@]}"
[[ $status == 1 && -z $out ]] && one_line "$err" && [[ $err == *"needs a desktop session (X11 or Wayland)"* ]]
verdict "no desktop: one line, status 1"

# A display number that no X server here listens on.
run -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE QT_QPA_PLATFORM= DISPLAY=:1729
[[ $status == 1 && -z $out ]] && one_line "$err" && [[ $err == *"DISPLAY=:1729"*"desktop session"* ]]
verdict "a display that does not answer: one line naming it, status 1"

# Usage errors: the usage on stderr after one line naming the argument, status 2.
for bad in --bogus -x stray; do
    args=("$bad")
    run "${no_desktop[@]}"
    [[ $status == 2 && -z $out && ${err%%$'\n'*} == "crumbleton: "*"\"$bad\"" &&
        $err == *$'\n'"Usage: crumbleton [--help | --version]"* ]]
    verdict "$bad: refused with the usage, status 2"
done
args=(-style Fusion -platform offscreen -bogus)
run "${no_desktop[@]}"
[[ $status == 2 && ${err%%$'\n'*} == *'"-bogus"' ]]
verdict "the toolkit's own options are taken, an unknown one after them is not"

# The usage into an output that takes nothing: a failure, not a success.
status=0
"$program" --help >/dev/full 2>/dev/null || status=$?
[[ $status != 0 ]]
verdict "--help into a full disk: non-zero status"
status=0
"$program" --help >&- 2>/dev/null || status=$?
[[ $status != 0 ]]
verdict "--help into a closed output: non-zero status"
status=$({ (sleep 0.5; "$program" --help 2>/dev/null; echo $? >&3) | true; } 3>&1)
[[ $status != 0 ]]
verdict "--help into a pipe closed before it writes: non-zero status"

# A refused value is quoted short, however long.
long=$(printf '1;%.0s' {1..20000})x
args=()
run "${no_desktop[@]}" QT_SCREEN_SCALE_FACTORS="$long"
refused "crumbleton: QT_SCREEN_SCALE_FACTORS=1;1;1*...*"
verdict "a long refused QT_SCREEN_SCALE_FACTORS: quoted short, one line, status 1"

# Each line names what the player asked for, not what the environment had.
args=(-display :1729)
run -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE QT_QPA_PLATFORM= DISPLAY=:0
refused "*(-display :1729)*desktop session*"
verdict "-display :1729 that does not answer: named, one line, status 1"
args=()
run -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE QT_QPA_PLATFORM=" " DISPLAY=:1729
refused '*QT_QPA_PLATFORM=" "*'
verdict "a blank QT_QPA_PLATFORM: named, one line, status 1"

# Window systems that start without a screen, abort or hang.
for platform in linuxfb:fb=/dev/null/none eglfs minimalegl vkkhrdisplay; do
    run "${no_desktop[@]}" QT_QPA_PLATFORM=$platform
    refused "crumbleton: the window system QT_QPA_PLATFORM=\"$platform\" *"
    verdict "QT_QPA_PLATFORM=$platform: one line naming it, status 1"
done

# Pixels per point that would draw the windows over ten times their size.
run "${no_desktop[@]}" QT_QPA_PLATFORM=offscreen QT_FONT_DPI=10000
refused "crumbleton: QT_FONT_DPI=10000 *"
verdict "QT_FONT_DPI=10000: refused in one line, status 1"
dir=$(mktemp -d)
echo '{"screens": [{"name": "Dense", "x": 0, "y": 0, "width": 1280, "height": 1024,
  "logicalDpi": 9600, "logicalBaseDpi": 96, "dpr": 1}]}' >"$dir/dense.json"
run "${no_desktop[@]}" QT_QPA_PLATFORM=offscreen:configfile=$dir/dense.json
refused "crumbleton: the desktop's dots per inch*"
verdict "a screen of 9600 dpi: refused in one line, status 1"
rm -r "$dir"

# On an X server of its own: the desktop's Xft.dpi resource, and too little memory
# for the toolkit's threads (its accessibility bridge would wait for ever).
if command -v Xvfb >/dev/null && command -v xprop >/dev/null; then
    # A display number no other server on the machine has: the server picks it;
    # kept as it is between clients (-noreset), the resources set here included.
    number=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$number" >/dev/null 2>&1 &
    xvfb=$!
    for ((i = 0; i < 100; i++)); do [[ -s $number ]] && break; sleep 0.1; done
    x=:$(head -n 1 "$number")
    rm "$number"
    on_x=(-u WAYLAND_DISPLAY -u XDG_SESSION_TYPE QT_QPA_PLATFORM=xcb DISPLAY=$x)

    DISPLAY=$x xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER $'Xft.dpi:\t10000\n'
    run "${on_x[@]}"
    refused "crumbleton: the desktop's dots per inch*"
    verdict "Xft.dpi: 10000 on the X server: refused in one line, status 1"
    DISPLAY=$x xprop -root -remove RESOURCE_MANAGER

    run() {
        local dir
        dir=$(mktemp -d)
        (ulimit -v 100000; timeout -s KILL 40 env "$@" "$program" >"$dir/out" 2>"$dir/err")
        status=$?
        out=$(cat "$dir/out")
        err=$(cat "$dir/err")
        rm -r "$dir"
    }
    run "${on_x[@]}"
    refused "crumbleton: too little memory to start (ulimit -v 100000)*"
    verdict "ulimit -v 100000: one line, status 1"
    kill "$xvfb"
    wait "$xvfb" 2>/dev/null
else
    echo "skipped: Xft.dpi and ulimit -v, which need Xvfb and xprop"
fi

echo "$failures failed"
[ "$failures" = 0 ]
