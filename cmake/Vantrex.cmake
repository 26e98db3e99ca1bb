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

# The debug build links with the LLVM linker where it is installed: a test
# program with its full debug information links in half a second instead of
# ten with the binutils one, and there are thirty of them. The driver always
# runs the linker it was built with, so a specs file names the other one; it
# takes the same command line. The release builds, the shipped program among
# them, keep the binutils linker. VANTREX_LLD=OFF keeps it everywhere.
option(VANTREX_LLD "Link the debug build with ld.lld where it is installed" ON)
if(VANTREX_LLD AND CMAKE_BUILD_TYPE STREQUAL "Debug")
  find_program(VANTREX_LLD_PROGRAM ld.lld)
  if(VANTREX_LLD_PROGRAM)
    set(specs ${CMAKE_BINARY_DIR}/lld.specs)
    file(WRITE ${specs} "*linker:\n${VANTREX_LLD_PROGRAM}\n\n")
    add_link_options(-specs=${specs})
  endif()
endif()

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

# Unity batches. A compile costs about as much in loading the precompiled
# header and parsing the library's own headers as in the source itself, so
# the C++ sources of a target are compiled a batch at a time: a generated
# source that includes up to VANTREX_UNITY_BATCH of them. Which sources may
# share a batch is read from their text (scripts/unity_batches.py): none
# whose own helpers, macros or using-directives would meet another's. The
# batch includes its sources by their path under the project folder (which
# is on every target's include path), not by an absolute path, so that the
# compiler cache finds a batch compiled in another checkout. A source built
# with options of its own, or one whose object must be linked on its own
# (VANTREX_UNITY_APART), is compiled by itself as before; so is every source
# where Python is missing. VANTREX_UNITY_BATCH=1 turns batching off. Sixteen
# took a tenth fewer core-seconds than eight in a fresh debug build: the
# text rules keep most batches shorter anyway.
set(VANTREX_UNITY_BATCH 16 CACHE STRING "C++ sources compiled together as one batch (1: each alone)")
find_program(VANTREX_PYTHON python3)
set(VANTREX_UNITY_SCRIPT ${PROJECT_SOURCE_DIR}/scripts/unity_batches.py)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VANTREX_UNITY_SCRIPT})

# vantrex_unity(<target>): compiles <target>'s C++ sources in batches. Its
# folder first gives its sources all their properties; then, once every
# folder is read, one run of the script shares out every target's sources.
function(vantrex_unity target)
  # A deferred call's arguments are read when it runs: the name goes in now.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL vantrex_unity_sources [[${target}]])")
  set_property(GLOBAL APPEND PROPERTY VANTREX_UNITY_TARGETS ${target})
endfunction()

# The sources of <target> that may go into batches (as paths under the
# project folder) and those that compile alone, in the folder's own scope.
function(vantrex_unity_sources target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(kept)
  set(batched)
  foreach(source ${sources})
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${path})
    get_source_file_property(options ${source} COMPILE_OPTIONS)
    get_source_file_property(definitions ${source} COMPILE_DEFINITIONS)
    get_source_file_property(skip_pch ${source} SKIP_PRECOMPILE_HEADERS)
    get_source_file_property(apart ${source} VANTREX_UNITY_APART)
    if(NOT path MATCHES "\\.cpp$" OR relative MATCHES "^\\.\\./" OR options OR definitions
       OR skip_pch OR apart)
      list(APPEND kept ${source})
    else()
      list(APPEND batched ${relative})
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES VANTREX_UNITY_KEPT "${kept}" VANTREX_UNITY_BATCHED "${batched}")
endfunction()

