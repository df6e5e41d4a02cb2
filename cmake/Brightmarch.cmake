# Shared build rules: one static library per folder, one test program per test folder.

function(brightmarch_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  if(BRIGHTMARCH_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# The test builds (debug and the sanitizers) make each module a shared library: the game's code and
# its debug information then exist once on disk instead of once per test program, and a test
# program's link moves megabytes instead of gigabytes. The release build, the game a player runs,
# stays static.
option(BRIGHTMARCH_SHARED_MODULES "Build the game's modules as shared libraries" OFF)
include(GNUInstallDirs)
if(BRIGHTMARCH_SHARED_MODULES)
  set(BRIGHTMARCH_MODULE_KIND SHARED)
  # An installed test build finds its modules beside it (they install to lib/brightmarch).
  set(CMAKE_INSTALL_RPATH "$ORIGIN:$ORIGIN/../${CMAKE_INSTALL_LIBDIR}/brightmarch")
else()
  set(BRIGHTMARCH_MODULE_KIND STATIC)
endif()

# brightmarch_module(NAME [DEPS lib...] [LIBS lib...]) builds every .cpp under the calling folder
# into a library NAME (static, or shared in the test builds). Headers are included as "platform/engine/GameObject.h", "core/...".
# DEPS are our own modules, whose headers reach NAME's users; LIBS are outside libraries that the
# engine layer builds on, linked privately so that their headers stay inside that module.
function(brightmarch_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  add_library(${name} ${BRIGHTMARCH_MODULE_KIND} ${sources})
  set_property(GLOBAL APPEND PROPERTY BRIGHTMARCH_MODULES ${name})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_LIBS})
  brightmarch_warnings(${name})
endfunction()

# brightmarch_tests(NAME [LIBS lib...] [SHARDS N]) builds every .cpp under the calling folder into
# one GoogleTest program registered with CTest (in N shares with SHARDS, see brightmarch_add_test).
function(brightmarch_tests name)
  cmake_parse_arguments(ARG "" "SHARDS" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  brightmarch_warnings(${name})
  brightmarch_add_test(${name} SHARDS ${ARG_SHARDS} COMMAND ${name} --gtest_brief=1)
endfunction()

# brightmarch_add_test(NAME [SHARDS N] [ENVIRONMENT VAR=VALUE...] COMMAND command...) registers a
# GoogleTest program's run with the environment of brightmarch_test_environment. With SHARDS it is
# N tests NAME_1ofN .. NAME_NofN, each running every Nth case (GoogleTest's sharding) with a
# temporary folder of its own, so that ctest runs the shares of a long program side by side.
function(brightmarch_add_test name)
  cmake_parse_arguments(ARG "" "SHARDS" "ENVIRONMENT;COMMAND" ${ARGN})
  if(NOT ARG_SHARDS OR ARG_SHARDS LESS 2)
    add_test(NAME ${name} COMMAND ${ARG_COMMAND} WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    brightmarch_test_environment(${name} ${ARG_ENVIRONMENT})
    return()
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(index RANGE ${last})
    math(EXPR number "${index} + 1")
    set(test ${name}_${number}of${ARG_SHARDS})
    add_test(NAME ${test} COMMAND ${ARG_COMMAND} WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    brightmarch_test_environment(${test} ${ARG_ENVIRONMENT} "GTEST_TOTAL_SHARDS=${ARG_SHARDS}"
                                 "GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()

# brightmarch_test_environment(TEST [VAR=VALUE...]) gives a registered test the folders it reads and
# a temporary folder of its own, so that checkouts and presets testing at once never share a file.
function(brightmarch_test_environment test)
  set(temp_dir ${CMAKE_BINARY_DIR}/tmp/${test})
  file(MAKE_DIRECTORY ${temp_dir})
  set(environment "TMPDIR=${temp_dir}" "BRIGHTMARCH_BIN_DIR=${CMAKE_BINARY_DIR}"
                  "BRIGHTMARCH_CONTENT_DIR=${CMAKE_SOURCE_DIR}/content" ${ARGN})
  set_tests_properties(${test} PROPERTIES ENVIRONMENT "${environment}")
endfunction()

# brightmarch_bench(NAME SOURCES... LIBS lib...)
function(brightmarch_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  brightmarch_warnings(${name})
endfunction()

# Adds every immediate sub-folder of the calling folder that has a CMakeLists.txt, so that a new
# subsystem folder needs no edit of its parent.
function(brightmarch_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
