# SPDX-License-Identifier: MIT
# The floors of src/: every include points down a floor of the list in CONTRIBUTING.md. The
# files are read when the test runs, so an include just written is judged without a rebuild.
add_executable(floors_tests floors/floors.cpp floors/floors_test.cpp support/temp_dir.cpp)
target_include_directories(floors_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(floors_tests PRIVATE GTest::gtest GTest::gtest_main)
target_compile_definitions(floors_tests PRIVATE "BEARING_SOURCE_DIR=\"${PROJECT_SOURCE_DIR}\"")
gtest_discover_tests(floors_tests PROPERTIES ENVIRONMENT "LC_ALL=C")
