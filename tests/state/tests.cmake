# SPDX-License-Identifier: MIT
list(APPEND CORE_TEST_SOURCES
    state/numbers_test.cpp
    state/text_file_test.cpp
    state/read_tap_test.cpp
    state/strict_number_test.cpp
    state/decoded_text_test.cpp
    state/form_state_test.cpp
    state/file_writer_test.cpp
    state/characters_test.cpp
    state/json_test.cpp
)
