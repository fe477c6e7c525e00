# Debian package of the program, built from the install rules with `cpack -G DEB`
# in the build folder. Included once, after the install rules are defined.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sekvora)
set(CPACK_PACKAGE_VENDOR "Valmor software")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Valmor software <support@valmor.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "calculator of deductions from a net monthly wage in enforcement")
# Extended description of the package, one line each as dpkg shows it.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Sekvora works out how much may be deducted from an employee's net monthly"
  "wage in Czech enforcement proceedings. Type the net wage, tick the"
  "dependants and enter the priority and other claims; it shows the"
  "non-seizable amount, the amount that may be deducted, what is left to pay"
  "and the take-home pay.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps (package dpkg-dev) derives the library packages (libqt6widgets6, ...) from the binary.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The X11 platform plugin ships in libqt6gui6, which dpkg-shlibdeps lists.

# The layout is measured for the Tahoma-compatible font; in a wider one the texts that would
# be cut off are condensed to fit. The debtors' book is read through Qt SQL's SQLite driver, a
# plug-in that dpkg-shlibdeps cannot see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine, libqt6sql6-sqlite")
# Qt's own texts (context menus, buttons) in Czech, and native Wayland windows (Debian's
# default desktop is GNOME on Wayland; without the plugin Qt runs through XWayland).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")

include(CPack)
