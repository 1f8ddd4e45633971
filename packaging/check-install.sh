#!/usr/bin/env bash
# Installs a build into a scratch folder and checks what landed there: the
# program, the icons, and a desktop entry and metainfo that the validators pass.
# Usage: check-install.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
app_id=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
share="$root/usr/share"

missing=0
for file in "$root/usr/bin/Ohmira" "$root/usr/bin/ohmira" "$root/usr/bin/ohmira-cli" \
    "$root/usr/share/man/man1/ohmira-cli.1.gz" \
    "$share/applications/$app_id.desktop" \
    "$share/metainfo/$app_id.metainfo.xml" \
    "$share/icons/hicolor/scalable/apps/$app_id.svg"; do
  [ -e "$file" ] || { echo "not installed: ${file#"$root"}"; missing=1; }
done
for size in 16 32 48 64 128; do
  for dir in "${size}x${size}" "${size}x${size}@2"; do
    icon="$share/icons/hicolor/$dir/apps/$app_id.png"
    [ -e "$icon" ] || { echo "not installed: ${icon#"$root"}"; missing=1; }
  done
done
[ "$missing" -eq 0 ]

desktop-file-validate "$share/applications/$app_id.desktop"
appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml"
echo "install and metadata: ok"
