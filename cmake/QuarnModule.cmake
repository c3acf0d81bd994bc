# One call declares a module: every source in its folder becomes the static
# library quarn_<name>, linked to the modules (and libraries) it depends on.

# quarn_add_common_includes(<target>): the headers of QuarnCommonIncludes.h come first in every source.
# The meta-object code that moc generates for the target (one file, mocs_compilation.cpp) is compiled plainly:
# without the common headers (each generated file includes the header it belongs to), without optimisation and
# without the sanitizers. It is generated, not ours; the functions it calls stay instrumented where they are
# compiled. Compiled like our code, it cost as much as a tenth of the cold build, a target without a single
# QObject class paying the common headers for an empty file.
function(quarn_add_common_includes target)
  target_compile_options(${target} PRIVATE "SHELL:-include ${PROJECT_SOURCE_DIR}/cmake/QuarnCommonIncludes.h")
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
    PROPERTIES COMPILE_DEFINITIONS QUARN_NO_COMMON_INCLUDES COMPILE_OPTIONS "-O0;-fno-sanitize=address,undefined")
endfunction()

# Unity builds compile the sources of a module (or a test executable) in batches: the cold build of the whole
# tree costs a fraction of the CPU time. File-local names must therefore be unique within a module.
# A test program's sources share far more of their headers than a module's (the test framework, the fixtures, the
# modules under test), and parsing those headers is half of compiling a test batch: test programs are compiled in
# batches of up to 48 sources, most of them in one.
option(QUARN_UNITY "Compile each module's sources in batches (unity build)" ON)
# A module's batches hold up to 24 sources: two batches of 12 cost an eighth more than one of 24.
set(QUARN_UNITY_BATCH 24 CACHE STRING "Sources per unity batch")
set(QUARN_TEST_UNITY_BATCH 48 CACHE STRING "Sources per unity batch of a test program")

