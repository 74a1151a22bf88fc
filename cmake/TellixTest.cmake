# tellix_add_test(<file>_test.cpp LIBS <libs...>) builds one test file into
# its own executable and registers it with CTest. Window tests run headless,
# so every test gets QT_QPA_PLATFORM=offscreen. Two folders may each have a
# main_form_test.cpp: the target and the test are named after the folder too
# (viewers_main_form_test), and the program lands in build/tests/<folder>.
function(tellix_add_test source)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  get_filename_component(file ${source} NAME_WE)
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" prefix ${folder})
  set(name ${prefix}_${file})
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  set_target_properties(${name} PROPERTIES
    OUTPUT_NAME ${file}
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/${folder})
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TELLIX_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# tellix_add_benchmark(<file>_bench.cpp LIBS <libs...>) builds a Google
# Benchmark program; benchmarks are never run by ctest.
function(tellix_add_benchmark source)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  if(NOT TARGET benchmark::benchmark)
    return()
  endif()
  get_filename_component(name ${source} NAME_WE)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()
