# `cmake --install`: the game in the standard tree (folders chosen in InstallDirs.cmake), with its
# desktop entry, icons, AppStream metadata, manual page, copyright and changelog. Everything that
# names the game to the desktop uses the one id below.
set(FORECOURT_APP_ID "example.forecourt.Forecourt")
# The date of the release PROJECT_VERSION names; the changelog's top entry says the same.
set(FORECOURT_RELEASE_DATE "2027-01-02")
set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(generated_dir ${PROJECT_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${generated_dir}/icons)
# Directories made by the install are world-readable whatever the umask of whoever installs.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(readable OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

install(TARGETS forecourt_installed RUNTIME DESTINATION ${FORECOURT_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${FORECOURT_INSTALL_DATADIR}
        FILE_PERMISSIONS ${readable} PATTERN "README.md" EXCLUDE)
install(FILES ${packaging_dir}/copyright DESTINATION ${FORECOURT_INSTALL_DOCDIR} PERMISSIONS ${readable})

# The manual page comes from the option table --help prints, compressed as Debian keeps them
# (-n: no name or time stamp, so the same sources give the same file).
add_executable(forecourt_manpage ${PROJECT_SOURCE_DIR}/src/app/manpage/main.cpp)
target_link_libraries(forecourt_manpage PRIVATE forecourt_app_lib)
set(man_page ${generated_dir}/forecourt.6)
add_custom_command(OUTPUT ${man_page}.gz
  COMMAND forecourt_manpage ${PROJECT_VERSION} ${FORECOURT_RELEASE_DATE} ${FORECOURT_INSTALL_BINDIR} ${FORECOURT_INSTALL_DATADIR}
          ${FORECOURT_INSTALL_MODULEDIR} > ${man_page}
  COMMAND gzip -9nf ${man_page}
  DEPENDS forecourt_manpage VERBATIM)
add_custom_command(OUTPUT ${generated_dir}/changelog.gz
  COMMAND gzip -9nc ${packaging_dir}/changelog > ${generated_dir}/changelog.gz
  DEPENDS ${packaging_dir}/changelog VERBATIM)
add_custom_target(forecourt_docs ALL DEPENDS ${man_page}.gz ${generated_dir}/changelog.gz)
install(FILES ${man_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 PERMISSIONS ${readable})
install(FILES ${generated_dir}/changelog.gz DESTINATION ${FORECOURT_INSTALL_DOCDIR} PERMISSIONS ${readable})

if(FORECOURT_FRONTEND)
  # A module is opened, never run: read-only like the data.
  install(TARGETS forecourt_frontend_module LIBRARY DESTINATION ${FORECOURT_INSTALL_MODULEDIR}
          PERMISSIONS ${readable})

  set(icon_sizes 48 128 256)
  find_package(PNG REQUIRED)
  add_executable(forecourt_icon ${packaging_dir}/MakeIcon.cpp)
  target_link_libraries(forecourt_icon PRIVATE PNG::PNG)
  set(icon_files ${generated_dir}/icons/forecourt.svg)
  foreach(size ${icon_sizes})
    list(APPEND icon_files ${generated_dir}/icons/${size}.png)
  endforeach()
  add_custom_command(OUTPUT ${icon_files}
    COMMAND forecourt_icon ${generated_dir}/icons ${icon_sizes}
    DEPENDS forecourt_icon VERBATIM)
  add_custom_target(forecourt_icons ALL DEPENDS ${icon_files})
  set(hicolor ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  foreach(size ${icon_sizes})
    install(FILES ${generated_dir}/icons/${size}.png DESTINATION ${hicolor}/${size}x${size}/apps
            RENAME ${FORECOURT_APP_ID}.png PERMISSIONS ${readable})
  endforeach()
  install(FILES ${generated_dir}/icons/forecourt.svg DESTINATION ${hicolor}/scalable/apps
          RENAME ${FORECOURT_APP_ID}.svg PERMISSIONS ${readable})

  # Written at install time: its Exec line holds the prefix given then (cmake --install --prefix).
  install(CODE "
    set(FORECOURT_APP_ID ${FORECOURT_APP_ID})
    set(FORECOURT_EXEC \"\${CMAKE_INSTALL_PREFIX}/${FORECOURT_INSTALL_BINDIR}/forecourt\")
    configure_file(${packaging_dir}/forecourt.desktop.in ${generated_dir}/${FORECOURT_APP_ID}.desktop @ONLY)")
  configure_file(${packaging_dir}/forecourt.metainfo.xml.in ${generated_dir}/${FORECOURT_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${generated_dir}/${FORECOURT_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
          PERMISSIONS ${readable})
  install(FILES ${generated_dir}/${FORECOURT_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
          PERMISSIONS ${readable})
endif()
