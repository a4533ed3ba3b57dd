# SPDX-License-Identifier: MIT
# The Russian guide as the HTML page that «Справка → Руководство» shows:
# cmake -DCMARK=… -DIN=docs/guide-ru.md -DOUT=…/guide-ru.html -P render_guide.cmake
# cmark writes the body; the page around it names its encoding and language, so that a
# browser or Qt's text browser reads the Cyrillic right whatever the locale.
execute_process(COMMAND "${CMARK}" --to html "${IN}" OUTPUT_VARIABLE body RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmark could not render ${IN}")
endif()
file(WRITE "${OUT}" "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n"
                    "<title>Расчет подшипников: руководство</title>\n</head>\n<body>\n"
                    "${body}</body>\n</html>\n")
