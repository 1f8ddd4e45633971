#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks it:
#  1. lintian reports no errors and no missing hardening;
#  2. its Depends, resolved as for a system with nothing installed, hold the
#     package of every library the program loads;
#  3. installed with `apt-get install --no-install-recommends` into a fresh
#     minimal Debian root (mmdebstrap's variant "apt": the essential packages
#     and apt, nothing else), the root holds the toolkit's Chinese texts, the
#     fonts the windows name and the link opener; started there as `ohmira`
#     under xvfb-run, the program shows its window titled "Ohmira  V1.0" and
#     paints it, with the series divider and the menu of its Vin field open.
#     The screenshot is kept as BUILD_DIR/package-start.png. ohmira-cli
#     answers there too, and its manual page is in the package.
# The development machine has every font and catalogue installed, so only a
# root of its own shows what the package forgets. Making it downloads and
# installs about 180 packages: one to three minutes here, by the machine's load.
# A package for another architecture (a cross build, such as build-arm64) is
# checked with its Depends resolved for that architecture; a root of that
# architecture could only run its package scripts under a registered
# emulator, so instead the Depends are installed beside the host's and the
# unpacked program is started under qemu-user with the multiarch libraries
# under /.
# Needs root for apt, mmdebstrap and chroot (run on CI and by .ci/run).
# Usage: packaging/check-deb.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
work=$(mktemp -d)
trap 'rm -rf --one-file-system "$work"' EXIT

echo "== building the package"
cmake --build "$build" --target Ohmira >/dev/null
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
# Errors fail the check; so does missing hardening, which lintian only
# tells at its lowest level. The rest is shown.
lintian --display-info --fail-on error --tag-display-limit 0 "$deb" | tee "$work/lintian"
if grep -q ' hardening-' "$work/lintian"; then
  echo "the program lacks Debian's hardening flags"
  exit 1
fi

echo "== dependencies on an empty system"
apt-get update -qq
empty_status="$work/status"
: >"$empty_status"
# As a system of the package's own architecture: on an amd64 host a foreign
# package could not have Depends on architecture-independent packages that
# are not marked Multi-Arch: foreign (qt6-translations-l10n), though a real
# arm64 system installs them.
apt-get install --simulate --no-install-recommends \
  -o APT::Architecture="$architecture" -o APT::Architectures="$architecture" \
  -o Dir::State::status="$empty_status" "$deb" >"$work/plan"
# Each as name:arch, so that installing them on the host gets that
# architecture's; architecture-independent ones by name alone.
sed -n 's/^Inst \([^ ]*\) (.* \[\([a-z0-9]*\)\]).*/\1:\2/p' "$work/plan" |
  sed 's/:all$//' | sort -u >"$work/planned"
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

unpacked="$work/unpacked"
dpkg -x "$deb" "$unpacked"
missing=0
while read -r library; do
  owner=$(dpkg -S "$(realpath "$library")" 2>/dev/null | head -1 | cut -d: -f1 || true)
  [ -n "$owner" ] || owner=$(dpkg -S "$library" | head -1 | cut -d: -f1)
  if ! grep -qx "$owner" "$work/closure"; then
    echo "the program loads $library from $owner, which the Depends do not bring"
    missing=1
  fi
done < <(loaded_libraries "$unpacked/usr/bin/Ohmira"; loaded_libraries "$unpacked/usr/bin/ohmira-cli")
[ "$missing" -eq 0 ]
echo "every loaded library comes with the Depends"

# The command-line program and its manual page.
[ -f "$unpacked/usr/share/man/man1/ohmira-cli.1.gz" ] || { echo "no manual page for ohmira-cli"; exit 1; }
cli_answer() {
  "$@" solve divider --vin 12 --r1 1000 --r2 2000 | head -1
}
[ "$(cli_answer "${emulator[@]}" "$unpacked/usr/bin/ohmira-cli")" = "Vout 8" ] ||
  { echo "the packaged ohmira-cli does not answer"; exit 1; }
echo "ohmira-cli answers, its manual page is there"

