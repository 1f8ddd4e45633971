#!/usr/bin/env bash
# Builds the Qt that the Windows program links: Debian's own source of the Qt
# version installed here (qt6-base), cross-built with MinGW-w64 as a minimal
# static Qt, with libjpeg-turbo from Debian's source beside it. The host's Qt
# provides moc, rcc and uic. Nothing but Debian's source packages is fetched.
#
#   scripts/build-qt-mingw.sh           make the cache unless it is complete:
#                                       restore it from $OHMIRA_QT_ARCHIVE when
#                                       that is set and fits the recipe, else
#                                       build it
#   scripts/build-qt-mingw.sh --restore restore it from $OHMIRA_QT_ARCHIVE
#                                       unless it is complete; never build
#   scripts/build-qt-mingw.sh --prefix  print where the cache is (or will be)
#   scripts/build-qt-mingw.sh --check   exit 0 only if the cache is complete,
#                                       else say why on stderr
#   scripts/build-qt-mingw.sh --recipe  print the recipe
#
# The cache is one folder per Qt version, by default
# /var/cache/ohmira/qt6-mingw-<version> (OHMIRA_QT_CACHE sets the parent);
# its file .complete is written last, so an interrupted build is redone.
# The build takes about an hour on two cores (see docs/PLATFORMS.md).
#
# The recipe is the text that decides what gets built: the Debian versions
# of both sources and the options both are configured with (printed by
# --recipe). Every build and every restore writes it into the cache as
# .recipe, and a cache whose .recipe differs from the script's recipe counts
# as not complete, so a changed option or a new Debian version of a source
# gets a new Qt instead of running against the old one.
#
# The archive is a packed cache (tar -C /var/cache/ohmira -cJf
# qt6-mingw-<version>.tar.xz qt6-mingw-<version>), which saves the hour. The
# script restores only the archive pinned below, by its SHA-256, and only
# while its own recipe is the one that archive was built with (pinned by the
# recipe's SHA-256): after a change of recipe it builds again, and the
# archive must be renewed (both pins with it). Any other file is refused
# and nothing is changed. Qt names its install folder in some of its files,
# so the archive unpacks only into the folder it was built in.
set -euo pipefail
# The archive as named from where the script was called.
qt_archive=${OHMIRA_QT_ARCHIVE:+$(realpath -m -- "$OHMIRA_QT_ARCHIVE")}
cd "$(dirname "$0")/.."
project_dir=$PWD

cache_parent=${OHMIRA_QT_CACHE:-/var/cache/ohmira}

# The archive of the cache that this recipe builds, and where it was built.
archive_recipe_sha256=9e672a3d225184e9a2de75f76d93307f23af374a37734bd004512851712d7888
archive_sha256=1e89dc01326a12de716e59c7d6138c6ec71152a5136241055fbd8fc13379f692
archive_built_in=/var/cache/ohmira

# Debian version of the installed package's source, e.g. 6.4.2+dfsg-10, as
# built for this machine: the arm64 cross build installs the same package for
# arm64 too, and dpkg-query would print one version per architecture.
installed_source_version() {
  dpkg-query -W -f='${source:Version}' "$1:$(dpkg --print-architecture)" 2>/dev/null
}

# The host's Qt, and the libjpeg-turbo whose libjpeg62-turbo it links.
qt_deb_version=$(installed_source_version qt6-base-dev || true)
jpeg_deb_version=$(installed_source_version libjpeg62-turbo || true)
if [ -z "$qt_deb_version" ] || [ -z "$jpeg_deb_version" ]; then
  echo "build-qt-mingw: the host's Qt (qt6-base-dev) is not installed:" \
    "scripts/install-deps.sh windows installs it" >&2
  exit 1
fi
# 6.4.2+dfsg-10 -> 6.4.2
qt_version=${qt_deb_version%%[+~-]*}
prefix=$cache_parent/qt6-mingw-$qt_version

# A minimal static Qt: only what the program and its tests use. Debian's
# repack drops wintab, so no tablet events; its cross patch would also build
# androiddeployqt. FreeType lets the suites run on the offscreen platform.
qt_options=(
  -xplatform win32-g++
  -qt-host-path /usr
  -static -static-runtime -release
  -nomake examples -nomake tests
  -no-opengl -no-dbus -no-icu -no-fontconfig
  -qt-zlib -qt-pcre -qt-libpng -qt-harfbuzz -qt-freetype -no-libjpeg
  -no-feature-sql -no-feature-network -no-feature-concurrent
  -no-feature-xml -no-feature-printsupport -no-feature-vulkan
  -no-feature-tabletevent -no-feature-androiddeployqt
  --
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
)
jpeg_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF
  -DWITH_SIMD=OFF
)

recipe() {
  printf 'qt6-base %s\n' "$qt_deb_version"
  printf 'libjpeg-turbo %s\n' "$jpeg_deb_version"
  printf 'qt6-base configure %s\n' "${qt_options[*]}"
  printf 'libjpeg-turbo cmake %s\n' "${jpeg_options[*]}"
}

