# SPDX-License-Identifier: MIT
# Installs the build into a fresh prefix and checks what an installation by hand gets beside
# the programs: the licence, README and changelog, the manual pages (where they were built),
# the bash completion and, with the sample, its example tables, which the documents' commands
# read; Debian's own files stay in the package.
# cmake -DBUILD_DIR=... -DPREFIX=... "-DMAN_PAGES=en/a.1|ru/a.1" -P installed_files_check.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../window/install_into_prefix.cmake)

set(expected share/doc/bearing-life/LICENSE share/doc/bearing-life/README.md
             share/doc/bearing-life/CHANGELOG.md share/bash-completion/completions/bearing-life-cli)
# The sample comes with the window; where it is installed, its example tables are too, and the
# guide that the window's F1 shows, with the pages it links to.
if(EXISTS "${PREFIX}/share/bearing-life/tarvel.cfg")
    list(APPEND expected share/bearing-life/examples/cases.tsv share/bearing-life/examples/steps.tsv
         share/doc/bearing-life/guide-ru.html share/doc/bearing-life/reference.html
         share/doc/bearing-life/method.html)
endif()
string(REPLACE "|" ";" MAN_PAGES "${MAN_PAGES}")
foreach(page IN LISTS MAN_PAGES)
    get_filename_component(name "${page}" NAME)
    get_filename_component(lang "${page}" DIRECTORY)
    get_filename_component(lang "${lang}" NAME)
    if(lang STREQUAL "en")
        list(APPEND expected share/man/man1/${name}.gz)
    else()
        list(APPEND expected share/man/${lang}/man1/${name}.gz)
    endif()
endforeach()
foreach(file IN LISTS expected)
    if(NOT EXISTS "${PREFIX}/${file}")
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
foreach(file copyright changelog.gz)
    if(EXISTS "${PREFIX}/share/doc/bearing-life/${file}")
        message(FATAL_ERROR "Debian's ${file} installed outside the package")
    endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
