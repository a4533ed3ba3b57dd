# SPDX-License-Identifier: MIT
# The one version of the build against everything that states it: the top release of
# CHANGELOG.md (an "## [Unreleased]" entry above it is not one yet), the newest release of the
# metainfo file (same date), every release of the changelog in the metainfo, and what both
# programs say to --version.
# cmake -DVERSION=... -DSOURCE_DIR=... -DCLI=... [-DWINDOW=...] -P version_check.cmake
file(STRINGS "${SOURCE_DIR}/CHANGELOG.md" releases REGEX "^## \\[[0-9]")
list(GET releases 0 top)
if(NOT top MATCHES "^## \\[([0-9.]+)\\] - ([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])$")
    message(FATAL_ERROR "CHANGELOG.md: the top entry is not '## [VERSION] - DATE': '${top}'")
endif()
set(date "${CMAKE_MATCH_2}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(FATAL_ERROR "CHANGELOG.md's top entry is ${CMAKE_MATCH_1}, the build's version ${VERSION}")
endif()

file(READ "${SOURCE_DIR}/share/org.example.BearingLife.metainfo.xml" xml)
if(NOT xml MATCHES "<release version=\"([^\"]*)\" date=\"([^\"]*)\"")
    message(FATAL_ERROR "the metainfo file has no release")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION OR NOT CMAKE_MATCH_2 STREQUAL date)
    message(FATAL_ERROR "the metainfo's newest release is ${CMAKE_MATCH_1} of ${CMAKE_MATCH_2}, "
                        "the changelog's ${VERSION} of ${date}")
endif()
foreach(entry IN LISTS releases)
    string(REGEX REPLACE "^## \\[([0-9.]+)\\] - (.*)$" "<release version=\"\\1\" date=\"\\2\"" tag "${entry}")
    string(FIND "${xml}" "${tag}" at)
    if(at LESS 0)
        message(FATAL_ERROR "the metainfo file lacks the changelog's '${entry}'")
    endif()
endforeach()

foreach(program IN ITEMS "${CLI}" "${WINDOW}")
    if(program STREQUAL "")
        continue()
    endif()
    execute_process(COMMAND "${program}" --version RESULT_VARIABLE result OUTPUT_VARIABLE out
                    ERROR_VARIABLE err)
    get_filename_component(name "${program}" NAME)
    if(NOT result EQUAL 0 OR NOT out STREQUAL "${name} ${VERSION}\n")
        message(FATAL_ERROR "${name} --version: status ${result}, '${out}' '${err}'")
    endif()
endforeach()
