# SPDX-License-Identifier: MIT
# The commands that the README, the guide and the reference show, run on the sample catalogue
# as they show them and compared with the output they show under them.
find_program(BASH bash REQUIRED)
add_test(NAME documented_commands_run_as_shown
         COMMAND ${BASH} ${CMAKE_CURRENT_SOURCE_DIR}/docs/documented_commands.sh
                 $<TARGET_FILE:bearing-life-cli> ${PROJECT_SOURCE_DIR}
                 ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/guide-ru.md
                 ${PROJECT_SOURCE_DIR}/docs/reference.md)
