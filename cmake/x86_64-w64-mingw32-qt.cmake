# Cross-building the whole program for Windows x86-64: the static Qt that
# scripts/build-qt-mingw.sh builds for MinGW-w64, entered as qt-cmake does,
# through Qt's own toolchain file, which loads ours after it (ours alone
# would hide Qt's folder from the find-root search).
set(build_qt_mingw "${CMAKE_CURRENT_LIST_DIR}/../scripts/build-qt-mingw.sh")
execute_process(COMMAND "${build_qt_mingw}" --prefix
  OUTPUT_VARIABLE script_qt_prefix OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
if(NOT OHMIRA_QT_MINGW_PREFIX)
  set(OHMIRA_QT_MINGW_PREFIX "${script_qt_prefix}" CACHE PATH "The static Qt for MinGW-w64")
endif()
if(OHMIRA_QT_MINGW_PREFIX STREQUAL script_qt_prefix)
  # The script's cache counts only when it was made with the script's
  # present recipe, so a changed option never builds against an older Qt.
  execute_process(COMMAND "${build_qt_mingw}" --check
    ERROR_VARIABLE qt_missing ERROR_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE qt_incomplete)
elseif(NOT EXISTS "${OHMIRA_QT_MINGW_PREFIX}/.complete")
  set(qt_incomplete TRUE)
  set(qt_missing "No Qt for MinGW-w64 is in ${OHMIRA_QT_MINGW_PREFIX}.")
endif()
if(qt_incomplete)
  message(FATAL_ERROR "${qt_missing} "
    "scripts/build-qt-mingw.sh builds it (about an hour) or restores it from an archive. "
    "The preset windows-x64-core builds the core alone without it.")
endif()
set(QT_CHAINLOAD_TOOLCHAIN_FILE "${CMAKE_CURRENT_LIST_DIR}/x86_64-w64-mingw32.cmake")
include("${OHMIRA_QT_MINGW_PREFIX}/lib/cmake/Qt6/qt.toolchain.cmake")
