#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks it:
#  1. lintian reports no errors;
#  2. its Depends, resolved as for a system with nothing installed, are
#     installable and hold the package of every library the program loads;
#  3. unpacked into a throw-away root with `dpkg -x`, the program starts from
#     there and paints its window under xvfb-run.
# A package for another architecture (a cross build, such as build-arm64) is
# checked the same way: its Depends resolved for that architecture, and the
# program run under qemu-user with the multiarch libraries under /.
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
dpkg-deb -f "$deb" Architecture Depends Recommends

# A foreign program runs under qemu-user, with / as the root that holds
# Debian's multiarch libraries and their loader.
architecture=$(dpkg-deb -f "$deb" Architecture)
emulator=()
if [ "$architecture" != "$(dpkg --print-architecture)" ]; then
  case "$architecture" in
    arm64) emulator=(qemu-aarch64 -L /) ;;
    armhf) emulator=(qemu-arm -L /) ;;
    *) echo "no emulator known for $architecture"; exit 1 ;;
  esac
  if ! dpkg --print-foreign-architectures | grep -qx "$architecture"; then
    echo "the $architecture architecture is not added: scripts/install-deps.sh $architecture"
    exit 1
  fi
fi

echo "== lintian"
# Errors fail the check; warnings are shown (there were none when this was written).
lintian --fail-on error --tag-display-limit 0 "$deb"

echo "== dependencies on an empty system"
apt-get update -qq
empty_status="$work/status"
: >"$empty_status"
apt-get install --simulate --no-install-recommends \
  -o Dir::State::status="$empty_status" "$deb" >"$work/plan"
# Names as apt plans them (foreign ones with :arch), and without the suffix.
grep '^Inst ' "$work/plan" | awk '{print $2}' | sort -u >"$work/planned"
sed 's/:.*//' "$work/planned" | sort -u >"$work/closure"
echo "$(wc -l <"$work/closure") packages would be installed"

# What the loader loads, as ldd lists it; a foreign program asks its own
# loader under the emulator.
loaded_libraries() {
  if [ ${#emulator[@]} -eq 0 ]; then
    ldd "$1"
  else
    local loader
    loader=$(readelf -l "$1" | sed -n 's/.*Requesting program interpreter: \(.*\)]/\1/p')
    "${emulator[@]}" "$loader" --list "$1"
  fi | awk '/=> \//{print $3}'
}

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
done < <(loaded_libraries "$program")
for needed in xdg-utils fonts-wqy-microhei; do
  grep -qx "$needed" "$work/closure" || { echo "Depends lack $needed"; missing=1; }
done
[ "$missing" -eq 0 ]
echo "every loaded library comes with the Depends"

echo "== starting the unpacked program under xvfb-run"
# The Depends themselves, so that the run sees what an installed system has.
# Each as apt planned it, so a foreign package gets its architecture's.
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/|.*//; s/(.*)//; s/ //g')
apt-get install -y -qq --no-install-recommends \
  $(for name in $depends; do awk -F: -v name="$name" '$1 == name {print; exit}' "$work/planned"; done) >/dev/null
shot="$work/shot.png"
xvfb-run -a -s '-screen 0 1024x768x24' bash -c '
  shot=$1; shift
  "$@" & pid=$!
  # Under emulation the start takes longer: wait for the window, up to a minute.
  for _ in $(seq 1 30); do
    sleep 2
    kill -0 "$pid" || { echo "the program ended early"; exit 1; }
    import -window root "$shot"
    [ "$(convert "$shot" -format %k info:)" -gt 50 ] && break
  done
  kill "$pid"
' _ "$shot" "${emulator[@]}" "$program"
colours=$(convert "$shot" -format %k info:)
echo "screen after start: $colours colours"
[ "$colours" -gt 50 ] || { echo "the program painted nothing"; exit 1; }
echo "package: ok"
