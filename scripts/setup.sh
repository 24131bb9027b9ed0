#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, and only
# those that are missing, so repeated runs cost one dpkg query. Packages named
# as arguments are installed too: the tools of the make targets that few run.
# Elsewhere than on Debian and Ubuntu it installs nothing: it says which packages
# the build needs there, and the build goes on with what is installed (the
# checks whose tools are missing are left out when CMake configures).
#
# usage: setup.sh [PACKAGE...]
set -euo pipefail

os_id='' os_like=''
if [[ -r /etc/os-release ]]; then
    # shellcheck source=/dev/null
    os_id=$(. /etc/os-release && echo "${ID:-}")
    # shellcheck source=/dev/null
    os_like=$(. /etc/os-release && echo "${ID_LIKE:-}")
fi
if [[ " $os_id $os_like " != *" debian "* && " $os_id $os_like " != *" ubuntu "* ]] ||
    ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    cat <<TEXT
setup: this is not Debian or Ubuntu (${os_id:-unknown}), so nothing is installed here. The build needs
CMake (3.25 or newer), Ninja, a C++20 compiler, Qt 6 (Base, Svg, Tools), SDL2 and, for the tests, GoogleTest:
  Fedora:   sudo dnf install cmake ninja-build gcc-c++ qt6-qtbase-devel qt6-qtsvg-devel SDL2-devel \\
                qt6-qttools-devel gtest-devel gmock-devel desktop-file-utils appstream
  openSUSE: sudo zypper install cmake ninja gcc-c++ qt6-base-devel qt6-svg-devel SDL2-devel \\
                qt6-tools-devel qt6-linguist-devel gtest gmock desktop-file-utils AppStream
  Arch:     sudo pacman -S --needed cmake ninja gcc qt6-base qt6-svg sdl2 qt6-tools gtest desktop-file-utils appstream
The benchmarks need Google Benchmark too (benchmark-devel, google-benchmark, benchmark).
TEXT
    exit 0
fi

packages=(
    # build
    cmake ninja-build g++ make pkg-config
    qt6-base-dev qt6-svg-dev libgl-dev
    # the sound effects: SDL2's audio, which plays through PulseAudio or PipeWire
    libsdl2-dev
    # the translations: lupdate and lrelease, and their CMake functions
    qt6-l10n-tools qt6-tools-dev
    # tests and benchmarks
    googletest libgtest-dev libgmock-dev libbenchmark-dev clang-format
    desktop-file-utils appstream locales
    # make package: Debian's own tools build the source and binary packages from
    # debian/ (build-essential is what every package's build may assume), lintian
    # checks them, hardening-check (devscripts) and blhc check the program's
    # hardening, readelf (binutils) looks at the installed program
    build-essential dpkg-dev debhelper lintian devscripts blhc binutils
    # the Wayland test: a headless compositor, its screenshot client, and the
    # library its test keyboard module is built against
    weston libweston-10-dev
    # the start-up checks on a real X server: its DPI resource and a memory limit
    xvfb x11-utils
    # the screen reader check: Orca on its own session bus and accessibility bus
    # (the registry), a window manager, and keys typed on the X server
    orca at-spi2-core dbus-daemon openbox xdotool
    # Qt's run-time plugins (X11 and Wayland) and the open fonts that stand in
    # for the game's fonts
    qt6-qpa-plugins qt6-wayland libqt6svg6
    # the sound tests: a private sound server with a null sink, and parec to record it
    pulseaudio pulseaudio-utils
    fonts-dejavu-core fonts-liberation2 fonts-ebgaramond fonts-linuxlibertine
    # Qt's own texts in the player's language, the fonts of the scripts that the
    # Latin faces lack (Chinese, Japanese, Korean, Devanagari, Thai and Arabic;
    # Hebrew is in Liberation and Libertine), and the dictionary that Qt loads to
    # break Thai, written without spaces, into lines
    qt6-translations-l10n fonts-wqy-microhei fonts-vlgothic fonts-nanum fonts-noto-ui-core
    libthai0
    "$@"
)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [[ "$status" == installed ]] || missing+=("$p")
done

# The caption tests read numbers under a locale whose decimal separator is a comma.
test_locale=de_DE.UTF-8
need_locale=true
locale -a 2>/dev/null | grep -qix 'de_DE.utf8' && need_locale=false

if ((${#missing[@]} == 0)) && ! $need_locale; then
    echo "setup: all ${#packages[@]} packages and the $test_locale locale are installed"
    exit 0
fi

sudo=()
if ((EUID != 0)); then
    command -v sudo >/dev/null || { echo "setup: need root or sudo to install: ${missing[*]} $test_locale" >&2; exit 1; }
    sudo=(sudo)
fi

# Another install on the machine holds the package manager's locks for a while:
# wait for it rather than fail. apt-get waits for the dpkg lock when told to;
# the lock of the package lists it does not wait for, so its update is retried.
lock_wait_s=900
update_lists() {
    local output status deadline=$((SECONDS + lock_wait_s))
    while true; do
        status=0
        output=$("${sudo[@]}" apt-get update -qq 2>&1) || status=$?
        if ((status == 0)); then
            return 0
        fi
        if [[ $output != *"Could not get lock"* ]] || ((SECONDS >= deadline)); then
            echo "$output" >&2
            return "$status"
        fi
        echo "setup: another apt-get holds the package lists; waiting"
        sleep 5
    done
}

if ((${#missing[@]} > 0)); then
    echo "setup: installing ${#missing[@]} missing packages: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    update_lists
    "${sudo[@]}" apt-get install -y -qq -o DPkg::Lock::Timeout="$lock_wait_s" "${missing[@]}"
fi
if $need_locale; then
    echo "setup: generating the $test_locale locale"
    "${sudo[@]}" localedef -i de_DE -f UTF-8 "$test_locale"
fi
echo "setup: done"
