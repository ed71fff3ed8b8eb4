# Where an install puts the game, by GNUInstallDirs. The binary goes to games/, not bin/: Debian's
# policy (and the filesystem standard) keeps games there, and its package checker refuses a
# package in section "games" without it. The desktop entry names the binary by its full path, so
# the menu starts it under any prefix, even one whose games/ is not on PATH; FORECOURT_INSTALL_BINDIR
# gives a distribution that wants bin/ its way. The window module is private to the game: it has
# its own folder under the library folder, never on the loader's search path.
if(NOT DEFINED CMAKE_INSTALL_LIBDIR AND CMAKE_LIBRARY_ARCHITECTURE)
  # GNUInstallDirs gives the multiarch folder only for the prefix /usr; the packaged tree is
  # laid out from this build whatever the prefix it was configured with.
  set(CMAKE_INSTALL_LIBDIR "lib/${CMAKE_LIBRARY_ARCHITECTURE}" CACHE PATH "Object code libraries (LIBDIR)")
endif()
include(GNUInstallDirs)
set(FORECOURT_INSTALL_BINDIR "games" CACHE PATH "Where the game's binary is installed, under the prefix")
set(FORECOURT_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/forecourt")
set(FORECOURT_INSTALL_MODULEDIR "${CMAKE_INSTALL_LIBDIR}/forecourt")
# Named after the package, as Debian looks for it (GNUInstallDirs would take the project name).
set(FORECOURT_INSTALL_DOCDIR "${CMAKE_INSTALL_DATAROOTDIR}/doc/forecourt")
foreach(dir FORECOURT_INSTALL_BINDIR CMAKE_INSTALL_DATADIR CMAKE_INSTALL_LIBDIR)
  if(IS_ABSOLUTE "${${dir}}")
    message(FATAL_ERROR "${dir} must be relative to the prefix: the installed binary finds its files from "
                        "its own folder")
  endif()
endforeach()
# Relative to the binary's folder, so `cmake --install --prefix P` may choose P at install time.
file(RELATIVE_PATH FORECOURT_DATA_FROM_BIN "/prefix/${FORECOURT_INSTALL_BINDIR}" "/prefix/${FORECOURT_INSTALL_DATADIR}")
file(RELATIVE_PATH FORECOURT_MODULE_FROM_BIN "/prefix/${FORECOURT_INSTALL_BINDIR}" "/prefix/${FORECOURT_INSTALL_MODULEDIR}")
