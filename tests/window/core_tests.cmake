list(APPEND CORE_TEST_SOURCES
    window/search_test.cpp
    window/hints_test.cpp
)
