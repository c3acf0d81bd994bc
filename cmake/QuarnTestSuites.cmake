# Run by CTest before it runs anything: registers the GoogleTest suites of a test executable as CTest tests, a few
# consecutive suites per test. Their cases then share one process (and one X server for the window tests), where one
# process per case, and later per suite, spent most of the test time on starting the sanitizer runtime, Qt and the
# protocol registrations. The test is named "<module>:<Suite>+<Suite>+...", so `ctest -R <Suite>` or
# `ctest -R <module>:` select as before, and a failing case is named in the test's output. The list of suites is
# kept beside the executable until it is linked again.
#
# Expects: QUARN_TEST_MODULE, QUARN_TEST_EXECUTABLE, QUARN_TEST_PLATFORM, QUARN_TEST_LABELS,
# QUARN_TEST_RESULTS (directory of the per-test XML results).

set(list_file "${QUARN_TEST_EXECUTABLE}.suites")
if(NOT EXISTS "${QUARN_TEST_EXECUTABLE}")
  # Not built: one test that fails and says so, rather than a silent gap in the run.
  add_test("${QUARN_TEST_MODULE}:NOT_BUILT" "${QUARN_TEST_EXECUTABLE}")
  return()
endif()
if(NOT EXISTS "${list_file}" OR "${QUARN_TEST_EXECUTABLE}" IS_NEWER_THAN "${list_file}")
  # Listing needs no display, whatever platform the suites run on, and Qt's libraries leak at exit by design.
  set(platform "$ENV{QT_QPA_PLATFORM}")
  set(asan "$ENV{ASAN_OPTIONS}")
  set(ENV{QT_QPA_PLATFORM} offscreen)
  set(ENV{ASAN_OPTIONS} detect_leaks=0)
  execute_process(COMMAND "${QUARN_TEST_EXECUTABLE}" --gtest_list_tests
    TIMEOUT 120 OUTPUT_VARIABLE output ERROR_QUIET RESULT_VARIABLE result)
  set(ENV{QT_QPA_PLATFORM} "${platform}")
  set(ENV{ASAN_OPTIONS} "${asan}")
  if(NOT result EQUAL 0)
    add_test("${QUARN_TEST_MODULE}:LIST_FAILED" "${QUARN_TEST_EXECUTABLE}" --gtest_list_tests)
    return()
  endif()
  # Suite lines start in the first column ("Suite." or "Prefix/Suite/0.  # TypeParam = …"); cases are indented.
  string(REPLACE ";" "" output "${output}")
  string(REPLACE "\n" ";" lines "${output}")
  set(suites "")
  set(cases 0)
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
      set(suite "${CMAKE_MATCH_1}")
      set(suite_cases_${suite} 0)
      list(APPEND suites "${suite}")
    elseif(line MATCHES "^  [^ ]" AND suite)
      math(EXPR suite_cases_${suite} "${suite_cases_${suite}} + 1")
    endif()
  endforeach()
  set(content "")
  foreach(suite IN LISTS suites)
    string(APPEND content "${suite} ${suite_cases_${suite}}\n")
  endforeach()
  file(WRITE "${list_file}" "${content}")
endif()

file(STRINGS "${list_file}" entries)
# Consecutive suites share a process up to a bound on suites and cases: starting a test process (the sanitizer
# runtime, Qt, the protocol registrations, an X server for the window tests) costs more than most suites' cases.
set(max_suites 16)
set(max_cases 120)
set(shard_suites "")
set(shard_filter "")
set(shard_cases 0)
function(quarn_add_suite_test suites filter cases)
  list(JOIN suites "+" shown)
  string(REGEX REPLACE "(^|\\+)DISABLED_" "\\1" shown "${shown}")
  set(name "${QUARN_TEST_MODULE}:${shown}")
  string(MD5 xml "${name}")
  add_test("${name}" "${QUARN_TEST_EXECUTABLE}" "--gtest_filter=${filter}")
  # Every case keeps the five minutes it had alone; the window tests need their time more than the others.
  math(EXPR timeout "120 + 300 * ${cases}")
  if(timeout GREATER 3000)
    set(timeout 3000)
  endif()
  set_tests_properties("${name}" PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=${QUARN_TEST_PLATFORM};GTEST_OUTPUT=xml:${QUARN_TEST_RESULTS}/${QUARN_TEST_MODULE}-${xml}.xml"
    LABELS "${QUARN_TEST_LABELS}" TIMEOUT ${timeout})
endfunction()
foreach(entry IN LISTS entries)
  string(REPLACE " " ";" entry "${entry}")
  list(GET entry 0 suite)
  list(GET entry 1 cases)
  list(LENGTH shard_suites count)
  math(EXPR total "${shard_cases} + ${cases}")
  if(count GREATER 0 AND (count EQUAL max_suites OR total GREATER max_cases))
    quarn_add_suite_test("${shard_suites}" "${shard_filter}" ${shard_cases})
    set(shard_suites "")
    set(shard_filter "")
    set(shard_cases 0)
  endif()
  list(APPEND shard_suites "${suite}")
  if(shard_filter)
    string(APPEND shard_filter ":")
  endif()
  string(APPEND shard_filter "${suite}.*")
  math(EXPR shard_cases "${shard_cases} + ${cases}")
endforeach()
if(shard_suites)
  quarn_add_suite_test("${shard_suites}" "${shard_filter}" ${shard_cases})
endif()
