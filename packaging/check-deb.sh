#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks it:
#  1. lintian reports no errors;
#  2. its Depends, resolved as for a system with nothing installed, are
#     installable and hold the package of every library the program loads;
#  3. unpacked into a throw-away root with `dpkg -x`, the program starts from
#     there and paints its window under xvfb-run.
# A chroot would check the same with a fresh base system, but it costs a
# download of some hundred packages on every run; resolving the dependencies
# against an empty package database proves the list complete without that.
# Needs root for apt (run on CI and by test.sh's package step).
# Usage: packaging/check-deb.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== building the package"
cmake --build "$build" --target Ohmira ohmira_package_docs >/dev/null
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null)
deb=$(ls "$work"/ohmira_*.deb)
echo "built $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"
dpkg-deb -f "$deb" Depends Recommends

echo "== lintian"
# Errors fail the check; warnings are shown (there were none when this was written).
lintian --fail-on error --tag-display-limit 0 "$deb"

echo "== dependencies on an empty system"
apt-get update -qq
empty_status="$work/status"
: >"$empty_status"
apt-get install --simulate --no-install-recommends \
  -o Dir::State::status="$empty_status" "$deb" >"$work/plan"
grep '^Inst ' "$work/plan" | awk '{print $2}' | sort -u >"$work/closure"
echo "$(wc -l <"$work/closure") packages would be installed"

root="$work/root"
dpkg -x "$deb" "$root"
program="$root/usr/bin/Ohmira"
missing=0
while read -r library; do
  owner=$(dpkg -S "$(realpath "$library")" 2>/dev/null | head -1 | cut -d: -f1 || true)
  [ -n "$owner" ] || owner=$(dpkg -S "$library" | head -1 | cut -d: -f1)
  if ! grep -qx "$owner" "$work/closure"; then
    echo "the program loads $library from $owner, which the Depends do not bring"
    missing=1
  fi
done < <(ldd "$program" | awk '/=> \//{print $3}')
for needed in xdg-utils fonts-wqy-microhei; do
  grep -qx "$needed" "$work/closure" || { echo "Depends lack $needed"; missing=1; }
done
[ "$missing" -eq 0 ]
echo "every loaded library comes with the Depends"

echo "== starting the unpacked program under xvfb-run"
# The Depends themselves, so that the run sees what an installed system has.
apt-get install -y -qq --no-install-recommends \
  $(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/|.*//; s/(.*)//; s/ //g') >/dev/null
shot="$work/shot.png"
xvfb-run -a -s '-screen 0 1024x768x24' bash -c '
  "$1" & pid=$!
  sleep 6
  kill -0 "$pid" || { echo "the program ended early"; exit 1; }
  import -window root "$2"
  kill "$pid"
' _ "$program" "$shot"
colours=$(convert "$shot" -format %k info:)
echo "screen after start: $colours colours"
[ "$colours" -gt 50 ] || { echo "the program painted nothing"; exit 1; }
echo "package: ok"
