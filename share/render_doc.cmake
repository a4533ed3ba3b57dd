# SPDX-License-Identifier: MIT
# One of docs/*.md as the installed HTML page (the guide that «Справка → Руководство» shows,
# and the reference and the method it links to):
# cmake -DCMARK=… -DDOC_HTML=… -DIN=docs/guide-ru.md -DOUT=…/guide-ru.html -DTITLE=… -DLANG=ru
#       "-DLINKS=reference.md=reference.html|…" -P render_doc.cmake
# cmark writes the body; bearing_doc_html gives the headings their ids, points the links at
# what is installed beside the page and wraps it in a page that names its encoding and
# language, so that a browser or Qt's text browser reads the Cyrillic right whatever the locale.
set(body "${OUT}.body")
execute_process(COMMAND "${CMARK}" --to html "${IN}" OUTPUT_FILE "${body}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmark could not render ${IN}")
endif()
string(REPLACE "|" ";" links "${LINKS}")
execute_process(COMMAND "${DOC_HTML}" "${body}" "${OUT}" "${TITLE}" "${LANG}" ${links}
                RESULT_VARIABLE status)
file(REMOVE "${body}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the page of ${IN} was not written")
endif()
