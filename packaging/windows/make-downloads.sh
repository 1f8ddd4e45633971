#!/usr/bin/env bash
# Makes what a Windows user downloads from a windows-x64 build folder:
#   Ohmira-<version>-win64.zip          the portable program, with its licences
#   Ohmira-<version>-win64-setup.exe    the installer (NSIS), per user
#   Ohmira-<version>-win64-relink.zip   Ohmira's object files and link command,
#                                       to relink it with a changed Qt (LGPL)
# Usage: packaging/windows/make-downloads.sh BUILD_DIR OUT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "$1")
out=$(mkdir -p "$2" && realpath "$2")

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=Ohmira-$version-win64
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --build "$build" --target Ohmira >/dev/null
stage=$work/$name
cmake --install "$build" --prefix "$stage" --strip >/dev/null

# Fixed times and order, so the same build makes the same zip.
find "$stage" -exec touch -h -d '2026-01-01 00:00:00 UTC' {} +
rm -f "$out/$name.zip"
(cd "$work" && find "$name" -print | LC_ALL=C sort | zip -X -q -9 "$out/$name.zip" -@)

makensis -V2 -INPUTCHARSET UTF8 \
  -DVERSION="$version" -DSTAGE="$stage" -DICON="$build/packaging/Ohmira.ico" \
  -DOUTFILE="$out/$name-setup.exe" "$here/Ohmira.nsi"

# The relink kit: the program's own objects and libraries as the build left
# them, and the link command with the build's folders named.
kit=$work/$name-relink
mkdir -p "$kit"
link_command=$(cd "$build" && ninja -t commands Ohmira | tail -n 1)
for file in $link_command; do
  case "$file" in
    *.obj|*.res|*.a)
      if [ -f "$build/$file" ]; then
        mkdir -p "$kit/$(dirname "$file")"
        cp "$build/$file" "$kit/$file"
      fi ;;
  esac
done
{
  echo "Relinking Ohmira.exe with a changed Qt (see licenses/LGPL-relinking.txt)."
  echo "Run in this folder, with QT standing for your Qt's install folder; the"
  echo "command below names the Qt this download was built with:"
  echo "  $(sed -n 's/^OHMIRA_QT_MINGW_PREFIX:PATH=//p' "$build/CMakeCache.txt")"
  echo
  echo "$link_command"
} > "$kit/RELINK.txt"
rm -f "$out/$name-relink.zip"
(cd "$work" && find "$name-relink" -print | LC_ALL=C sort | zip -X -q -9 "$out/$name-relink.zip" -@)

ls -l "$out/$name.zip" "$out/$name-setup.exe" "$out/$name-relink.zip"
