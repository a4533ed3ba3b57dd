# SPDX-License-Identifier: MIT
# One manual page: scdoc turns SOURCE into the roff file ROFF, dated DATE (YYYY-MM-DD), its
# header line (.TH) naming the program's VERSION and the manual's HEADER in the page's
# language; gzip -9n writes ROFF.gz beside it without a time stamp of its own.
# cmake -DSCDOC=... -DGZIP=... -DSOURCE=... -DROFF=... -DDATE=... -DVERSION=... "-DHEADER=..."
#       -P render_page.cmake
execute_process(COMMAND date -u -d "${DATE}" +%s OUTPUT_VARIABLE epoch
                OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "not a date: '${DATE}'")
endif()
get_filename_component(folder "${ROFF}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
# The source's first line, "name(1)", gains scdoc's left footer and centre header: the
# version from the build, not written into each source by hand.
file(READ "${SOURCE}" text)
if(NOT text MATCHES "^([a-z-]+)\\(([1-9])\\)\n")
    message(FATAL_ERROR "${SOURCE}: the first line is not 'name(section)'")
endif()
string(REGEX REPLACE "^([a-z-]+)\\(([1-9])\\)\n"
       "\\1(\\2) \"\\1 ${VERSION}\" \"${HEADER}\"\n" text "${text}")
set(input "${ROFF}.scd")
file(WRITE "${input}" "${text}")
execute_process(COMMAND "${SCDOC}" INPUT_FILE "${input}" OUTPUT_FILE "${ROFF}"
                RESULT_VARIABLE result ERROR_VARIABLE error)
file(REMOVE "${input}")
if(NOT result EQUAL 0)
    file(REMOVE "${ROFF}")
    message(FATAL_ERROR "scdoc ${SOURCE}: ${error}")
endif()
execute_process(COMMAND "${GZIP}" -9n -c "${ROFF}" OUTPUT_FILE "${ROFF}.gz" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "gzip ${ROFF}: ${result}")
endif()
