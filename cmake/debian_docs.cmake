# SPDX-License-Identifier: MIT
# Debian's forms of two documents, for the package: OUT/copyright (the machine-readable form,
# with the licence text of LICENSE) and OUT/changelog.gz (every release of CHANGELOG.md as a
# Debian changelog entry, newest first, compressed without a time stamp).
# cmake -DSOURCE_DIR=... -DOUT=... -DMAINTAINER=... -P debian_docs.cmake
file(MAKE_DIRECTORY "${OUT}")

file(STRINGS "${SOURCE_DIR}/LICENSE" licence)
set(holder "")
set(text "")
set(in_text FALSE)
foreach(line IN LISTS licence)
    if(line MATCHES "^Copyright \\(c\\) (.*)$")
        set(holder "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^Permission is hereby granted")
        set(in_text TRUE)
    endif()
    if(in_text)
        if(line STREQUAL "")
            string(APPEND text " .\n")
        else()
            string(APPEND text " ${line}\n")
        endif()
    endif()
endforeach()
if(holder STREQUAL "" OR text STREQUAL "")
    message(FATAL_ERROR "LICENSE: no copyright line or no licence text")
endif()
file(WRITE "${OUT}/copyright"
     "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
     "Upstream-Name: bearing-life\n"
     "\n"
     "Files: *\n"
     "Copyright: ${holder}\n"
     "License: Expat\n"
     "${text}")

# Each "## [VERSION] - DATE" starts an entry; "- " starts an item, indented lines go on with
# it, headings and the rest are left out.
file(STRINGS "${SOURCE_DIR}/CHANGELOG.md" lines ENCODING UTF-8)
set(changelog "")
set(open_entry "")
function(close_entry)
    if(NOT open_entry STREQUAL "")
        execute_process(COMMAND date -u -R -d "${open_entry}" OUTPUT_VARIABLE when
                        OUTPUT_STRIP_TRAILING_WHITESPACE)
        string(APPEND changelog "\n -- ${MAINTAINER}  ${when}\n")
        set(changelog "${changelog}" PARENT_SCOPE)
    endif()
endfunction()
foreach(line IN LISTS lines)
    if(line MATCHES "^## \\[([0-9.]+)\\] - (.*)$")
        close_entry()
        if(NOT changelog STREQUAL "")
            string(APPEND changelog "\n")
        endif()
        string(APPEND changelog "bearing-life (${CMAKE_MATCH_1}) unstable; urgency=medium\n\n")
        set(open_entry "${CMAKE_MATCH_2}")
    elseif(NOT open_entry STREQUAL "" AND line MATCHES "^- (.*)$")
        string(APPEND changelog "  * ${CMAKE_MATCH_1}\n")
    elseif(NOT open_entry STREQUAL "" AND line MATCHES "^  +(.*)$")
        string(APPEND changelog "    ${CMAKE_MATCH_1}\n")
    endif()
endforeach()
close_entry()
string(REPLACE "`" "" changelog "${changelog}")
file(WRITE "${OUT}/changelog" "${changelog}")
execute_process(COMMAND gzip -9nf "${OUT}/changelog" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "gzip ${OUT}/changelog: ${result}")
endif()