sha256_of() {
  sha256sum | cut -d' ' -f1
}

# Says on stderr why the cache is not complete, if it is not.
cache_is_complete() {
  if [ ! -f "$prefix/.complete" ]; then
    echo "No Qt for MinGW-w64 is in $prefix." >&2
    return 1
  fi
  if [ "$(cat "$prefix/.recipe" 2>/dev/null)" != "$(recipe)" ]; then
    echo "The Qt for MinGW-w64 in $prefix was built with another recipe" \
      "than this script's (its .recipe differs from --recipe)." >&2
    return 1
  fi
}

# Whether the pinned archive was built with this script's recipe.
archive_fits_recipe() {
  [ "$(recipe | sha256_of)" = "$archive_recipe_sha256" ]
}

refuse_archive() {
  echo "build-qt-mingw: not restored from $qt_archive: $*" >&2
  exit 1
}

# Unpacks the pinned archive into the cache, beside it first, so that an
# interrupted restore leaves no half cache behind.
restore_from_archive() {
  local archive=$qt_archive
  [ -f "$archive" ] || refuse_archive "no such file"
  [ "$cache_parent" = "$archive_built_in" ] ||
    refuse_archive "its Qt was built in $archive_built_in and names that folder; unset OHMIRA_QT_CACHE"
  echo "build-qt-mingw: checking the SHA-256 of $archive"
  local actual
  actual=$(sha256_of < "$archive")
  [ "$actual" = "$archive_sha256" ] ||
    refuse_archive "its SHA-256 $actual is not the pinned $archive_sha256"

  echo "build-qt-mingw: unpacking it into $prefix"
  mkdir -p "$cache_parent"
  staging=$(mktemp -d "$cache_parent/restore-qt6-mingw-XXXXXX")
  trap 'rm -rf "$staging"' EXIT
  tar -xJf "$archive" -C "$staging" --no-same-owner
  local unpacked=$staging/${prefix##*/}
  [ -f "$unpacked/.complete" ] || refuse_archive "it holds no complete ${prefix##*/}"
  recipe > "$unpacked/.recipe"
  rm -rf "$prefix"
  mv "$unpacked" "$prefix"
  echo "build-qt-mingw: restored, Qt $qt_version for MinGW-w64 is in $prefix"
}

mode=${1:-build}
case "$mode" in
  --prefix) echo "$prefix"; exit 0 ;;
  --check) cache_is_complete; exit $? ;;
  --recipe) recipe; exit 0 ;;
  --restore | build) ;;
  *) echo "usage: $0 [--restore|--prefix|--check|--recipe]" >&2; exit 2 ;;
esac

if cache_is_complete 2>/dev/null; then
  echo "build-qt-mingw: Qt $qt_version for MinGW-w64 is in $prefix"
  exit 0
fi

if [ -n "$qt_archive" ]; then
  if archive_fits_recipe; then
    restore_from_archive
    exit 0
  fi
  echo "build-qt-mingw: not restored from $qt_archive: it holds the Qt" \
    "of another recipe than this script's (see --recipe); it needs renewing" >&2
elif [ "$mode" = --restore ]; then
  echo "build-qt-mingw: --restore needs the archive's path in OHMIRA_QT_ARCHIVE" >&2
fi
if [ "$mode" = --restore ]; then
  exit 1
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

# The exact Debian versions of the recipe: the host's Qt, so both are one Qt,
# and the libjpeg-turbo it links.
echo "build-qt-mingw: fetching Debian's source of qt6-base $qt_deb_version"
apt-get source --only-source "qt6-base=$qt_deb_version" > fetch-qt.log
qt_source=$(find . -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)

echo "build-qt-mingw: fetching Debian's source of libjpeg-turbo $jpeg_deb_version"
apt-get source --only-source "libjpeg-turbo=$jpeg_deb_version" > fetch-jpeg.log
jpeg_source=$(find . -maxdepth 1 -type d -name 'libjpeg-turbo-*' | head -n1)

toolchain=$project_dir/cmake/x86_64-w64-mingw32.cmake
jobs=$(nproc)

echo "build-qt-mingw: libjpeg-turbo into $prefix"
cmake -S "$jpeg_source" -B build-jpeg -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  "${jpeg_options[@]}" > configure-jpeg.log
cmake --build build-jpeg -j "$jobs" > build-jpeg.log
cmake --install build-jpeg > install-jpeg.log

echo "build-qt-mingw: Qt $qt_version into $prefix (about an hour)"
mkdir build-qt
cd build-qt
"../$qt_source/configure" \
  -prefix "$prefix" \
  "${qt_options[@]}" \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" > ../configure-qt.log 2>&1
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
recipe > "$prefix/.recipe"
date -u +%FT%TZ > "$prefix/.complete"
echo "build-qt-mingw: done, Qt $qt_version for MinGW-w64 is in $prefix"
