# holdline_library(NAME SOURCES_DIR DEPS ...): a static library hl_NAME from every .cpp in SOURCES_DIR, linking
# DEPS publicly; the headers are included as "folder/Name.h" from src/.
function(holdline_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  add_library(hl_${name} STATIC ${sources})
  target_include_directories(hl_${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(hl_${name} PUBLIC ${ARG_DEPS})
endfunction()

# holdline_game_library(DEPS ...): hl_game from the .cpp files directly inside every folder of src/ except
# engine/ and app/. A new subsystem folder is part of it as soon as it holds a .cpp file; nothing to list.
# HOLDLINE_GAME_FOLDERS names the folders found (the caller adds those that bring a CMakeLists.txt).
function(holdline_game_library)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/*/*.cpp")
  list(FILTER sources EXCLUDE REGEX "/src/(engine|app)/")
  add_library(hl_game STATIC ${sources})
  target_include_directories(hl_game PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(hl_game PUBLIC ${ARG_DEPS})
  file(GLOB entries LIST_DIRECTORIES true RELATIVE "${CMAKE_SOURCE_DIR}/src" "${CMAKE_SOURCE_DIR}/src/*")
  set(folders)
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY "${CMAKE_SOURCE_DIR}/src/${entry}" AND NOT entry MATCHES "^(engine|app)$")
      list(APPEND folders "${entry}")
    endif()
  endforeach()
  set(HOLDLINE_GAME_FOLDERS "${folders}" PARENT_SCOPE)
endfunction()

# holdline_tests(NAME DEPS ...): a GoogleTest program test_NAME from every .cpp in this folder.
function(holdline_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  target_include_directories(test_${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()
