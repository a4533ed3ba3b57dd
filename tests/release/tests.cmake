# SPDX-License-Identifier: MIT
# What a release is made of: its version everywhere, the manual pages, the shell completion.
set(release_version_args -DVERSION=${PROJECT_VERSION} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                         -DCLI=$<TARGET_FILE:bearing-life-cli>)
if(BEARING_WITH_WINDOW)
    list(APPEND release_version_args -DWINDOW=$<TARGET_FILE:bearing-life>)
endif()
add_test(NAME release_version_agrees
         COMMAND ${CMAKE_COMMAND} ${release_version_args}
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/release/version_check.cmake)

# The manual pages, where scdoc has written them.
find_program(GROFF groff)
find_program(MAN man)
if(BEARING_MAN_PAGES AND GROFF AND MAN)
    string(REPLACE ";" "|" pages "${BEARING_MAN_PAGES}")
    set(manual_args "-DPAGES=${pages}" -DGROFF=${GROFF} -DMAN=${MAN}
                    -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DVERSION=${PROJECT_VERSION}
                    -DCLI=$<TARGET_FILE:bearing-life-cli>)
    if(BEARING_WITH_WINDOW)
        list(APPEND manual_args -DWINDOW=$<TARGET_FILE:bearing-life>)
    endif()
    add_test(NAME manual_pages_render_and_name_every_option
             COMMAND ${CMAKE_COMMAND} ${manual_args}
                     -P ${CMAKE_CURRENT_SOURCE_DIR}/release/manual_pages_check.cmake)
endif()

find_program(BASH bash)
if(BASH)
    add_test(NAME bash_completion_completes
             COMMAND ${BASH} ${CMAKE_CURRENT_SOURCE_DIR}/release/completion_test.sh
                     ${PROJECT_SOURCE_DIR}/share/completion/bearing-life-cli.bash
                     $<TARGET_FILE:bearing-life-cli>)
endif()

string(REPLACE ";" "|" installed_pages "${BEARING_MAN_PAGES}")
add_test(NAME release_files_install
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                 -DPREFIX=${CMAKE_CURRENT_BINARY_DIR}/release-install-check
                 "-DMAN_PAGES=${installed_pages}"
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/release/installed_files_check.cmake)
# An install of the build writes the desktop entry into the build folder on its way: the
# tests that install run one at a time, or two of them tear the entry (ctest -j).
set_tests_properties(release_files_install PROPERTIES RESOURCE_LOCK bearing_install)

# Every link of the installed guide and of the pages it links to leads to a file installed
# beside it, and a #part to a heading there.
if(BEARING_WITH_WINDOW)
    add_test(NAME installed_guide_links_resolve
             COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                     -DPREFIX=${CMAKE_CURRENT_BINARY_DIR}/links-install-check
                     -P ${CMAKE_CURRENT_SOURCE_DIR}/release/installed_links_check.cmake)
    set_tests_properties(installed_guide_links_resolve PROPERTIES RESOURCE_LOCK bearing_install)
endif()
