# Build conventions shared by every folder: one static library per source
# folder, one test executable per test folder, warnings kept at zero.

# Tests run under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/wine-exec.sh)

find_program(VANTREX_CCACHE ccache)
if(VANTREX_CCACHE)
  # The cache takes a compilation that uses a precompiled header only when
  # told that the header's macros and its build time do not matter: the
  # header is hashed whole instead. The header is written just before the
  # sources that use it compile, so its fresh time must not keep them out
  # of the cache either. The header is a few hundred megabytes: its hash is
  # kept by file (the inode cache) instead of being taken again for every
  # source, which made a cache hit cost as much as compiling.
  set(VANTREX_CCACHE_LAUNCHER ${CMAKE_COMMAND} -E env
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    CCACHE_INODECACHE=true
    ${VANTREX_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${VANTREX_CCACHE_LAUNCHER})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${VANTREX_CCACHE_LAUNCHER})
endif()

# Narrow (system code page) build; Windows 7 headers, entry points newer than
# the oldest supported system are bound at run time.
add_compile_definitions(
  _WIN32_WINNT=0x0601 WINVER=0x0601 _WIN32_IE=0x0800
  NOMINMAX _CRT_SECURE_NO_WARNINGS
  $<$<CONFIG:Debug>:_DEBUG>)

set(VANTREX_WARNINGS -Wall -Wextra -Wno-unknown-pragmas -Wno-cast-function-type
  -Wno-missing-field-initializers)

# The common-controls version 6 manifest every executable carries, so that
# visual styles apply to it where the system has them.
set(VANTREX_MANIFEST_RC ${PROJECT_SOURCE_DIR}/resources/CommonControls6.rc)

# Everything is linked statically so that an executable runs from any folder
# without the compiler's runtime DLLs beside it.
set(VANTREX_STATIC_LINK -static -static-libgcc -static-libstdc++)

# Precompiled headers. Nine tenths of every translation unit's 170,000 lines
# are the platform's headers, the standard library and the class library;
# they are compiled once per build, into one header that the libraries, the
# programs and the benchmarks share and one (with GoogleTest's) that the
# test programs share. Every target compiles with the same options, so each
# header is built once by a small target of its own and taken over by the
# others (REUSE_FROM); a source built with other target options (the vector
# sets of the scaling loops) compiles without it.
set(VANTREX_PCH_HEADERS
  <windows.h> <commctrl.h> <tchar.h> <oleauto.h>
  <algorithm> <cstdint> <cstdio> <cstdlib> <cstring> <functional> <map>
  <memory> <new> <set> <string> <utility> <vector>
  [["classlib/ClassLib.h"]])
set(VANTREX_TEST_PCH_HEADERS ${VANTREX_PCH_HEADERS} <gtest/gtest.h>)
# CMake marks its precompiled header as a system header, which would hide
# the warnings of the class library's headers and GoogleTest's; they stay as
# they are without it.
set(CMAKE_PCH_PROLOGUE "")

# vantrex_pch_donor(<target> HEADERS ... [DEPS ...]): the target that builds
# one of the shared precompiled headers, from an empty source.
function(vantrex_pch_donor target)
  cmake_parse_arguments(ARG "" "" "HEADERS;DEPS" ${ARGN})
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// The precompiled header's own translation unit.\n")
  add_library(${target} OBJECT ${source})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${VANTREX_WARNINGS})
  if(ARG_DEPS)
    target_link_libraries(${target} PRIVATE ${ARG_DEPS})
  endif()
  target_precompile_headers(${target} PRIVATE ${ARG_HEADERS})
endfunction()

# vantrex_use_pch(<target> [TESTS]): <target> compiles with the shared
# precompiled header (the test programs' one with TESTS).
function(vantrex_use_pch target)
  cmake_parse_arguments(ARG "TESTS" "" "" ${ARGN})
  if(ARG_TESTS)
    set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM vantrex_test_pch)
  else()
    set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM vantrex_pch)
  endif()
endfunction()

# vantrex_library(<target> SOURCES ... [DEPS ...])
# A folder whose sources are still to come gives an interface library, so that
# the targets that depend on it link already.
function(vantrex_library target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    if(ARG_DEPS)
      target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    endif()
    return()
  endif()
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${VANTREX_WARNINGS})
  vantrex_use_pch(${target})
  if(ARG_DEPS)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  endif()
