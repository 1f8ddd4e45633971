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
  # the About links are handed to xdg-open
  xdg-utils
  # checking the install and the Debian package: the desktop-entry and
  # AppStream validators, lintian, and screenshots of the started program
  desktop-file-utils appstream lintian imagemagick
  # Qt's private switch that stands in for a screen reader in the tests
  qt6-base-private-dev
)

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
