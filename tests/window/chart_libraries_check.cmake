# SPDX-License-Identifier: MIT
# The window starts without Qt Charts: the program needs neither Qt Charts nor the Qt OpenGL
# libraries it pulls, which only the chart's plugin links; the plugin needs Qt Charts.
# cmake -DREADELF=... -DWINDOW=... -DPLUGIN=... -P chart_libraries_check.cmake
function(needed file out)
    execute_process(COMMAND "${READELF}" -d "${file}" OUTPUT_VARIABLE dynamic
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "readelf failed on ${file}")
    endif()
    string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]+\\]" lines "${dynamic}")
    set(${out} "${lines}" PARENT_SCOPE)
endfunction()

needed("${WINDOW}" window)
if(NOT window MATCHES "libQt6Widgets")
    message(FATAL_ERROR "readelf shows no Qt Widgets among the window's libraries: ${window}")
endif()
foreach(library libQt6Charts libQt6OpenGL)
    if(window MATCHES "${library}")
        message(FATAL_ERROR "the window needs ${library} at start: ${window}")
    endif()
endforeach()
needed("${PLUGIN}" plugin)
if(NOT plugin MATCHES "libQt6Charts")
    message(FATAL_ERROR "the chart's plugin doesn't link Qt Charts: ${plugin}")
endif()
