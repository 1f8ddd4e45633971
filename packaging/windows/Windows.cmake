# Windows: the executable's icon and version information, and what
# `cmake --install` puts in the folder a Windows user gets. The portable zip
# and the installer are made from that folder by make-downloads.sh.
set(windows_packaging ${CMAKE_CURRENT_SOURCE_DIR}/windows)

# The leaf icon at every size the generator draws, in one .ico.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(icons ${PROJECT_SOURCE_DIR}/resources/icons)
set(icon_pictures
  ${icons}/leaf-16.png ${icons}/leaf-32.png ${icons}/leaf-48.png
  ${icons}/leaf-64.png ${icons}/leaf-128.png ${icons}/leaf-128@2x.png)
set(OHMIRA_WINDOWS_ICON ${CMAKE_CURRENT_BINARY_DIR}/Ohmira.ico)
add_custom_command(OUTPUT ${OHMIRA_WINDOWS_ICON}
  COMMAND Python3::Interpreter ${windows_packaging}/make-ico.py ${OHMIRA_WINDOWS_ICON} ${icon_pictures}
  DEPENDS ${windows_packaging}/make-ico.py ${icon_pictures} VERBATIM)
add_custom_target(ohmira_windows_icon DEPENDS ${OHMIRA_WINDOWS_ICON})

set(resource_script ${CMAKE_CURRENT_BINARY_DIR}/Ohmira.rc)
configure_file(${windows_packaging}/Ohmira.rc.in ${resource_script} @ONLY)
target_sources(Ohmira PRIVATE ${resource_script})
set_source_files_properties(${resource_script} TARGET_DIRECTORY Ohmira
  PROPERTIES OBJECT_DEPENDS ${OHMIRA_WINDOWS_ICON})
add_dependencies(Ohmira ohmira_windows_icon)
# A window program: no console opens beside it.
set_target_properties(Ohmira PROPERTIES WIN32_EXECUTABLE ON)

# The download's folder: the program, the toolkit's Chinese texts beside it
# (where the program looks first), and every licence.
install(TARGETS Ohmira RUNTIME DESTINATION .)
# The command-line program beside it (a console program, cli/), built with it.
install(TARGETS ohmira-cli RUNTIME DESTINATION .)
add_dependencies(Ohmira ohmira-cli)
find_file(OHMIRA_QT_ZH_CN_CATALOGUE qtbase_zh_CN.qm
  PATHS /usr/share/qt6/translations NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
install(FILES ${OHMIRA_QT_ZH_CN_CATALOGUE} DESTINATION .)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/copyright DESTINATION licenses RENAME Ohmira.txt)
install(FILES ${windows_packaging}/LGPL-relinking.txt DESTINATION licenses)
if(OHMIRA_QT_MINGW_PREFIX)
  install(DIRECTORY ${OHMIRA_QT_MINGW_PREFIX}/licenses/ DESTINATION licenses/third-party)
  install(DIRECTORY ${OHMIRA_QT_MINGW_PREFIX}/sources/ DESTINATION licenses/third-party)
endif()
