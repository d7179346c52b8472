# Writes beside each of the site's files the compressed copies a static host sends in its
# place to a browser that accepts them: NAME.gz, and NAME.br when brotli is there. Each copy
# holds the same bytes however often it is made (no name or time in the gzip header).
#
#     cmake -DSITE_DIR=... -DFILES=index.html,page.js,... [-DBROTLI=/usr/bin/brotli] -P web/Precompress.cmake
string(REPLACE "," ";" FILES "${FILES}")
foreach(name ${FILES})
  set(file ${SITE_DIR}/${name})
  execute_process(COMMAND gzip -9nkf ${file} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip failed on ${file}")
  endif()
  if(BROTLI)
    execute_process(COMMAND ${BROTLI} -q 11 -kf ${file} -o ${file}.br RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "brotli failed on ${file}")
    endif()
  endif()
endforeach()
