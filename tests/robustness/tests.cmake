# SPDX-License-Identifier: MIT
# Files that try to hurt, one process per test, so that each measures its own peak memory.
add_executable(robustness_tests
    robustness/child_process.cpp
    robustness/hurtful_catalogue_test.cpp
    robustness/hurtful_check_test.cpp
    robustness/hurtful_type_list_test.cpp
    robustness/peak_memory.cpp
    robustness/streamed_cases_test.cpp
    support/temp_dir.cpp
)
target_include_directories(robustness_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(robustness_tests PRIVATE bearing_cli GTest::gtest GTest::gtest_main)
target_precompile_headers(robustness_tests REUSE_FROM core_tests)
# The rows of the streamed table: a million, unless a preset that runs the same code again
# takes fewer (its bounds are bytes a row, see streamed_cases_test.cpp).
set(BEARING_STREAMED_ROWS 1000000 CACHE STRING "Rows of the streamed-cases test's large table")
set_property(SOURCE robustness/streamed_cases_test.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             BEARING_STREAMED_ROWS=${BEARING_STREAMED_ROWS})
gtest_discover_tests(robustness_tests PROPERTIES ENVIRONMENT "LC_ALL=C" TIMEOUT 300)

# Every input the fuzzers kept, replayed through the fuzz target's own checks.
include(${PROJECT_SOURCE_DIR}/fuzz/targets.cmake)
find_package(nlohmann_json CONFIG REQUIRED)
foreach(name IN LISTS BEARING_FUZZ_TARGETS)
    add_executable(replay_${name} ${PROJECT_SOURCE_DIR}/fuzz/${name}_fuzz.cpp
                                  ${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp)
    target_link_libraries(replay_${name} PRIVATE bearing_cli nlohmann_json::nlohmann_json)
    add_test(NAME corpus.${name}
             COMMAND replay_${name} ${PROJECT_SOURCE_DIR}/fuzz/corpus/${name})
    set_tests_properties(corpus.${name} PROPERTIES ENVIRONMENT "LC_ALL=C" TIMEOUT 300)
endforeach()