# quarn_set_unity(<target> [<batch size>])
function(quarn_set_unity target)
  set(batch ${QUARN_UNITY_BATCH})
  if(ARGC GREATER 1)
    set(batch ${ARGV1})
  endif()
  if(QUARN_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
    # A batch includes its sources like headers, so test fixtures in anonymous namespaces would
    # trip g++'s warning although every test class stays inside its batch (clang has no such warning).
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endfunction()

function(quarn_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(QUARN_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# The test build makes each module a shared library: the test, benchmark and fuzz programs, more than a hundred of
# them and most linking the whole client, then share one copy of every module instead of carrying their own (the
# folder took 12 GB with static modules), and linking them costs next to nothing. The program's own builds link
# the modules statically.
option(QUARN_SHARED_MODULES "Build each module as a shared library" OFF)
if(QUARN_SHARED_MODULES)
  set(QUARN_MODULE_TYPE SHARED)
else()
  set(QUARN_MODULE_TYPE STATIC)
endif()

# Some objects of quarn_protobuf only register protocol payload extensions at start-up;
# a plain static link would drop them. Every program therefore links the library whole,
# on whatever path it arrives (modules just depend on it). A shared library is loaded whole anyway.
function(quarn_link_protobuf_whole target)
  if(NOT QUARN_SHARED_MODULES)
    set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_quarn_protobuf WHOLE_ARCHIVE)
  endif()
endfunction()

# Sources of the direct sub-folders without a CMakeLists.txt of their own (feature folders such as
# src/gamewindow/<feature>/ or tests/gamewindow/<feature>/) belong to the folder's target as well.
function(quarn_glob_feature_folders variable)
  file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  set(found "")
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${entry} AND NOT EXISTS ${entry}/CMakeLists.txt)
      file(GLOB folder_sources CONFIGURE_DEPENDS ${entry}/*.cpp ${entry}/*.h)
      list(APPEND found ${folder_sources})
    endif()
  endforeach()
  set(${variable} ${found} PARENT_SCOPE)
endfunction()

# quarn_add_module(<name> [DEPENDS <module>...] [LIBS <target>...])
function(quarn_add_module name)
  cmake_parse_arguments(M "" "" "DEPENDS;LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(quarn_${name} ${QUARN_MODULE_TYPE} ${sources})
  # No quarn_<name>_EXPORTS definition: nothing reads it, and the objects stay those of the static build.
  set_target_properties(quarn_${name} PROPERTIES DEFINE_SYMBOL "")
  quarn_glob_feature_folders(feature_sources)
  target_sources(quarn_${name} PRIVATE ${feature_sources})
  target_include_directories(quarn_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  set(deps "")
  foreach(dep IN LISTS M_DEPENDS)
    list(APPEND deps quarn_${dep})
  endforeach()
  target_link_libraries(quarn_${name} PUBLIC ${deps} ${M_LIBS})
  quarn_add_common_includes(quarn_${name})
  quarn_set_warnings(quarn_${name})
  quarn_set_unity(quarn_${name})
endfunction()

# quarn_compile_as_test_code(<target>): in the test build (the sanitizer build), code that only the tests run (the
# test programs, their support and peers, the test world, the synthetic assets and the benchmarks' single runs) is
# compiled without optimisation, and without UBSan's vptr check. That check makes every call on a polymorphic object
# test the object's dynamic type where the call is compiled: in the test programs it costs a quarter of their compile
# time, the largest part of the build, and guards only the tests' own calls. The modules keep it with every other
# check, and every test still runs under AddressSanitizer and UBSan.
function(quarn_compile_as_test_code target)
  if(QUARN_SANITIZE)
    target_compile_options(${target} PRIVATE -O0 -fno-sanitize=vptr)
  endif()
endfunction()

# Test and benchmark programs are linked as fixed-address executables: the sanitizers' metadata then needs no
# relocation when each of the hundreds of test processes starts, which makes every start cheaper and every program
# a quarter smaller. The code stays position-independent, as Qt requires.
function(quarn_link_test_program target)
  target_link_options(${target} PRIVATE -no-pie)
endfunction()

# The test programs that test no one module: the application, the whole client in the test world, the interface
# constants of several modules, the compiled resources and the test world itself.
set(QUARN_TEST_PROGRAMS_OF_NO_MODULE clientapp clientworldui constants resources testworld)

# quarn_test_module(<variable>): the module that the test folder being configured tests, from where it stands:
# tests/<path> tests the module of src/<path>, tests/<path>ui the same module in a window. Its feature folders
# (sub-folders without a CMakeLists.txt) must be feature folders of that module. Stops the configuration where a
# folder has no such module.
function(quarn_test_module variable)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  if(folder IN_LIST QUARN_TEST_PROGRAMS_OF_NO_MODULE)
    set(${variable} ${folder} PARENT_SCOPE)
    return()
  endif()
  set(source src/${folder})
  set(suffix "")
  if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${source}/CMakeLists.txt AND folder MATCHES "ui$")
    string(REGEX REPLACE "ui$" "" source ${source})
    set(suffix ui)
  endif()
  if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${source}/CMakeLists.txt)
    message(FATAL_ERROR "tests/${folder}: ${source} is no module; a module's tests stand in the folder that "
      "follows its source folder (tests/chat/text for src/chat/text)")
  endif()
  file(STRINGS ${PROJECT_SOURCE_DIR}/${source}/CMakeLists.txt declaration REGEX "^quarn_add_module\\(")
  if(declaration MATCHES "^quarn_add_module\\(([a-z]+)")
    set(module ${CMAKE_MATCH_1})
  else()
    get_filename_component(module ${source} NAME)
  endif()
  file(GLOB entries LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${entry} AND NOT EXISTS ${entry}/CMakeLists.txt)
      file(GLOB code ${entry}/*.cpp ${entry}/*.h)
      get_filename_component(feature ${entry} NAME)
      set(feature_source ${PROJECT_SOURCE_DIR}/${source}/${feature})
      if(code AND (NOT IS_DIRECTORY ${feature_source} OR EXISTS ${feature_source}/CMakeLists.txt))
        message(FATAL_ERROR "tests/${folder}/${feature}: ${source}/${feature} is no feature folder of module "
          "${module}; a module of its own is tested in a program of its own")
      endif()
    endif()
  endforeach()
  set(${variable} ${module}${suffix} PARENT_SCOPE)
endfunction()

# quarn_add_test(<module> [DEPENDS <module>...] [LIBS <target>...] [LABELS <label>...])
# Builds the folder's *.cpp into quarn_<module>_tests, where <module> is the one the folder tests (see
# quarn_test_module; a different name stops the configuration); CTest runs each of its suites in a process of its
# own. Tests labelled "ui" run on the xcb platform with OpenGL, each process on an X server of its own that the
# test main starts (Xvfb); all others run offscreen with the software scene graph.
function(quarn_add_test name)
  cmake_parse_arguments(T "" "" "DEPENDS;LIBS;LABELS" ${ARGN})
  quarn_test_module(module)
  if(NOT name STREQUAL module)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    message(FATAL_ERROR "${folder} holds the tests of ${module}, but quarn_add_test names ${name}")
  endif()
  file(GLOB sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(target quarn_${name}_tests)
  add_executable(${target} ${sources})
  quarn_glob_feature_folders(feature_sources)
  target_sources(${target} PRIVATE ${feature_sources})
  set(deps "")
  foreach(dep IN LISTS T_DEPENDS)
    list(APPEND deps quarn_${dep})
  endforeach()
  # Extra libraries first: a helper library that uses modules (the synthetic asset set)
  # then needs no second copy of them after it on the link line.
  target_link_libraries(${target} PRIVATE quarn_testsupport ${T_LIBS} ${deps})
  quarn_link_protobuf_whole(${target})
  quarn_add_common_includes(${target})
  quarn_set_warnings(${target})
  # Test code is compiled without optimisation (still with the sanitizers): it is most of what the build
  # compiles, optimising it doubles its compile time, and it runs the optimised modules' code.
  target_compile_options(${target} PRIVATE -O0)
  quarn_compile_as_test_code(${target})
  quarn_link_test_program(${target})
  quarn_set_unity(${target} ${QUARN_TEST_UNITY_BATCH})
  # Tests find their fixtures through QuarnBuildPaths.h; the sanitizer options come from scripts/test.
  target_include_directories(${target} PRIVATE ${QUARN_BUILD_PATHS_DIR})
  if("ui" IN_LIST T_LABELS)
    set(platform xcb)
  else()
    set(platform offscreen)
  endif()
  # One CTest test per GoogleTest suite, registered when CTest starts (see QuarnTestSuites.cmake).
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  file(GENERATE OUTPUT ${include_file} CONTENT
"set(QUARN_TEST_MODULE [==[${name}]==])
set(QUARN_TEST_EXECUTABLE [==[$<TARGET_FILE:${target}>]==])
set(QUARN_TEST_PLATFORM ${platform})
set(QUARN_TEST_LABELS [==[${name};${T_LABELS}]==])
set(QUARN_TEST_RESULTS [==[${PROJECT_BINARY_DIR}/test-results]==])
include([==[${PROJECT_SOURCE_DIR}/cmake/QuarnTestSuites.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
