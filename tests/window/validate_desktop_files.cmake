# SPDX-License-Identifier: MIT
# Installs the build into a fresh prefix and runs the freedesktop validators on what the
# desktop reads: desktop-file-validate on the entry, appstreamcli on the metainfo file alone
# and on the installed tree (the entry it launches must be there), and, when given,
# update-mime-database on the MIME package, whose database must then know the calculation
# file by its ending.
# cmake -DBUILD_DIR=... -DPREFIX=... -DDESKTOP_FILE_VALIDATE=... -DAPPSTREAMCLI=...
#       [-DUPDATE_MIME_DATABASE=...] -P ...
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
if(UPDATE_MIME_DATABASE)
    # With the prefix among the data folders, or it notes that it is not.
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env "XDG_DATA_DIRS=${PREFIX}/share"
                            "${UPDATE_MIME_DATABASE}" "${PREFIX}/share/mime"
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    # It warns of a faulty package without failing: any output counts.
    if(NOT result EQUAL 0 OR NOT out STREQUAL "")
        message(FATAL_ERROR "update-mime-database: ${result}\n${out}")
    endif()
    file(STRINGS "${PREFIX}/share/mime/globs2" globs)
    if(NOT globs MATCHES ":application/x-bearing-life-calculation:\\*\\.bearing-life\\.json")
        message(FATAL_ERROR "the MIME database has no *.bearing-life.json: ${globs}")
    endif()
endif()
file(REMOVE_RECURSE "${PREFIX}")
