# SPDX-License-Identifier: MIT
list(APPEND CORE_TEST_SOURCES
    form/calculation_file_test.cpp
    form/calculation_restore_test.cpp
    form/command_line_test.cpp
    form/display_text_test.cpp
    form/events_test.cpp
    form/form_load_test.cpp
    form/search_test.cpp
    form/hints_test.cpp
    form/report_test.cpp
    form/report_content_test.cpp
    form/report_file_test.cpp
    form/guards_test.cpp
    form/flow_test.cpp
    form/catalogue_note_test.cpp
    form/modified_life_view_test.cpp
    form/properties_report_test.cpp
    form/selection_test.cpp
    form/selection_view_test.cpp
)
set_source_files_properties(form/command_line_test.cpp PROPERTIES
                            COMPILE_DEFINITIONS BEARING_VERSION="${PROJECT_VERSION}")
