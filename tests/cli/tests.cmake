# SPDX-License-Identifier: MIT
# The command-line program: through runCli in the test process, and as the built program.
find_package(nlohmann_json CONFIG REQUIRED)
add_executable(cli_tests
    cli/application_options_test.cpp
    cli/calculation_input_test.cpp
    cli/check_test.cpp
    cli/habits_test.cpp
    cli/hostile_test.cpp
    cli/cli_support.cpp
    cli/life_test.cpp
    cli/lubrication_test.cpp
    cli/method_test.cpp
    cli/number_options_test.cpp
    cli/pair_test.cpp
    cli/program_test.cpp
    cli/select_test.cpp
    cli/load_steps_test.cpp
    cli/type_name_test.cpp
    cli/verdicts_test.cpp
    cli/window_figures_test.cpp
    support/temp_dir.cpp
)
target_include_directories(cli_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(cli_tests PRIVATE bearing_cli nlohmann_json::nlohmann_json GTest::gtest
                      GTest::gtest_main)
target_precompile_headers(cli_tests REUSE_FROM core_tests)
# The program's path only where it is started, so that the other files compile alike in every
# build folder (and the core preset takes them from the compiler cache).
set_source_files_properties(cli/cli_support.cpp cli/hostile_test.cpp PROPERTIES
    COMPILE_DEFINITIONS "BEARING_CLI_PATH=\"$<TARGET_FILE:bearing-life-cli>\"")
target_compile_definitions(cli_tests PRIVATE
    "BEARING_SAMPLE_DIR=\"${PROJECT_SOURCE_DIR}/data\""
    "BEARING_VERSION=\"${PROJECT_VERSION}\"")
add_dependencies(cli_tests bearing-life-cli)
gtest_discover_tests(cli_tests PROPERTIES ENVIRONMENT "LC_ALL=C")
