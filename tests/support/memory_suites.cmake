# Read by ctest as it starts (TEST_INCLUDE_FILES, see vexilon_memory_suites in
# tests/CMakeLists.txt): one ctest entry <program>.<Suite> for every suite of
# the test program whose name holds "Memory", each on an X display of its own
# and labelled "memory", while the program's own entry runs the other suites
# (--gtest_filter=-*Memory*.*). The suites are listed by the program itself
# (--gtest_list_tests, without a display) and kept beside it until the program
# or this script changes. Set before it is included:
#   vx_memory_program  the test program
#   vx_memory_prefix   the entries' prefix (the program's name)
#   vx_memory_display  support/own_display.sh
#   vx_memory_cache    the file the suites' names are kept in
#   vx_memory_cmake    the cmake that runs the listing under its environment
#   vx_memory_env      environment of the entries (a list, may be empty)
if(NOT EXISTS "${vx_memory_program}")
  add_test("${vx_memory_prefix}.memory_NOT_BUILT" "${vx_memory_prefix}.memory_NOT_BUILT")
  return()
endif()
if(NOT EXISTS "${vx_memory_cache}" OR NOT "${vx_memory_cache}" IS_NEWER_THAN "${vx_memory_program}"
   OR NOT "${vx_memory_cache}" IS_NEWER_THAN "${CMAKE_CURRENT_LIST_FILE}")
  execute_process(
    COMMAND "${vx_memory_cmake}" -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            "${vx_memory_program}" --gtest_list_tests
    OUTPUT_VARIABLE vx_memory_listing
    ERROR_VARIABLE vx_memory_errors
    RESULT_VARIABLE vx_memory_result
    TIMEOUT 60)
  if(NOT vx_memory_result EQUAL 0)
    message(WARNING "${vx_memory_program} --gtest_list_tests failed (${vx_memory_result}):\n${vx_memory_errors}")
    file(REMOVE "${vx_memory_cache}")
    add_test("${vx_memory_prefix}.memory_NOT_LISTED" "${vx_memory_cmake}" -E false)
    return()
  endif()
  # A suite's line is its name and a dot at the start of the line; its tests
  # are indented below it.
  string(REPLACE ";" "," vx_memory_listing "${vx_memory_listing}")
  string(REPLACE "\n" ";" vx_memory_lines "${vx_memory_listing}")
  set(vx_memory_suites "")
  foreach(vx_memory_line IN LISTS vx_memory_lines)
    if(vx_memory_line MATCHES "^([A-Za-z0-9_/]*Memory[A-Za-z0-9_/]*)\\.")
      list(APPEND vx_memory_suites "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  file(WRITE "${vx_memory_cache}" "${vx_memory_suites}")
endif()
file(READ "${vx_memory_cache}" vx_memory_suites)
foreach(vx_memory_suite IN LISTS vx_memory_suites)
  set(vx_memory_test "${vx_memory_prefix}.${vx_memory_suite}")
  add_test("${vx_memory_test}" "${vx_memory_display}" "${vx_memory_program}" "--gtest_filter=${vx_memory_suite}.*")
  set_tests_properties("${vx_memory_test}" PROPERTIES LABELS memory)
  if(vx_memory_env)
    set_tests_properties("${vx_memory_test}" PROPERTIES ENVIRONMENT "${vx_memory_env}")
  endif()
endforeach()
