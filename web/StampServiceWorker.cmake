# Writes the service worker into the site with the site's version: a digest of every file it
# caches, so that any change to the game or the page is a new version.
#
#     cmake -DSITE_DIR=... -DTEMPLATE=web/sw.js -DFILES=index.html,page.js,... -P web/StampServiceWorker.cmake
# Each file is listed with its own digest, by which the worker knows the copy the page fetched
# as the one it keeps; './' is the page, index.html.
string(REPLACE "," ";" FILES "${FILES}")
set(digests "")
file(SHA256 ${SITE_DIR}/index.html digest)
set(quoted "['./', '${digest}']")
foreach(name ${FILES})
  file(SHA256 ${SITE_DIR}/${name} digest)
  string(APPEND digests "${name}:${digest}\n")
  string(APPEND quoted ", ['${name}', '${digest}']")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 version)
file(READ ${TEMPLATE} worker)
string(REPLACE "@SITE_VERSION@" ${version} worker "${worker}")
string(REPLACE "@SITE_FILES@" "${quoted}" worker "${worker}")
file(WRITE ${SITE_DIR}/sw.js.new "${worker}")
file(COPY_FILE ${SITE_DIR}/sw.js.new ${SITE_DIR}/sw.js ONLY_IF_DIFFERENT)
file(REMOVE ${SITE_DIR}/sw.js.new)
