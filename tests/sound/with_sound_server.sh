#!/bin/bash
# Runs a command beside a private PulseAudio server whose one sink plays into
# nothing (a null sink, recorded through its monitor), and ends the server after.
# The command finds it through PULSE_SERVER and SOUND_TEST_SINK. Works as root.
# Usage: with_sound_server.sh COMMAND [ARG...]
set -u
runtime=$(mktemp -d "${TMPDIR:-/tmp}/crumbleton-sound.XXXXXX")
chmod 0700 "$runtime"
server= keeper=
cleanup() {
    [[ -n $keeper ]] && kill "$keeper" 2>/dev/null && wait "$keeper" 2>/dev/null
    [[ -n $server ]] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$runtime HOME=$runtime PULSE_SERVER=unix:$runtime/native SOUND_TEST_SINK=crumbleton_test
unset DISPLAY WAYLAND_DISPLAY
# No configuration of the machine's own: only the modules named here.
pulseaudio -n --daemonize=no --system=no --disallow-exit --exit-idle-time=-1 --use-pid-file=no \
    --disable-shm=yes --log-target=file:"$runtime/server.log" \
    -L "module-null-sink sink_name=$SOUND_TEST_SINK rate=48000 channels=2" \
    -L "module-native-protocol-unix socket=$runtime/native auth-anonymous=1" &
server=$!
# Ready once it answers; a server that never does fails the run.
for ((i = 0; i < 200; i++)); do
    pactl info >/dev/null 2>&1 && break
    kill -0 "$server" 2>/dev/null || { echo "the sound server ended:"; cat "$runtime/server.log"; exit 1; }
    sleep 0.05
done
pactl info >/dev/null 2>&1 || { echo "the sound server does not answer:"; cat "$runtime/server.log"; exit 1; }
# A null sink with no stream renders in blocks of up to 2 s, and a stream that
# joins it waits for the block to end; a sound card's clock never stops. A stream
# of silence at a low latency keeps the null sink ticking as a card does.
pacat --playback --device="$SOUND_TEST_SINK" --latency-msec=5 --raw --format=s16le --rate=48000 --channels=2 \
    /dev/zero &
keeper=$!
"$@"
