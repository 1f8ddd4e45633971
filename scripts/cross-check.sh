#!/usr/bin/env bash
# Cross-builds the whole program and its suites for arm64 Linux and Windows
# x86-64 and checks them there: every suite under qemu-aarch64 or Wine, each
# called by ctest through the toolchain's emulator, then what a user gets
# (the arm64 Debian package; the Windows zip and installer, and one start of
# the program under Wine).
#   scripts/cross-check.sh [arm64|windows-x64 ...]   (default: both)
# Windows needs the Qt that scripts/build-qt-mingw.sh builds (about an hour)
# or restores from the archive that OHMIRA_QT_ARCHIVE names. Without it only
# the core suite is checked for Windows, and a box says why;
# OHMIRA_BUILD_QT_MINGW=1 builds that Qt first when no archive fits.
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

# Says, in a box no one scrolls past, that the Windows program went
# unchecked and why (one reason a line).
say_windows_program_unchecked() {
  local line
  echo
  printf '#%.0s' {1..72}; echo
  {
    echo "THE WINDOWS PROGRAM WAS NOT CHECKED."
    cat
    echo "Only the core suite was built and run for Windows, under Wine."
    echo "scripts/build-qt-mingw.sh restores or builds that Qt (see the" \
      "docs/PLATFORMS.md); later runs use its cache."
  } | fold -s -w 64 | while IFS= read -r line; do
    printf '##  %-64s  ##\n' "${line# }"
  done
  printf '#%.0s' {1..72}; echo
  echo
}

# The Windows program needs the Qt of scripts/build-qt-mingw.sh: restored
# from OHMIRA_QT_ARCHIVE when that is given and fits, built when
# OHMIRA_BUILD_QT_MINGW=1 allows the hour. Leaves in qt_missing why it is
# still missing, one reason a line, or nothing.
provide_qt_mingw() {
  local qt=scripts/build-qt-mingw.sh refusal=""
  qt_missing=""
  "$qt" --check 2>/dev/null && return 0
  if [ -n "${OHMIRA_QT_ARCHIVE:-}" ]; then
    echo "== Windows: restoring Qt for MinGW-w64 from $OHMIRA_QT_ARCHIVE"
    # Its output as it comes, its complaint kept for the box.
    if ! { refusal=$("$qt" --restore 2>&1 1>&3); } 3>&1; then
      echo "$refusal" >&2
    fi
  fi
  if ! "$qt" --check 2>/dev/null && [ "${OHMIRA_BUILD_QT_MINGW:-0}" = 1 ]; then
    echo "== Windows: building Qt for MinGW-w64 into $("$qt" --prefix)"
    env -u OHMIRA_QT_ARCHIVE "$qt"
  fi
  qt_missing=$("$qt" --check 2>&1) && return 0
  if [ -z "${OHMIRA_QT_ARCHIVE:-}" ]; then
    qt_missing+=$'\n'"No archive of it was given (OHMIRA_QT_ARCHIVE)."
  elif [ -n "$refusal" ]; then
    refusal=${refusal#build-qt-mingw: }
    qt_missing+=$'\n'"${refusal^}"
  fi
  if [ "${OHMIRA_BUILD_QT_MINGW:-0}" != 1 ]; then
    qt_missing+=$'\n'"Building it (about an hour) does not fit this run."
  fi
}

check_windows() {
  scripts/install-deps.sh windows
  provide_qt_mingw
  if [ -n "$qt_missing" ]; then
    say_windows_program_unchecked <<<"$qt_missing"
    echo "== Windows: the core suite alone, under Wine"
    cmake --preset windows-x64-core
    cmake --build --preset windows-x64-core
    start_wine build-windows-x64-core
    ctest --preset windows-x64-core
    say_windows_program_unchecked <<<"$qt_missing"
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
