# SPDX-License-Identifier: MIT
# Installs the build into a fresh prefix and runs the freedesktop validators on what the
# desktop reads: desktop-file-validate on the entry, appstreamcli on the metainfo file alone
# and on the installed tree (the entry it launches must be there).
# cmake -DBUILD_DIR=... -DPREFIX=... -DDESKTOP_FILE_VALIDATE=... -DAPPSTREAMCLI=... -P ...
include(${CMAKE_CURRENT_LIST_DIR}/install_into_prefix.cmake)

set(id org.example.BearingLife)
foreach(command
        "${DESKTOP_FILE_VALIDATE}|${PREFIX}/share/applications/${id}.desktop"
        "${APPSTREAMCLI}|validate|--no-net|${PREFIX}/share/metainfo/${id}.metainfo.xml"
        "${APPSTREAMCLI}|validate-tree|--no-net|${PREFIX}")
    string(REPLACE "|" ";" command "${command}")
    execute_process(COMMAND ${command} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    # desktop-file-validate says nothing when the entry is sound; it prints hints and
    # warnings without failing, so any output counts.
    list(GET command 0 tool)
    get_filename_component(tool "${tool}" NAME)
    if(NOT result EQUAL 0 OR (tool STREQUAL "desktop-file-validate" AND NOT out STREQUAL ""))
        message(FATAL_ERROR "${command}: ${result}\n${out}")
    endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
