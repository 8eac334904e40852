# Run after each build of the site (cmake -DSITE=... -DVERSION=... -DTEMPLATE=... -P offline.cmake):
# the service worker and version.js, from the files the site holds. The cache the worker fills
# is named for the program's version and a hash of every file, so a new deployment brings a
# fresh cache and the old one is dropped.
file(GLOB files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js version.js)
list(SORT files)
set(contents "")
set(listed "'./', 'version.js'")
foreach(f IN LISTS files)
  if(IS_DIRECTORY ${SITE}/${f})
    continue()
  endif()
  file(SHA256 ${SITE}/${f} hash)
  string(APPEND contents "${f} ${hash}\n")
  string(APPEND listed ", '${f}'")
endforeach()
string(SHA256 build "${contents}")
string(SUBSTRING ${build} 0 12 BUILD)
set(FILES "${listed}")
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
set(text "// Generated at build time (web/offline.cmake): what the page shows as its version.\nexport const VERSION = '${VERSION}';\nexport const BUILD = '${BUILD}';\n")
# Written only when it changes, so an unchanged build leaves the file alone.
if(EXISTS ${SITE}/version.js)
  file(READ ${SITE}/version.js old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${SITE}/version.js "${text}")
endif()
