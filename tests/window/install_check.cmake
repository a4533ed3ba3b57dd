# SPDX-License-Identifier: MIT
# Installs the build into a fresh prefix and checks the desktop integration: the entry starts
# the installed program in the installed sample catalogue, names it in English and Russian
# and matches its window; it opens the calculation file's MIME type, which the package
# defines with the name and ending the program uses; its icon is in the theme at every
# size; the metainfo file is there for the same entry; the chart's plugin is where the
# program looks for it.
# cmake -DBUILD_DIR=... -DPREFIX=... -P install_check.cmake
include(${CMAKE_CURRENT_LIST_DIR}/install_into_prefix.cmake)

set(id org.example.BearingLife)
set(entry "${PREFIX}/share/applications/${id}.desktop")
file(STRINGS "${entry}" lines ENCODING UTF-8)
# Each key as key_<Key>, a localised one as key_<Key>_<locale> (Name[ru]: key_Name_ru).
foreach(line IN LISTS lines)
    if(line MATCHES "^([A-Za-z]+)(\\[([a-zA-Z_@]+)\\])?=(.*)$")
        if(CMAKE_MATCH_3)
            set("key_${CMAKE_MATCH_1}_${CMAKE_MATCH_3}" "${CMAKE_MATCH_4}")
        else()
            set("key_${CMAKE_MATCH_1}" "${CMAKE_MATCH_4}")
        endif()
    endif()
endforeach()

if(NOT key_Exec MATCHES "^\"([^\"]*)\" %f$")
    message(FATAL_ERROR "Exec is not one quoted path and the file opened: '${key_Exec}'")
endif()
set(exec "${CMAKE_MATCH_1}")
if(NOT exec STREQUAL "${PREFIX}/bin/bearing-life" OR NOT EXISTS "${exec}")
    message(FATAL_ERROR "Exec is not the installed program: '${exec}'")
endif()
if(NOT key_Path STREQUAL "${PREFIX}/share/bearing-life")
    message(FATAL_ERROR "Path is not the installed catalogue: '${key_Path}'")
endif()
foreach(name tarvel.cfg balls.dat roll1.dat roll2.dat roll3.dat)
    if(NOT EXISTS "${key_Path}/${name}")
        message(FATAL_ERROR "the catalogue lacks ${name}")
    endif()
endforeach()

# Names: English for every locale, Russian as the window is; what the desktop searches.
if(NOT key_Name MATCHES "^[ -~]+$")
    message(FATAL_ERROR "Name is not plain English: '${key_Name}'")
endif()
if(NOT key_Name_ru STREQUAL "Расчет подшипников")
    message(FATAL_ERROR "Name[ru] is not the window's name: '${key_Name_ru}'")
endif()
foreach(key Comment Comment_ru Keywords Keywords_ru)
    if("${key_${key}}" STREQUAL "")
        message(FATAL_ERROR "the entry has no ${key}")
    endif()
endforeach()
# The window's X11 class (the program's application name); window_class_check.sh sees it on
# a running window.
if(NOT key_StartupWMClass STREQUAL "bearing-life")
    message(FATAL_ERROR "StartupWMClass is not the window's class: '${key_StartupWMClass}'")
endif()

# The calculation file: the type and ending that the program's core names, in the entry and
# in the installed MIME package.
file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/../../src/form/calculation_file.h" core
     REGEX "kCalculation(MimeType|Extension)\\[\\] = ")
string(REGEX MATCH "kCalculationMimeType\\[\\] = \"([^\"]+)\"" found "${core}")
set(mime_type "${CMAKE_MATCH_1}")
string(REGEX MATCH "kCalculationExtension\\[\\] = \"([^\"]+)\"" found "${core}")
set(extension "${CMAKE_MATCH_1}")
if(mime_type STREQUAL "" OR extension STREQUAL "")
    message(FATAL_ERROR "the core names no MIME type or ending of the calculation file")
endif()
if(NOT key_MimeType STREQUAL "${mime_type};")
    message(FATAL_ERROR "MimeType is not the calculation file's: '${key_MimeType}'")
endif()
set(mime_xml "${PREFIX}/share/mime/packages/${id}.xml")
if(NOT EXISTS "${mime_xml}")
    message(FATAL_ERROR "no MIME package for the calculation file")
endif()
file(READ "${mime_xml}" xml)
if(NOT xml MATCHES "<mime-type type=\"${mime_type}\">" OR
   NOT xml MATCHES "<glob pattern=\"\\*${extension}\"/>")
    message(FATAL_ERROR "the MIME package does not define ${mime_type} for *${extension}")
endif()

# The icon at every size of the theme, each a PNG of that many pixels square (the width and
# height of a PNG are the big-endian words at bytes 16 and 20).
foreach(size 16 24 32 48 64 128 256)
    set(png "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${key_Icon}.png")
    if(NOT EXISTS "${png}")
        message(FATAL_ERROR "no ${size} px icon '${key_Icon}' in the theme")
    endif()
    file(READ "${png}" signature LIMIT 8 HEX)
    file(READ "${png}" width OFFSET 16 LIMIT 4 HEX)
    file(READ "${png}" height OFFSET 20 LIMIT 4 HEX)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
        message(FATAL_ERROR "the ${size} px icon is not a ${size} x ${size} PNG: ${width} x ${height}")
    endif()
endforeach()

# The chart's plugin where the installed program looks for it, relative to its own folder
# (CHART_PLUGIN), and not beside the program, where only a build has it.
get_filename_component(plugin "${PREFIX}/bin/${CHART_PLUGIN}" ABSOLUTE)
if(NOT EXISTS "${plugin}")
    message(FATAL_ERROR "the chart's plugin is not where the program looks: ${plugin}")
endif()
get_filename_component(name "${CHART_PLUGIN}" NAME)
if(EXISTS "${PREFIX}/bin/${name}")
    message(FATAL_ERROR "the chart's plugin is installed among the programs")
endif()

# The metainfo file describes this entry.
set(metainfo "${PREFIX}/share/metainfo/${id}.metainfo.xml")
if(NOT EXISTS "${metainfo}")
    message(FATAL_ERROR "no metainfo file")
endif()
file(READ "${metainfo}" xml)
if(NOT xml MATCHES "<id>${id}</id>" OR
   NOT xml MATCHES "<launchable type=\"desktop-id\">${id}.desktop</launchable>" OR
   NOT xml MATCHES "<screenshot type=\"default\">")
    message(FATAL_ERROR "the metainfo file does not describe ${id}.desktop with a screenshot")
endif()
file(REMOVE_RECURSE "${PREFIX}")
