# holdline_module(NAME DEPS ...): a static library hl_NAME from every .cpp in this folder.
function(holdline_module name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_library(hl_${name} STATIC ${sources})
  target_include_directories(hl_${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_compile_definitions(hl_${name} PUBLIC HOLDLINE_CONTENT_DIR="${HOLDLINE_CONTENT_DIR}")
  target_link_libraries(hl_${name} PUBLIC ${ARG_DEPS})
endfunction()

# holdline_tests(NAME DEPS ...): a GoogleTest program test_NAME from every .cpp in this folder.
function(holdline_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(test_${name} ${sources})
  target_include_directories(test_${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()
