# SPDX-License-Identifier: MIT
# The window tests drive the real widgets of Form1 on Qt's offscreen platform.
qt_add_executable(window_tests
    support/temp_dir.cpp
    window/main.cpp
    window/form_fixture.cpp
    window/layout_test.cpp
    window/sketch_test.cpp
    window/road_test.cpp
    window/window_search_test.cpp
    window/window_hints_test.cpp
    window/startup_test.cpp
    window/list_model_test.cpp
    window/accessible_input_test.cpp
    window/window_guards_test.cpp
    window/window_catalogue_mark_test.cpp
    window/focus_mark_test.cpp
    window/assistive_test.cpp
    window/long_paste_test.cpp
    window/command_line_test.cpp
    window/modified_life_dialog_test.cpp
    window/report_pdf_test.cpp
    window/life_chart_test.cpp
    window/folders_test.cpp
    window/menu_bar_test.cpp
    window/calculation_window_test.cpp
    window/selection_dialog_test.cpp
)
target_include_directories(window_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
# Mouse actions go through the window system, so each reaches the widget under the pointer.
target_compile_definitions(window_tests PRIVATE QTEST_QPA_MOUSE_HANDLING)
# The programs' paths only where they are started, so that the precompiled headers serve
# window_memory_tests too.
set_source_files_properties(window/startup_test.cpp window/command_line_test.cpp PROPERTIES
    COMPILE_DEFINITIONS "BEARING_LIFE_PROGRAM=\"$<TARGET_FILE:bearing-life>\"")
set_source_files_properties(window/folders_test.cpp PROPERTIES
    COMPILE_DEFINITIONS "BEARING_SAVE_PDF_PROBE=\"$<TARGET_FILE:window_save_pdf_probe>\"")
# The chart's class itself, for the tests that look into it; the window loads the same file.
target_link_libraries(window_tests PRIVATE bearing_window bearing_chart Qt6::Charts Qt6::Test
                      GTest::gtest)
set_source_files_properties(window/main.cpp window/save_pdf_probe.cpp window/life_chart_test.cpp
    PROPERTIES
    COMPILE_DEFINITIONS "BEARING_CHART_PLUGIN_FILE=\"$<TARGET_FILE:bearing_chart>\"")
# The headers that nearly every window test includes (those of form_fixture.h, Qt Test, the
# application and accessibility), compiled once instead of once a file.
target_precompile_headers(window_tests PRIVATE <gtest/gtest.h> <QAccessible> <QApplication>
                          <QLabel> <QLineEdit> <QListView> <QMenu> <QPushButton> <QString> <QTest>)
add_dependencies(window_tests bearing-life window_save_pdf_probe window_desktop_road_probe
                 bearing_guide_html)

# A user's save of the PDF through the real file dialog, run by the tests as a process of its
# own: with its own HOME, and as another user than root.
qt_add_executable(window_save_pdf_probe window/save_pdf_probe.cpp)
target_compile_definitions(window_save_pdf_probe PRIVATE QTEST_QPA_MOUSE_HANDLING)
target_link_libraries(window_save_pdf_probe PRIVATE bearing_window Qt6::Test)

# The road of a user who starts the program from the installed desktop entry, run by
# desktop_road.sh beside the installed program: the program's own start, driven through the
# real widgets and Qt's own dialogs.
qt_add_executable(window_desktop_road_probe window/desktop_road_probe.cpp)
target_compile_definitions(window_desktop_road_probe PRIVATE QTEST_QPA_MOUSE_HANDLING)
target_link_libraries(window_desktop_road_probe PRIVATE bearing_window Qt6::Test)

# Leaks of the libraries under Qt, not ours, are listed in lsan.supp.
set(window_test_env
    "LC_ALL=C"
    "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/window/lsan.supp")
gtest_discover_tests(window_tests PROPERTIES ENVIRONMENT "${window_test_env}")

find_program(READELF readelf)
if(READELF)
    add_test(NAME window_starts_without_qt_charts
             COMMAND ${CMAKE_COMMAND} -DREADELF=${READELF} -DWINDOW=$<TARGET_FILE:bearing-life>
                     -DPLUGIN=$<TARGET_FILE:bearing_chart>
                     -P ${CMAKE_CURRENT_SOURCE_DIR}/window/chart_libraries_check.cmake)
endif()

# Under Xvfb and Qt's X11 platform as well, where an X server is at hand. It runs alone: with
# every core busy, the X server's activation events come late, and the dialog tests take an
# activation still on its way for the present one.
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
    add_test(NAME window_tests_on_xvfb
             COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24 -dpi 96" $<TARGET_FILE:window_tests>)
    set_tests_properties(window_tests_on_xvfb PROPERTIES
                         ENVIRONMENT "${window_test_env};QT_QPA_PLATFORM=xcb" RUN_SERIAL ON)
endif()

# Under a Russian locale, which QApplication takes on: the numbers must not follow it.
add_test(NAME window_tests_in_ru_RU COMMAND window_tests --gtest_filter=RoadTest.*)
set_tests_properties(window_tests_in_ru_RU PROPERTIES
                     ENVIRONMENT "${window_test_env};LC_ALL=ru_RU.UTF-8;BEARING_TEST_LOCALE=ru_RU.UTF-8"
                     SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")

# The freedesktop validators, when installed (scripts/deps.sh installs them).
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
find_program(UPDATE_MIME_DATABASE update-mime-database)
if(DESKTOP_FILE_VALIDATE AND APPSTREAMCLI)
    add_test(NAME desktop_files_validate
             COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                     -DPREFIX=${CMAKE_CURRENT_BINARY_DIR}/validate-check
                     -DDESKTOP_FILE_VALIDATE=${DESKTOP_FILE_VALIDATE} -DAPPSTREAMCLI=${APPSTREAMCLI}
                     -DUPDATE_MIME_DATABASE=${UPDATE_MIME_DATABASE}
                     -P ${CMAKE_CURRENT_SOURCE_DIR}/window/validate_desktop_files.cmake)
endif()

# The running window's class against the entry's StartupWMClass, under Xvfb.
find_program(XWININFO xwininfo)
if(XVFB_RUN AND XWININFO)
    add_test(NAME desktop_entry_matches_window_class
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/window/window_class_check.sh ${CMAKE_COMMAND}
                     ${CMAKE_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR}/window-class-check)
endif()

# Saved, printed, the guide, reopened: from the installed entry, as a user, under Xvfb.
if(XVFB_RUN)
    add_test(NAME desktop_entry_road
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/window/desktop_road.sh ${CMAKE_COMMAND}
                     ${CMAKE_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR}/desktop-road
                     $<TARGET_FILE:window_desktop_road_probe>)
    # A bound for a dialog that never opens, not a measure of speed.
    set_tests_properties(desktop_entry_road PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300
                         ENVIRONMENT "${window_test_env}")
endif()

get_property(chart_from_bin GLOBAL PROPERTY bearing_chart_from_bin)
add_test(NAME desktop_integration_installs
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                 -DPREFIX=${CMAKE_CURRENT_BINARY_DIR}/install-check
                 -DCHART_PLUGIN=${chart_from_bin}/$<TARGET_FILE_NAME:bearing_chart>
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/window/install_check.cmake)
# One install of the build at a time (tests/release/tests.cmake says why).
foreach(test desktop_files_validate desktop_entry_matches_window_class desktop_entry_road
             desktop_integration_installs)
    if(TEST ${test})
        set_tests_properties(${test} PROPERTIES RESOURCE_LOCK bearing_install)
    endif()
endforeach()

# The sketch on screens of 1.5 and 2 device pixels per pixel.
foreach(ratio 1.5 2)
    add_test(NAME window_sketch_at_${ratio}x
             COMMAND window_tests --gtest_filter=PictureTest.ShowsTheSketchDrawnForTheScreensPixelRatio)
    set_tests_properties(window_sketch_at_${ratio}x PROPERTIES ENVIRONMENT
                         "${window_test_env};QT_SCALE_FACTOR=${ratio};BEARING_TEST_PIXEL_RATIO=${ratio}"
                         PASS_REGULAR_EXPRESSION "\\[  PASSED  \\] 1 test")
endforeach()

# The modified-life dialog and the chart at twice the pixels: every text whole there too.
add_test(NAME window_texts_whole_at_2x
         COMMAND window_tests
                 --gtest_filter=ModifiedLifeDialogTest.EveryTextIsWholeWhateverItsNotesSay:LifeChartTexts.*)
set_tests_properties(window_texts_whole_at_2x PROPERTIES ENVIRONMENT
                     "${window_test_env};QT_SCALE_FACTOR=2"
                     PASS_REGULAR_EXPRESSION "\\[  PASSED  \\] 2 tests")

# Memory that runs out during an event, in a program of its own: it replaces operator new.
qt_add_executable(window_memory_tests
    support/temp_dir.cpp
    window/main.cpp
    window/form_fixture.cpp
    window/out_of_memory_test.cpp
)
target_include_directories(window_memory_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(window_memory_tests PRIVATE QTEST_QPA_MOUSE_HANDLING)
# Qt Charts as window_tests have it, whose precompiled headers these share.
target_link_libraries(window_memory_tests PRIVATE bearing_window Qt6::Charts Qt6::Test GTest::gtest)
target_precompile_headers(window_memory_tests REUSE_FROM window_tests)
gtest_discover_tests(window_memory_tests PROPERTIES ENVIRONMENT "${window_test_env}")