function(vantrex_unity_batches)
  get_property(targets GLOBAL PROPERTY VANTREX_UNITY_TARGETS)
  if(VANTREX_UNITY_BATCH LESS 2 OR NOT VANTREX_PYTHON OR NOT targets)
    return()
  endif()
  set(request "")
  set(read)
  foreach(target ${targets})
    get_target_property(batched ${target} VANTREX_UNITY_BATCHED)
    # A target with no source to batch (all of them apart, or none C++).
    if(NOT batched)
      set(batched)
    endif()
    list(TRANSFORM batched PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE paths)
    list(APPEND read ${paths})
    string(REPLACE ";" " " batched "${batched}")
    string(APPEND request "${target} ${batched}\n")
  endforeach()
  # The batches follow from the sources' text: an edited source shares them
  # out again (a batch file is written only when it changes), so that a
  # helper given a name another source of its batch has already is never
  # compiled beside it.
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${read})
  set(request_file ${CMAKE_BINARY_DIR}/CMakeFiles/unity_batches.txt)
  file(WRITE ${request_file} "${request}")
  execute_process(
    COMMAND ${VANTREX_PYTHON} ${VANTREX_UNITY_SCRIPT} ${PROJECT_SOURCE_DIR} ${VANTREX_UNITY_BATCH} ${request_file}
    OUTPUT_VARIABLE answer RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "scripts/unity_batches.py failed")
  endif()
  string(STRIP "${answer}" answer)
  string(REPLACE "\n" ";" answer "${answer}")
  foreach(target ${targets})
    get_target_property(kept ${target} VANTREX_UNITY_KEPT)
    if(NOT kept)
      set(kept)
    endif()
    get_target_property(binary_dir ${target} BINARY_DIR)
    get_target_property(batched ${target} VANTREX_UNITY_BATCHED)
    if(NOT batched)
      set(batched)
    endif()
    set(number 0)
    set(shared)
    foreach(line ${answer})
      string(REPLACE " " ";" members "${line}")
      list(POP_FRONT members owner)
      if(NOT owner STREQUAL target)
        continue()
      endif()
      list(APPEND shared ${members})
      list(LENGTH members size)
      if(size EQUAL 1)
        list(APPEND kept ${PROJECT_SOURCE_DIR}/${members})
        continue()
      endif()
      set(content "")
      foreach(relative ${members})
        string(APPEND content "#include \"${relative}\"\n")
      endforeach()
      set(unity ${binary_dir}/unity/${target}_${number}.cpp)
      file(CONFIGURE OUTPUT ${unity}
        CONTENT "// Generated: these sources of ${target} compile as one.\n${content}")
      # GCC warns of a class of the unnamed namespace as the base of one with
      # a linkage (a test fixture under its tests) unless it is defined in
      # the source the compiler was given, which a batch's sources are not.
      set_source_files_properties(${unity} TARGET_DIRECTORY ${target}
        PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
      list(APPEND kept ${unity})
      math(EXPR number "${number} + 1")
    endforeach()
    # Every source the target compiles goes into exactly one batch or stays
    # alone: one left out would leave its functions undefined, one taken
    # twice would define them twice.
    foreach(relative ${batched} ${shared})
      set(times 0)
      foreach(member ${shared})
        if(member STREQUAL relative)
          math(EXPR times "${times} + 1")
        endif()
      endforeach()
      list(FIND batched ${relative} index)
      if(index EQUAL -1)
        message(FATAL_ERROR "Unity batches: ${relative} is not a source of ${target}")
      elseif(NOT times EQUAL 1)
        message(FATAL_ERROR "Unity batches: ${relative} of ${target} would be compiled ${times} times")
      endif()
    endforeach()
    set_property(TARGET ${target} PROPERTY SOURCES ${kept})
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL vantrex_unity_batches)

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
  vantrex_unity(${target})
  if(ARG_DEPS)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  endif()
endfunction()

# Every test program, and nothing else: what ctest needs before it can run.
# The test command builds this first, starts the tests and builds the rest
# (the benchmarks and the tools) while they run.
add_custom_target(vantrex_tests)

# vantrex_test(<target> SOURCES ... [DEPS ...] [RESOURCES file.rc ...]
#              [TIMEOUT seconds] [COST seconds] [SHARDS n] [APART pattern])
# One executable per test folder, run by ctest under Wine. COST is about how
# long the program runs, so that ctest starts the longest first: a fresh
# build folder has no timings of earlier runs, so keep it near what a run
# measures (ctest's Testing/Temporary/CTestCostData.txt); SHARDS n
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
  add_dependencies(vantrex_tests ${target})
  target_compile_options(${target} PRIVATE
    $<$<COMPILE_LANGUAGE:CXX>:${VANTREX_WARNINGS}>)
  target_link_libraries(${target} PRIVATE test_support ${ARG_DEPS})
  target_link_options(${target} PRIVATE ${VANTREX_STATIC_LINK})
  vantrex_use_pch(${target} TESTS)
  vantrex_unity(${target})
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
  vantrex_unity(${target})
  if(ARG_OUTPUT_NAME)
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${ARG_OUTPUT_NAME})
  endif()
endfunction()
