#!/usr/bin/env bash
# Gathers the fonts that the Flatpak bundles into packaging/flatpak/fonts, one
# folder per font package with its copyright, from the packages that
# scripts/setup.sh installs: the manifest builds from that folder, so the build
# takes the same faces the tests were run with.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out="$here/fonts"
packages=(fonts-dejavu-core fonts-ebgaramond fonts-liberation2 fonts-linuxlibertine fonts-wqy-microhei fonts-vlgothic
          fonts-nanum fonts-noto-ui-core)

rm -rf "$out"
for p in "${packages[@]}"; do
    files=$(dpkg -L "$p" 2>/dev/null | grep -E '\.(ttf|otf|ttc)$' || true)
    [[ -n $files ]] || { echo "gather-fonts: $p is not installed (bash scripts/setup.sh installs it)" >&2; exit 1; }
    mkdir -p "$out/$p"
    install -m644 "/usr/share/doc/$p/copyright" "$out/$p/copyright"
    while IFS= read -r f; do
        [[ -f $f && ! -L $f ]] && install -m644 "$f" "$out/$p/"
    done <<<"$files"
done
echo "gather-fonts: $(find "$out" -type f ! -name copyright | wc -l) font files from ${#packages[@]} packages in $out"