check_in_minimal_root() {
  echo "== installing into a minimal Debian root"
  root="$work/root"
  # The host's own package sources, so the root gets what the host would.
  sources=()
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -s "$file" ] && sources+=("$file")
  done
  suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
  started=$SECONDS
  # In a mount namespace of its own, so no mount it makes outlives it; a root
  # thrown away afterwards needs no syncing to disk.
  unshare --mount --propagation private \
    mmdebstrap --quiet --mode=root --variant=apt --dpkgopt=force-unsafe-io --include="$deb" \
      --hook-dir=/usr/share/mmdebstrap/hooks/file-mirror-automount \
      "$suite" "$root" "${sources[@]}"
  echo "$(grep -c '^Package:' "$root/var/lib/dpkg/status") packages in the root," \
    "made in $((SECONDS - started)) s"

  missing=0
  [ -f "$root/usr/share/qt6/translations/qtbase_zh_CN.qm" ] ||
    { echo "the root lacks the toolkit's Chinese texts (qtbase_zh_CN.qm)"; missing=1; }
  [ -x "$root/usr/bin/xdg-open" ] || { echo "the root lacks xdg-open"; missing=1; }
  chroot "$root" fc-list : family >"$work/families" 2>/dev/null ||
    { echo "fontconfig's fc-list does not run in the root"; missing=1; }
  for family in "WenQuanYi Micro Hei" "Liberation Serif" "Liberation Sans"; do
    grep -q "$family" "$work/families" || { echo "the root lacks the font $family"; missing=1; }
  done
  [ "$(cli_answer chroot "$root" env -i PATH=/usr/bin:/bin ohmira-cli)" = "Vout 8" ] ||
    { echo "ohmira-cli does not answer in the root"; missing=1; }
  [ "$missing" -eq 0 ]
  echo "the root holds the Chinese toolkit texts, the fonts and xdg-open; ohmira-cli answers there"

  echo "== starting it there as ohmira under xvfb-run"
  shot="$build/package-start.png"
  xvfb-run -a -s '-screen 0 1024x768x24' bash -c '
    root=$1 shot=$2
    cp "$XAUTHORITY" "$root/tmp/Xauthority"
    # The X server is reached through its abstract socket, which the root shares.
    unshare --mount --propagation private bash -c "
      mount -t proc proc \"\$1/proc\"
      exec chroot \"\$1\" env -i PATH=/usr/bin:/bin HOME=/root LANG=C.UTF-8 \
        DISPLAY=\"\$DISPLAY\" XAUTHORITY=/tmp/Xauthority ohmira
    " _ "$root" &
    pid=$!
    window=$(timeout 20 xdotool search --sync --name "^Ohmira  V1\.0\$" | head -1)
    if [ -z "$window" ]; then
      echo "no window titled \"Ohmira  V1.0\"; the windows are:"
      xwininfo -root -tree | grep -i ohmira || true
      kill "$pid" 2>/dev/null; wait "$pid"
      exit 1
    fi
    xdotool windowfocus --sync "$window"
    # The series divider (计算程序 > 电阻串联分压), then the menu of its Vin field.
    xdotool key alt+f; sleep 1
    xdotool key u; sleep 2
    xdotool key Menu; sleep 1
    kill -0 "$pid" || { echo "the program ended early"; exit 1; }
    import -window root "$shot"
    kill "$pid"; wait "$pid" || true
  ' _ "$root" "$shot"
}

# A foreign package: its Depends installed beside the host's (each as apt
# planned it, so with its architecture), the unpacked program under qemu.
check_under_emulator() {
  echo "== starting the unpacked program under ${emulator[0]} and xvfb-run"
  local depends
  depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/|.*//; s/(.*)//; s/ //g')
  apt-get install -y -qq --no-install-recommends \
    $(for name in $depends; do awk -F: -v name="$name" '$1 == name {print; exit}' "$work/planned"; done) >/dev/null
  shot="$build/package-start.png"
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
  ' _ "$shot" "${emulator[@]}" "$unpacked/usr/bin/Ohmira"
}

if [ ${#emulator[@]} -eq 0 ]; then check_in_minimal_root; else check_under_emulator; fi
colours=$(convert "$shot" -format %k info:)
echo "screen after start: $colours colours (kept as $shot)"
[ "$colours" -gt 50 ] || { echo "the program painted nothing"; exit 1; }
echo "package: ok"
