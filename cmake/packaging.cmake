# SPDX-License-Identifier: MIT
# What a user gets beside the programs, and the Debian package of it all: the manual pages,
# the bash completion, README, changelog and licence; `cpack -G DEB` in the release build
# writes bearing-life_VERSION_amd64.deb. The release date is the top release of CHANGELOG.md,
# below an "Unreleased" section if there is one (a test checks it against the version and the
# metainfo file).
include(GNUInstallDirs)
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md release_line REGEX "^## \\[[0-9]" LIMIT_COUNT 1)
string(REGEX REPLACE "^## \\[[^]]*\\] - " "" BEARING_RELEASE_DATE "${release_line}")

add_subdirectory(${PROJECT_SOURCE_DIR}/share/man ${PROJECT_BINARY_DIR}/share/man)
add_subdirectory(${PROJECT_SOURCE_DIR}/share/completion ${PROJECT_BINARY_DIR}/share/completion)

set(BEARING_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/bearing-life)
install(FILES README.md CHANGELOG.md DESTINATION ${BEARING_DOC_DIR})
# The licence as it is for an installation by hand; the package has it in Debian's form.
install(FILES LICENSE DESTINATION ${BEARING_DOC_DIR} COMPONENT licence)

# Who publishes the package, and where: placeholders (example.org is reserved for examples)
# until the project has a home; whoever publishes it sets them (CONTRIBUTING.md).
set(BEARING_MAINTAINER "Bearing Life developers <bearing-life@example.org>" CACHE STRING
    "The package's maintainer, name <address> (a placeholder until the project is published)")
set(BEARING_HOMEPAGE "" CACHE STRING "The package's home page; empty: no Homepage field")

# Debian's forms of the licence (copyright) and of the changelog (changelog.gz), installed
# only into the package.
set(debian_dir ${PROJECT_BINARY_DIR}/debian)
add_custom_command(OUTPUT ${debian_dir}/copyright ${debian_dir}/changelog.gz
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DOUT=${debian_dir}
            "-DMAINTAINER=${BEARING_MAINTAINER}" -P ${PROJECT_SOURCE_DIR}/cmake/debian_docs.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/CHANGELOG.md
            ${PROJECT_SOURCE_DIR}/cmake/debian_docs.cmake
    COMMENT "Writing the Debian copyright and changelog files" VERBATIM)
add_custom_target(bearing_debian_docs ALL DEPENDS ${debian_dir}/copyright ${debian_dir}/changelog.gz)
install(FILES ${debian_dir}/copyright ${debian_dir}/changelog.gz DESTINATION ${BEARING_DOC_DIR}
        COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bearing-life)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Bearing Life authors")
set(CPACK_PACKAGE_CONTACT "${BEARING_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rating life of rolling bearings from a catalogue")
set(CPACK_PACKAGE_DESCRIPTION
    "A small calculator for design engineers. Its Russian-language window\n"
    "takes a bearing type and a catalogue bearing, the radial and axial loads\n"
    "and the speed, and shows the equivalent dynamic and static loads and the\n"
    "basic rating life in hours, for deep-groove ball, cylindrical, spherical\n"
    "and tapered roller bearings. bearing-life-cli computes the same figures\n"
    "for many load cases at once, selects bearings for a required life and\n"
    "checks catalogue files. A sample catalogue is included.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
# The desktop entry names the installed paths, written at install time: the prefix must be
# /usr there, not the staging folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
# Everything but the licence file of an installation by hand, and Debian's own files.
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};Unspecified;/"
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};debian;/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
if(BEARING_HOMEPAGE)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${BEARING_HOMEPAGE}")
endif()
# The same bytes from the same sources: cpack dates every file and archive of the package by
# SOURCE_DATE_EPOCH, which this file, read by cpack as it starts, takes from the last commit
# when it isn't set (else from the release's date). The programs are built alike wherever the
# build folder is; the manual pages and the changelog carry the release's date.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/cpack_source_date.cmake)
file(WRITE ${CPACK_PROJECT_CONFIG_FILE}
     "# SPDX-License-Identifier: MIT\n"
     "# Written by cmake/packaging.cmake.\n"
     "if(\"\$ENV{SOURCE_DATE_EPOCH}\" STREQUAL \"\")\n"
     "    execute_process(COMMAND git -C \"${PROJECT_SOURCE_DIR}\" log -1 --format=%ct\n"
     "                    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE\n"
     "                    RESULT_VARIABLE result ERROR_QUIET)\n"
     "    if(NOT result EQUAL 0 OR NOT epoch MATCHES \"^[0-9]+\$\")\n"
     "        execute_process(COMMAND date -u -d \"${BEARING_RELEASE_DATE}\" +%s\n"
     "                        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE)\n"
     "    endif()\n"
     "    set(ENV{SOURCE_DATE_EPOCH} \"\${epoch}\")\n"
     "endif()\n")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts in Russian, and the font whose metrics the window was laid out for.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "bash-completion")
include(CPack)
