# SPDX-License-Identifier: MIT
# One manual page: scdoc turns SOURCE into the roff file ROFF, dated DATE (YYYY-MM-DD), and
# gzip -9n writes ROFF.gz beside it without a time stamp of its own.
# cmake -DSCDOC=... -DGZIP=... -DSOURCE=... -DROFF=... -DDATE=... -P render_page.cmake
execute_process(COMMAND date -u -d "${DATE}" +%s OUTPUT_VARIABLE epoch
                OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "not a date: '${DATE}'")
endif()
get_filename_component(folder "${ROFF}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
execute_process(COMMAND "${SCDOC}" INPUT_FILE "${SOURCE}" OUTPUT_FILE "${ROFF}"
                RESULT_VARIABLE result ERROR_VARIABLE error)
if(NOT result EQUAL 0)
    file(REMOVE "${ROFF}")
    message(FATAL_ERROR "scdoc ${SOURCE}: ${error}")
endif()
execute_process(COMMAND "${GZIP}" -9n -c "${ROFF}" OUTPUT_FILE "${ROFF}.gz" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "gzip ${ROFF}: ${result}")
endif()
