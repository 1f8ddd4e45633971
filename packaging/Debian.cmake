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
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://example.com/")
# The synopsis above comes first; CPack indents these lines below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Three design calculators for resistor networks in one window: a series\n\
voltage divider, two resistors in parallel, and the resistor pair of an\n\
adjustable voltage regulator. The interface is in Simplified Chinese.")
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
