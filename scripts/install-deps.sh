#!/usr/bin/env bash
# Installs the Debian packages Ohmira needs to build, test and run.
# This is the one list of them; run.sh and test.sh call it first.
set -euo pipefail

PACKAGES=(
  # build
  cmake ninja-build g++ pkg-config
  # window toolkit and picture decoding
  qt6-base-dev libgl-dev libjpeg62-turbo-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # fuzzing the core: clang with libFuzzer, and MPFR as the reference
  clang-14 libclang-rt-14-dev libmpfr-dev libgmp-dev
  # Chinese texts and the omega sign must render
  fonts-wqy-microhei fonts-liberation2
  # a display for looking at the program without a screen
  xvfb xauth
  # a decimal-comma locale, to show the numbers do not follow it
  locales
)

# Cross-checking the core for other targets (scripts/cross-check.sh) needs
# these instead, and only then: scripts/install-deps.sh cross
CROSS_PACKAGES=(
  # build, and GoogleTest's sources, which are built for each target
  cmake ninja-build libgtest-dev
  # arm64 Linux: the cross compiler, and qemu-user to run its programs
  g++-aarch64-linux-gnu qemu-user
  # Windows x86-64: MinGW-w64 with POSIX threads, and Wine to run its programs
  g++-mingw-w64-x86-64-posix wine wine64
)
if [ "${1:-}" = cross ]; then
  PACKAGES=("${CROSS_PACKAGES[@]}")
fi

# The locale the tests switch to; generated once.
TEST_LOCALE=de_DE.UTF-8

ensure_test_locale() {
  if locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    return 0
  fi
  if [ "$(id -u)" -ne 0 ]; then
    # Only the tests need it; building and running do not.
    echo "Note: the tests need the locale $TEST_LOCALE. As root: add it to /etc/locale.gen and run locale-gen." >&2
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

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  ensure_test_locale
  exit 0
fi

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
ensure_test_locale
