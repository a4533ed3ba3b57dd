# SPDX-License-Identifier: MIT
list(APPEND CORE_TEST_SOURCES
    catalogue/strdev_test.cpp
    catalogue/bearing_types_test.cpp
    catalogue/catalogue_check_test.cpp
    catalogue/list1_click_test.cpp
    catalogue/list2_click_test.cpp
    catalogue/saved_record_test.cpp
    catalogue/sample_catalogue_test.cpp
)
# The sample catalogue test reads the shipped files from the source tree.
set_property(SOURCE catalogue/sample_catalogue_test.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    "BEARING_SAMPLE_DIR=\"${PROJECT_SOURCE_DIR}/data\"")
