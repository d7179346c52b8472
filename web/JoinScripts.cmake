# Joins the page's script from its parts (web/page/*.js, in the order given) into one file,
# each part inside the one function that keeps the page's names to itself, so that the page
# loads one script as it was written.
#
#     cmake "-DPARTS=web/page/state.js;web/page/screen.js;..." -DOUT=build-web/site/page.js -P web/JoinScripts.cmake
set(script "'use strict';\n\n(function () {\n")
set(first TRUE)
foreach(part ${PARTS})
  file(READ ${part} text)
  if(NOT text MATCHES "\n$")
    message(FATAL_ERROR "${part} does not end with a line end")
  endif()
  # Indented as the body of the function; an empty line stays empty.
  string(REGEX REPLACE "\n([^\n])" "\n  \\1" text "\n${text}")
  if(first)
    string(SUBSTRING "${text}" 1 -1 text)
    set(first FALSE)
  endif()
  string(APPEND script "${text}")
endforeach()
string(APPEND script "})();\n")
file(WRITE ${OUT}.new "${script}")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
