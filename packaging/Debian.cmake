# CPack settings for `cpack -G DEB`: one package, ohmira_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ohmira)
set(CPACK_PACKAGE_VENDOR "Ohmira Electronics")
set(CPACK_PACKAGE_CONTACT "Ohmira Electronics <hi@example.com>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "resistor network calculators")
set(CPACK_PACKAGE_INSTALL_DIRECTORY ohmira)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The package is for the machine the program was built for, which a cross
# build does not share with the one that packs it (CPack would ask dpkg).
if(CMAKE_CROSSCOMPILING)
  foreach(pair aarch64=arm64 arm64=arm64 armv7l=armhf x86_64=amd64 AMD64=amd64
               i686=i386 riscv64=riscv64 ppc64le=ppc64el s390x=s390x)
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 processor)
    if(processor STREQUAL CMAKE_SYSTEM_PROCESSOR)
      list(GET pair 1 CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
    endif()
  endforeach()
  if(NOT CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
    message(FATAL_ERROR "No Debian architecture is known for the processor ${CMAKE_SYSTEM_PROCESSOR}")
  endif()
endif()
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://example.com/")
# The synopsis above comes first; CPack indents these lines below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Three design calculators for resistor networks in one window: a series\n\
voltage divider, two resistors in parallel, and the resistor pair of an\n\
adjustable voltage regulator. The interface is in Simplified Chinese.\n\
ohmira-cli gives the same answers on the command line, for scripts.")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Libraries as dpkg-shlibdeps finds them; then what the program reaches at
# run time without linking it: the link opener, the Chinese font, the Latin
# fonts the windows name, and the toolkit's own texts in Chinese (buttons,
# field menus), which Qt's libraries only recommend.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "xdg-utils, fonts-wqy-microhei, fonts-liberation2, qt6-translations-l10n")
# A calculator and a paint program that the accessory commands look for,
# the lightest of each first.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "galculator | gnome-calculator | kcalc | mate-calc | qalculate-gtk | x11-apps, \
mtpaint | kolourpaint | drawing | gimp")

include(CPack)
