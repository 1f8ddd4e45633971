# Cross-building the whole program for Windows x86-64: the static Qt that
# scripts/build-qt-mingw.sh builds for MinGW-w64, entered as qt-cmake does,
# through Qt's own toolchain file, which loads ours after it (ours alone
# would hide Qt's folder from the find-root search).
if(NOT OHMIRA_QT_MINGW_PREFIX)
  # The cache is keyed by the host's Qt version, whose tools the build runs.
  file(STRINGS /usr/lib/x86_64-linux-gnu/cmake/Qt6/Qt6ConfigVersionImpl.cmake
    host_qt_version_line REGEX "^set\\(PACKAGE_VERSION \"[0-9.]+\"\\)")
  string(REGEX MATCH "[0-9]+\\.[0-9]+\\.[0-9]+" host_qt_version "${host_qt_version_line}")
  set(qt_cache_parent /var/cache/ohmira)
  if(DEFINED ENV{OHMIRA_QT_CACHE})
    set(qt_cache_parent "$ENV{OHMIRA_QT_CACHE}")
  endif()
  set(OHMIRA_QT_MINGW_PREFIX "${qt_cache_parent}/qt6-mingw-${host_qt_version}"
    CACHE PATH "The static Qt for MinGW-w64")
endif()
if(NOT EXISTS "${OHMIRA_QT_MINGW_PREFIX}/.complete")
  message(FATAL_ERROR "No Qt for MinGW-w64 in ${OHMIRA_QT_MINGW_PREFIX}: "
    "scripts/build-qt-mingw.sh builds it (about an hour). "
    "The preset windows-x64-core builds the core alone without it.")
endif()
set(QT_CHAINLOAD_TOOLCHAIN_FILE "${CMAKE_CURRENT_LIST_DIR}/x86_64-w64-mingw32.cmake")
include("${OHMIRA_QT_MINGW_PREFIX}/lib/cmake/Qt6/qt.toolchain.cmake")
