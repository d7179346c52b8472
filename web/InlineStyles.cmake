# Writes the page into the site with its styles in it, so that the page is laid out as soon as
# it is read, with no stylesheet to wait for.
#
#     cmake -DPAGE=web/index.html -DSTYLES=web/page.css -DOUT=build-web/site/index.html -P web/InlineStyles.cmake
file(READ ${PAGE} page)
file(READ ${STYLES} styles)
set(link "<link rel=\"stylesheet\" href=\"page.css\">")
string(FIND "${page}" "${link}" at)
if(at LESS 0)
  message(FATAL_ERROR "${PAGE} links no page.css")
endif()
string(REPLACE "${link}" "<style>\n${styles}</style>" page "${page}")
file(WRITE ${OUT}.new "${page}")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
