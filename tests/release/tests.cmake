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
