# One static library per source folder: every .cpp in the folder (not below it) is part of it,
# so adding a file needs no edit here. Re-run of the glob happens on each build.
function(forecourt_library name folder)
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
    if(ARGN)
      target_link_libraries(${name} PUBLIC ${ARGN})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
    if(ARGN)
      target_link_libraries(${name} INTERFACE ${ARGN})
    endif()
  endif()
endfunction()

# One GoogleTest program per test folder, linked with the given libraries and tests/support.
function(forecourt_tests name folder)
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE forecourt_test_support ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  # Tests find their data files from here, not from __FILE__: a compiler cache or a relocated
  # build can make __FILE__ a path relative to some other folder.
  target_compile_definitions(${name} PRIVATE FORECOURT_TESTS_DIR="${PROJECT_SOURCE_DIR}/tests")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS unit)
endfunction()

# A folder of scene builders, src/scenes/FOLDER, as the library forecourt_scenes_FOLDER linked
# with the scene folders it uses (named after FOLDER) and with the libraries in the variable
# scene_subsystems. The build stops when one of its files includes a header of any other scene
# folder (cmake/SceneIncludes.cmake), so what it may use is what it links.
function(forecourt_scene_folder folder)
  set(used_libraries)
  foreach(used ${ARGN})
    list(APPEND used_libraries forecourt_scenes_${used})
  endforeach()
  set(name forecourt_scenes_${folder})
  forecourt_library(${name} scenes/${folder} ${used_libraries} ${scene_subsystems})
  set(source_dir ${CMAKE_CURRENT_SOURCE_DIR}/scenes/${folder})
  file(GLOB files CONFIGURE_DEPENDS ${source_dir}/*.h ${source_dir}/*.cpp)
  string(REPLACE ";" "," uses "${ARGN}")
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}_includes.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${source_dir} -DOWN=${folder} -DUSES=${uses} -DSTAMP=${stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/SceneIncludes.cmake
    DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/SceneIncludes.cmake
    COMMENT "Checking the includes of scenes/${folder}" VERBATIM)
  add_custom_target(${name}_includes DEPENDS ${stamp})
  add_dependencies(${name} ${name}_includes)
endfunction()
