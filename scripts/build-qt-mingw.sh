#!/usr/bin/env bash
# Builds the Qt that the Windows program links: Debian's own source of the Qt
# version installed here (qt6-base), cross-built with MinGW-w64 as a minimal
# static Qt, with libjpeg-turbo from Debian's source beside it. The host's Qt
# provides moc, rcc and uic. Nothing but Debian's source packages is fetched.
#
#   scripts/build-qt-mingw.sh           build the cache unless it is complete
#   scripts/build-qt-mingw.sh --prefix  print where the cache is (or will be)
#   scripts/build-qt-mingw.sh --check   exit 0 only if the cache is complete
#
# The cache is one folder per Qt version, by default
# /var/cache/ohmira/qt6-mingw-<version> (OHMIRA_QT_CACHE sets the parent);
# its file .complete is written last, so an interrupted build is redone.
# The build takes about an hour on two cores (see the README).
set -euo pipefail
cd "$(dirname "$0")/.."
project_dir=$PWD

cache_parent=${OHMIRA_QT_CACHE:-/var/cache/ohmira}

installed_qt_version() {
  # 6.4.2+dfsg-10 -> 6.4.2
  dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null | sed 's/[+~-].*//'
}

qt_version=$(installed_qt_version || true)
if [ -z "$qt_version" ]; then
  echo "build-qt-mingw: the host's Qt (qt6-base-dev) is not installed:" \
    "scripts/install-deps.sh windows installs it" >&2
  exit 1
fi
prefix=$cache_parent/qt6-mingw-$qt_version

case "${1:-}" in
  --prefix) echo "$prefix"; exit 0 ;;
  --check) [ -f "$prefix/.complete" ]; exit $? ;;
  "") ;;
  *) echo "usage: $0 [--prefix|--check]" >&2; exit 2 ;;
esac

if [ -f "$prefix/.complete" ]; then
  echo "build-qt-mingw: Qt $qt_version for MinGW-w64 is in $prefix"
  exit 0
fi

scripts/install-deps.sh windows

# apt-get source needs a deb-src entry; ours names only Debian's main archive.
sources_file=/etc/apt/sources.list.d/ohmira-deb-src.sources
ensure_deb_src() {
  if apt-cache showsrc qt6-base 2>/dev/null | grep -q "^Version: "; then
    return 0
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "build-qt-mingw: apt has no deb-src entry; as root, add one for bookworm main" >&2
    exit 1
  fi
  echo "build-qt-mingw: adding the deb-src entry $sources_file"
  cat > "$sources_file" <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  apt-get -o DPkg::Lock::Timeout=600 update
}
ensure_deb_src

work=$cache_parent/build-qt6-mingw-$qt_version
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
cd "$work"

# The exact Debian version of the host's Qt, so both are one Qt.
qt_deb_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
echo "build-qt-mingw: fetching Debian's source of qt6-base $qt_deb_version"
apt-get source --only-source "qt6-base=$qt_deb_version" > fetch-qt.log
qt_source=$(find . -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)

# libjpeg-turbo: the version Debian builds libjpeg62-turbo from.
jpeg_deb_version=$(apt-cache showsrc libjpeg-turbo | sed -n 's/^Version: //p' | sort -V | tail -n1)
echo "build-qt-mingw: fetching Debian's source of libjpeg-turbo $jpeg_deb_version"
apt-get source --only-source "libjpeg-turbo=$jpeg_deb_version" > fetch-jpeg.log
jpeg_source=$(find . -maxdepth 1 -type d -name 'libjpeg-turbo-*' | head -n1)

toolchain=$project_dir/cmake/x86_64-w64-mingw32.cmake
jobs=$(nproc)

echo "build-qt-mingw: libjpeg-turbo into $prefix"
cmake -S "$jpeg_source" -B build-jpeg -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF \
  -DWITH_SIMD=OFF > configure-jpeg.log
cmake --build build-jpeg -j "$jobs" > build-jpeg.log
cmake --install build-jpeg > install-jpeg.log

# A minimal static Qt: only what the program and its tests use. Debian's
# repack drops wintab, so no tablet events; its cross patch would also build
# androiddeployqt. FreeType lets the suites run on the offscreen platform.
echo "build-qt-mingw: Qt $qt_version into $prefix (about an hour)"
mkdir build-qt
cd build-qt
"../$qt_source/configure" \
  -prefix "$prefix" \
  -xplatform win32-g++ \
  -qt-host-path /usr \
  -static -static-runtime -release \
  -nomake examples -nomake tests \
  -no-opengl -no-dbus -no-icu -no-fontconfig \
  -qt-zlib -qt-pcre -qt-libpng -qt-harfbuzz -qt-freetype -no-libjpeg \
  -no-feature-sql -no-feature-network -no-feature-concurrent \
  -no-feature-xml -no-feature-printsupport -no-feature-vulkan \
  -no-feature-tabletevent -no-feature-androiddeployqt \
  -- \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake > ../configure-qt.log 2>&1
cmake --build . --parallel "$jobs" > ../build-qt.log 2>&1
cmake --install . > ../install-qt.log
cd "$work"

# Qt's own licence texts go with every download of the program.
mkdir -p "$prefix/licenses"
cp "$qt_source"/LICENSES/*.txt "$prefix/licenses/" 2>/dev/null || true
cp "$qt_source/debian/copyright" "$prefix/licenses/qt6-base-debian-copyright"
cp "$jpeg_source/LICENSE.md" "$prefix/licenses/libjpeg-turbo-LICENSE.md"
cp "$jpeg_source/README.ijg" "$prefix/licenses/libjpeg-turbo-README.ijg"
# The exact sources, so a user can rebuild Qt and relink (LGPL).
mkdir -p "$prefix/sources"
cp ./*.dsc "$prefix/sources/"
printf 'qt6-base %s\nlibjpeg-turbo %s\n' "$qt_deb_version" "$jpeg_deb_version" \
  > "$prefix/sources/debian-versions.txt"

cd /
rm -rf "$work"
date -u +%FT%TZ > "$prefix/.complete"
echo "build-qt-mingw: done, Qt $qt_version for MinGW-w64 is in $prefix"
