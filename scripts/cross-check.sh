#!/usr/bin/env bash
# Cross-builds the whole program and its suites for arm64 Linux and Windows
# x86-64 and checks them there: every suite under qemu-aarch64 or Wine, each
# called by ctest through the toolchain's emulator, then what a user gets
# (the arm64 Debian package; the Windows zip and installer, and one start of
# the program under Wine).
#   scripts/cross-check.sh [arm64|windows-x64 ...]   (default: both)
# Windows needs the Qt that scripts/build-qt-mingw.sh builds (about an hour).
# Without it only the core suite is checked for Windows, and the output says
# so; OHMIRA_BUILD_QT_MINGW=1 builds that Qt first.
set -euo pipefail
cd "$(dirname "$0")/.."

targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(arm64 windows-x64)

# One persistent Wine server for the run saves its start-up per program.
# The prefix is made before ctest starts: Wine's service processes would
# otherwise inherit ctest's output pipe and keep it waiting.
start_wine() {
  export WINEPREFIX="$PWD/$1/wine-prefix" WINEDEBUG=-all
  mkdir -p "$WINEPREFIX"
  wineserver -p
  trap 'wineserver -k || true' EXIT
  wineboot -i >/dev/null 2>&1
}

check_arm64() {
  scripts/install-deps.sh arm64
  echo "== arm64: the program and every suite, under qemu-aarch64"
  cmake --preset arm64
  cmake --build --preset arm64
  ctest --preset arm64
  echo "== arm64: the Debian package"
  packaging/check-deb.sh build-arm64
}

say_windows_program_unchecked() {
  cat <<'EOT'

########################################################################
##  THE WINDOWS PROGRAM WAS NOT CHECKED.                              ##
##  No Qt for MinGW-w64 is built on this machine, and building it     ##
##  (scripts/build-qt-mingw.sh, about an hour) does not fit this run. ##
##  Only the core suite was built and run for Windows, under Wine.    ##
##  Run scripts/build-qt-mingw.sh once; later runs use its cache.     ##
########################################################################

EOT
}

check_windows() {
  scripts/install-deps.sh windows
  if ! scripts/build-qt-mingw.sh --check && [ "${OHMIRA_BUILD_QT_MINGW:-0}" = 1 ]; then
    echo "== Windows: building Qt for MinGW-w64 into $(scripts/build-qt-mingw.sh --prefix)"
    scripts/build-qt-mingw.sh
  fi
  if ! scripts/build-qt-mingw.sh --check; then
    say_windows_program_unchecked
    echo "== Windows: the core suite alone, under Wine"
    cmake --preset windows-x64-core
    cmake --build --preset windows-x64-core
    start_wine build-windows-x64-core
    ctest --preset windows-x64-core
    say_windows_program_unchecked
    return 0
  fi
  echo "== Windows: the program and its suites, under Wine"
  cmake --preset windows-x64
  cmake --build --preset windows-x64
  start_wine build-windows-x64
  ctest --preset windows-x64
  wineserver -k || true
  echo "== Windows: the zip, the installer, and one start of the program"
  packaging/windows/check-windows.sh build-windows-x64
}

for target in "${targets[@]}"; do
  case "$target" in
    arm64) check_arm64 ;;
    windows-x64) check_windows ;;
    *) echo "unknown target $target (arm64, windows-x64)" >&2; exit 2 ;;
  esac
done
