#!/usr/bin/env bash
# Installs the Debian packages Ohmira needs; this is the one list of them.
#
#   scripts/install-deps.sh run     what building and running the program need (run.sh)
#   scripts/install-deps.sh check   that, plus what the tests, benchmarks and
#                                   fuzzing need (test.sh, .ci/run)
#   scripts/install-deps.sh cross   what cross-building and checking the whole
#                                   program for arm64 and Windows needs
#                                   (scripts/cross-check.sh): both sets below
#   scripts/install-deps.sh arm64   arm64 Linux only (adds the arm64 architecture)
#   scripts/install-deps.sh windows Windows x86-64 only, including what building
#                                   its Qt needs (scripts/build-qt-mingw.sh)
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

# Cross-building for other targets (scripts/cross-check.sh) needs these
# instead, and only then.
CROSS_PACKAGES=(
  # build, and GoogleTest's sources, which are built for each target
  cmake ninja-build libgtest-dev pkg-config
  # the host's Qt tools (moc, rcc, uic) serve every target
  qt6-base-dev qt6-base-dev-tools
  # a display and a window manager for the program's and the desktop tests
  xvfb xauth openbox x11-utils imagemagick
)

ARM64_PACKAGES=(
  # the cross compiler, and qemu-user to run its programs
  g++-aarch64-linux-gnu qemu-user
  # the arm64 Package check: lintian and dpkg's tools
  lintian dpkg-dev
)

# Debian's own arm64 builds of what the program links, installed beside the
# host's (multiarch); the architecture is added first.
ARM64_TARGET_PACKAGES=(
  qt6-base-dev:arm64 qt6-base-private-dev:arm64 libjpeg62-turbo-dev:arm64
  libgl-dev:arm64
  # the aarch64-linux-gnu-pkg-config that answers for them
  pkgconf:arm64
)

WINDOWS_PACKAGES=(
  # MinGW-w64 with POSIX threads, and Wine to run its programs
  g++-mingw-w64-x86-64-posix wine wine64
  # building Qt and libjpeg-turbo from Debian's sources (apt-get source)
  dpkg-dev perl python3
  # the toolkit's Chinese texts, shipped beside the program
  qt6-translations-l10n
  # the download: a portable zip and an NSIS installer; checking its icon
  # and version resources, and driving and reading the started program
  nsis zip unzip icoutils xdotool xclip
)

# The locale the tests switch to. Generated here when we may; otherwise the
# locale test builds it in a folder of its own.
TEST_LOCALE=de_DE.UTF-8

usage() {
  echo "usage: $0 run|check|cross|arm64|windows" >&2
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

# Debian's multiarch packages of another architecture need it added to dpkg.
# Packages shared between architectures must then be of one version, so apt
# may raise some host packages to the current update of the release.
ensure_architecture() {
  local arch=$1
  if dpkg --print-foreign-architectures | grep -qx "$arch"; then
    return 0
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "Cross-building needs the $arch architecture: as root, dpkg --add-architecture $arch" >&2
    exit 1
  fi
  echo "Adding the $arch architecture"
  dpkg --add-architecture "$arch"
  FORCE_APT_UPDATE=1
}

install_missing() {
  local missing
  mapfile -t missing < <(missing_from "$@")
  [ ${#missing[@]} -eq 0 ] && [ -z "${FORCE_APT_UPDATE:-}" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Ohmira needs these Debian packages: ${missing[*]}" >&2
    echo "Install them as root with:" >&2
    echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt_locked_retry apt-get update
  FORCE_APT_UPDATE=
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  apt_locked_retry apt-get install -y --no-install-recommends "${missing[@]}"
}

# apt waits for a lock that another install holds instead of failing at once.
apt_locked_retry() {
  "$1" -o DPkg::Lock::Timeout=600 "${@:2}"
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
    ensure_architecture arm64
    install_missing "${CROSS_PACKAGES[@]}" "${ARM64_PACKAGES[@]}" \
      "${ARM64_TARGET_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"
    ;;
  arm64)
    ensure_architecture arm64
    install_missing "${CROSS_PACKAGES[@]}" "${ARM64_PACKAGES[@]}" \
      "${ARM64_TARGET_PACKAGES[@]}"
    ;;
  windows)
    install_missing "${CROSS_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"
    ;;
  *) usage ;;
esac
