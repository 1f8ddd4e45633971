#!/usr/bin/env bash
# Installs the Debian packages Ohmira needs; this is the one list of them.
#
#   scripts/install-deps.sh run     what building and running the program need (run.sh)
#   scripts/install-deps.sh check   that, plus what the tests, benchmarks and
#                                   fuzzing need (test.sh, .ci/run)
#   scripts/install-deps.sh cross   what cross-checking the core for arm64 and
#                                   Windows needs (scripts/cross-check.sh)
#
# Only what is missing is installed.
set -euo pipefail

RUN_PACKAGES=(
  # build
  cmake ninja-build g++ pkg-config
  # window toolkit, its Chinese texts, and picture decoding
  qt6-base-dev qt6-translations-l10n libgl-dev libjpeg62-turbo-dev
  # Chinese texts and the omega sign must render
  fonts-wqy-microhei fonts-liberation2
  # the About links are handed to xdg-open
  xdg-utils
  # `cpack -G DEB` (the README's package) tells programs from data with it
  file
)

CHECK_PACKAGES=(
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # fuzzing the core: clang with libFuzzer, and MPFR as the reference
  clang-14 libclang-rt-14-dev libmpfr-dev libgmp-dev
  # the house style of the C++ files
  clang-format-14
  # a display and a window manager for the tests that need real windows
  xvfb xauth openbox x11-utils
  # a decimal-comma locale, to show the numbers do not follow it
  locales
  # checking the install and the Debian package: the desktop-entry and
  # AppStream validators, lintian, a minimal Debian root to install the
  # package into, keys for the started program and screenshots of it
  desktop-file-utils appstream lintian mmdebstrap xdotool imagemagick
  # Qt's private switch that stands in for a screen reader in the tests
  qt6-base-private-dev
  # a real screen reader's view: the accessibility bus on a private D-Bus
  # session, read through the AT-SPI library from Python
  at-spi2-core dbus-daemon python3-gi gir1.2-atspi-2.0
)

# Cross-checking the core for other targets (scripts/cross-check.sh) needs
# these instead, and only then.
CROSS_PACKAGES=(
  # build, and GoogleTest's sources, which are built for each target
  cmake ninja-build libgtest-dev
  # arm64 Linux: the cross compiler, and qemu-user to run its programs
  g++-aarch64-linux-gnu qemu-user
  # Windows x86-64: MinGW-w64 with POSIX threads, and Wine to run its programs
  g++-mingw-w64-x86-64-posix wine wine64
)

# The locale the tests switch to. Generated here when we may; otherwise the
# locale test builds it in a folder of its own.
TEST_LOCALE=de_DE.UTF-8

usage() {
  echo "usage: $0 run|check|cross" >&2
  exit 2
}

ensure_test_locale() {
  if locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    return 0
  fi
  if [ "$(id -u)" -ne 0 ]; then
    return 0
  fi
  echo "Generating the locale $TEST_LOCALE"
  if grep -q "^# *$TEST_LOCALE UTF-8" /etc/locale.gen; then
    sed -i "s/^# *$TEST_LOCALE UTF-8/$TEST_LOCALE UTF-8/" /etc/locale.gen
  elif ! grep -q "^$TEST_LOCALE UTF-8" /etc/locale.gen; then
    echo "$TEST_LOCALE UTF-8" >> /etc/locale.gen
  fi
  locale-gen
}

missing_from() {
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      echo "$pkg"
    fi
  done
}

install_missing() {
  local missing
  mapfile -t missing < <(missing_from "$@")
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Ohmira needs these Debian packages: ${missing[*]}" >&2
    echo "Install them as root with:" >&2
    echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
}

case "${1:-}" in
  run)
    install_missing "${RUN_PACKAGES[@]}"
    ;;
  check)
    install_missing "${RUN_PACKAGES[@]}" "${CHECK_PACKAGES[@]}"
    ensure_test_locale
    ;;
  cross)
    install_missing "${CROSS_PACKAGES[@]}"
    ;;
  *) usage ;;
esac