endfunction()

# vantrex_test(<target> SOURCES ... [DEPS ...] [RESOURCES file.rc ...]
#              [TIMEOUT seconds] [COST seconds] [SHARDS n] [APART pattern])
# One executable per test folder, run by ctest under Wine. COST is about how
# long the program runs, so that ctest starts the longest first; SHARDS n
# runs it as n ctest entries side by side, each running every n-th test
# (GoogleTest's sharding), where one program alone would outlast the rest.
# APART runs the tests matching a GoogleTest filter pattern as an entry of
# their own, in a process of their own, and the other entries without them.
function(vantrex_test target)
  cmake_parse_arguments(ARG "" "TIMEOUT;COST;SHARDS;APART" "SOURCES;DEPS;RESOURCES" ${ARGN})
  if(NOT ARG_SOURCES)
    return()
  endif()
  add_executable(${target} ${ARG_SOURCES} ${ARG_RESOURCES} ${VANTREX_MANIFEST_RC})
  target_compile_options(${target} PRIVATE
    $<$<COMPILE_LANGUAGE:CXX>:${VANTREX_WARNINGS}>)
  target_link_libraries(${target} PRIVATE test_support ${ARG_DEPS})
  target_link_options(${target} PRIVATE ${VANTREX_STATIC_LINK})
  vantrex_use_pch(${target} TESTS)
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 600)
  endif()
  if(NOT ARG_COST)
    set(ARG_COST 30)
  endif()
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 1)
  endif()
  # Each test program (each shard) runs with a Wine prefix and a virtual
  # display of its own (scripts/wine-exec.sh), so programs run side by side.
  set(filter "")
  if(ARG_APART)
    set(filter "GTEST_FILTER=-${ARG_APART};")
    add_test(NAME ${target}_apart COMMAND ${target})
    set_tests_properties(${target}_apart PROPERTIES TIMEOUT ${ARG_TIMEOUT} COST ${ARG_COST}
      ENVIRONMENT "GTEST_FILTER=${ARG_APART};VANTREX_TEST_NAME=${target}_apart")
  endif()
  if(ARG_SHARDS EQUAL 1)
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES TIMEOUT ${ARG_TIMEOUT} COST ${ARG_COST})
    if(filter)
      set_tests_properties(${target} PROPERTIES ENVIRONMENT "${filter}")
    endif()
  else()
    math(EXPR last "${ARG_SHARDS} - 1")
    math(EXPR cost "${ARG_COST} / ${ARG_SHARDS}")
    foreach(index RANGE ${last})
      add_test(NAME ${target}_${index} COMMAND ${target})
      set_tests_properties(${target}_${index} PROPERTIES TIMEOUT ${ARG_TIMEOUT} COST ${cost}
        ENVIRONMENT "${filter}GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index};VANTREX_TEST_NAME=${target}_${index}")
    endforeach()
  endif()
endfunction()

# vantrex_bench(<target> SOURCES ... [DEPS ...])
function(vantrex_bench target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_compile_options(${target} PRIVATE ${VANTREX_WARNINGS})
  target_link_libraries(${target} PRIVATE bench_support ${ARG_DEPS})
  target_link_options(${target} PRIVATE ${VANTREX_STATIC_LINK})
  vantrex_use_pch(${target})
endfunction()

# vantrex_program(<target> OUTPUT_NAME name [OWN_MANIFEST] SOURCES ... [DEPS ...])
# OWN_MANIFEST: the program's resources carry a manifest of their own.
function(vantrex_program target)
  cmake_parse_arguments(ARG "OWN_MANIFEST" "OUTPUT_NAME" "SOURCES;DEPS" ${ARGN})
  set(manifest ${VANTREX_MANIFEST_RC})
  if(ARG_OWN_MANIFEST)
    set(manifest)
  endif()
  add_executable(${target} WIN32 ${ARG_SOURCES} ${manifest})
  target_compile_options(${target} PRIVATE
    $<$<COMPILE_LANGUAGE:CXX>:${VANTREX_WARNINGS}>)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS})
  target_link_options(${target} PRIVATE ${VANTREX_STATIC_LINK})
  vantrex_use_pch(${target})
  if(ARG_OUTPUT_NAME)
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${ARG_OUTPUT_NAME})
  endif()
endfunction()
