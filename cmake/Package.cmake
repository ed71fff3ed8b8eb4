# `make package` (the `package` target): forecourt_<version>_<arch>.deb from the install above.
# Its dependencies are read off the shared libraries the binary and the window module link; the
# font is opened by path, so it is named by hand. The package runs no maintainer scripts: the
# desktop's menu, icon and manual caches are refreshed by the triggers of the packages that own them.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "forecourt")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Forecourt developers")
set(CPACK_PACKAGE_CONTACT "The Forecourt developers <maintainers@forecourt.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "serve the cars at the pumps and grow a network of fuel stations")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
# The install runs with the real prefix (into a staging folder), so the desktop entry names /usr.
set(CPACK_SET_DESTDIR ON)
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://forecourt.example/")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "In a shift you walk the forecourt of one fuel station in first person: cars
queue at the pumps on their filler side, you take each order, put the hose in,
settle the order at the cash desk and take the hose out when the tank is full,
while hired attendants work the other pumps.
.
On the map you buy and upgrade stations in the city, by the highway and in the
desert, hire and train their workers, empty the money boxes that fill over
real time and create your own brand. Keyboard, mouse and game controllers are
supported.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window module opens SDL2_ttf, SDL2_mixer and SDL2_image by name when first needed, so the
# linked libraries the dependencies are read from do not name them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libsdl2-ttf-2.0-0 (>= 2.0.18), libsdl2-mixer-2.0-0, libsdl2-image-2.0-0")
include(CPack)
