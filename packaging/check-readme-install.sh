#!/usr/bin/env bash
# Follows the README's "Installing" commands word for word in a fresh build
# folder: configure, build only the program, install it into a scratch prefix
# and, with DESTDIR, into a scratch root, then `cpack -G DEB` in that folder.
# Each command is taken only while the README still says it, so the two
# cannot drift apart; only the folder name `build-program` is replaced.
# The folder is kept for packaging/check-deb.sh.
# Usage: packaging/check-readme-install.sh BUILD_DIR   (a folder not yet configured)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -ne 1 ]; then
  echo "usage: $0 BUILD_DIR" >&2
  exit 2
fi
if [ -e "$1/CMakeCache.txt" ]; then
  echo "$1 already holds a configured build; the check needs a fresh folder." >&2
  exit 1
fi
build=$(realpath -m "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The README line, its comment dropped, with `build-program` made the fresh folder.
readme_command() {
  local wanted=$1
  if ! awk '/^## /{inside = ($0 == "## Installing")} inside' README.md |
      sed 's/ *#.*$//' | grep -qxF -- "$wanted"; then
    echo "The README's Installing section no longer says: $wanted" >&2
    exit 1
  fi
  sed -E "s#(^| )build-program( |$)#\1$build\2#g" <<<"$wanted"
}

configure=$(readme_command 'cmake -S . -B build-program -G Ninja -DCMAKE_BUILD_TYPE=Release -DOHMIRA_BUILD_TESTS=OFF -DOHMIRA_BUILD_BENCH=OFF')
build_program=$(readme_command 'cmake --build build-program --target Ohmira')
install=$(readme_command 'cmake --install build-program')
package=$(readme_command 'cd build-program && cpack -G DEB')

echo "== $configure"
bash -c "$configure" >/dev/null
echo "== $build_program"
bash -c "$build_program" >"$scratch/build.log" || { cat "$scratch/build.log"; exit 1; }
# The README promises a clean build: no compiler warning either.
if grep -q 'warning:' "$scratch/build.log"; then
  grep -A5 'warning:' "$scratch/build.log"
  exit 1
fi

# What must have landed under a prefix, the lower-case command included.
check_installed() {
  local prefix=$1 file missing=0
  for file in bin/Ohmira share/applications/com.example.Ohmira.desktop \
      share/doc/ohmira/changelog.gz share/doc/ohmira/copyright \
      share/man/man1/Ohmira.1.gz share/man/man1/ohmira.1.gz; do
    [ -e "$prefix/$file" ] || { echo "not installed: $prefix/$file"; missing=1; }
  done
  [ "$(readlink "$prefix/bin/ohmira")" = Ohmira ] ||
    { echo "$prefix/bin/ohmira is not a link to Ohmira"; missing=1; }
  [ "$missing" -eq 0 ]
}

echo "== $install --prefix <scratch>"
bash -c "$install --prefix '$scratch/prefix'" >/dev/null
check_installed "$scratch/prefix"
echo "== DESTDIR=<scratch> $install"
DESTDIR="$scratch/root" bash -c "$install" >/dev/null
check_installed "$scratch/root/usr/local"

echo "== $package"
bash -c "$package" >/dev/null
deb=$(ls "$build"/ohmira_*.deb 2>/dev/null) || { echo "cpack wrote no package"; exit 1; }
# The README names the package file the reader installs.
grep -qF "$(basename "$deb")" README.md ||
  { echo "the README does not name $(basename "$deb")"; exit 1; }
echo "README install and package: ok ($(basename "$deb"))"
