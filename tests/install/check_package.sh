#!/usr/bin/env bash
# Builds the Debian source and binary packages as `make package` does, into
# OUT_DIR, and checks them: lintian on the whole upload (source, package,
# debugging symbols) has no error and no warning, the packaged program has
# Debian's hardening, the copyright file holds LICENSE word for word and names
# the licences the metainfo declares, and the package's upstream version is the
# project's.
#
# The tests are not built into this package: `make test` has just run them.
# DEB_BUILD_OPTIONS from the environment wins (an empty one builds and runs them).
#
# usage: check_package.sh OUT_DIR
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
out=$1
log=$out.log
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

export DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS-nocheck}
bash "$root/scripts/package.sh" "$out" >"$log" 2>&1 || {
    tail -n 60 "$log"
    fail "the package did not build; the whole log is $log"
}
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
changes=$out/crumbleton_${version}_$arch.changes
deb=$out/crumbleton_${version}_$arch.deb

# Pedantic and informational tags are shown; errors and warnings fail.
lintian_output=$(lintian --pedantic --info --display-info "$changes") || fail "lintian:"$'\n'"$lintian_output"
echo "lintian --pedantic --info: ${lintian_output:-nothing to say}"
if grep -E '^[EW]: ' <<<"$lintian_output"; then
    fail "lintian has errors or warnings"
fi

dpkg-deb -x "$deb" "$out/root"
bash "$root/tests/install/check_hardening.sh" "$out/root/usr/games/crumbleton" "$log"

# The licence as the DEP-5 copyright file holds it: each line indented, blank
# lines as " .", after its "License: Expat" line.
copyright=$out/root/usr/share/doc/crumbleton/copyright
packaged=$(sed -n '/^License: Expat$/,/^$/{/^License: /d; /^$/d; s/^ \.$//; s/^ //; p}' "$copyright")
[[ $packaged == "$(cat "$root/LICENSE")" ]] || fail "the copyright file does not hold LICENSE:"$'\n'"$(diff <(echo "$packaged") "$root/LICENSE")"
holder=$(sed -n 's/^Copyright (c) //p' "$root/LICENSE")
grep -qxF "Copyright: $holder" "$copyright" || fail "the copyright file does not name LICENSE's holder, $holder"

# The metainfo names licences by their SPDX identifiers, the copyright file by
# Debian's: MIT is Debian's Expat.
metainfo=$out/root/usr/share/metainfo/org.crumbleton.crumbleton.metainfo.xml
for pair in project_license:MIT:Expat metadata_license:CC0-1.0:CC0-1.0; do
    IFS=: read -r element spdx debian <<<"$pair"
    grep -qF "<$element>$spdx</$element>" "$metainfo" || fail "the metainfo's $element is not $spdx"
    grep -qxF "License: $debian" "$copyright" || fail "the metainfo's $element is $spdx, but the copyright file has no $debian"
done

# Whatever suffix the archive adds (a revision, +b1, ~bpo12+1), the upstream
# version is the one the program reports.
upstream=$(sed -E 's/^[0-9]+://; s/[-+~].*$//' <<<"$version")
program_version=$("$out/root/usr/games/crumbleton" --version 2>&1 || true)
[[ $program_version == "crumbleton $upstream" ]] ||
    fail "debian/changelog gives upstream version $upstream, the program says '$program_version'"

echo "built, and lintian, hardening-check and blhc accept: $changes"
