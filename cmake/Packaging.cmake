# How the game is installed and packed: the install rules, the Debian package, the portable
# tarball and the source tarball. Included from the top CMakeLists.txt once the program's
# target exists.
#
#     cpack -G DEB                                  the Debian package (the games layout:
#                                                   configure as README's "Installing" says)
#     cpack -G TGZ                                  the installed tree as a tarball (portable
#                                                   with -DVOIDMOTH_PORTABLE=ON)
#     cpack --config CPackSourceConfig.cmake        the source tarball

# Files the build makes for the installed tree.
set(VOIDMOTH_PACKAGING_DIR "${CMAKE_BINARY_DIR}/packaging")
file(MAKE_DIRECTORY "${VOIDMOTH_PACKAGING_DIR}")

# The distribution's compile and link flags (hardening, fortified functions), as dpkg-buildflags
# gives them for the machine's release. Set for the whole directory, so every target gets them.
option(VOIDMOTH_DPKG_BUILDFLAGS "Compile and link with the flags of dpkg-buildflags" OFF)
if(VOIDMOTH_DPKG_BUILDFLAGS)
  find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
  # Every hardening feature unless the packager chose otherwise.
  if(NOT DEFINED ENV{DEB_BUILD_MAINT_OPTIONS})
    set(ENV{DEB_BUILD_MAINT_OPTIONS} "hardening=+all")
  endif()
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND "${DPKG_BUILDFLAGS}" --get ${kind}
                    OUTPUT_VARIABLE DPKG_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  # CMake has no place for the preprocessor's flags of their own: they go with the compiler's.
  string(APPEND CMAKE_CXX_FLAGS " ${DPKG_CPPFLAGS} ${DPKG_CXXFLAGS}")
  string(APPEND CMAKE_EXE_LINKER_FLAGS " ${DPKG_LDFLAGS}")
  message(STATUS "Distribution flags: ${DPKG_CPPFLAGS} ${DPKG_CXXFLAGS} ${DPKG_LDFLAGS}")
endif()

# A build for players without the distribution's package: the C++ runtime and readline are
# linked in, so the program needs only the C library, and terminfo (on every system) for a
# player at a terminal, which it loads then.
# Built without exceptions (the game throws none) and without guards for statics (it has one
# thread), the runtime brings in none of its parts that would ask for a newer C library than
# the game's own calls do; the one report of the runtime's that the game's code can reach, a
# bad index, is the program's own (shell/PortableRuntime.cpp). The tests, which end a
# scripted game by an exception, are not built with it.
option(VOIDMOTH_PORTABLE "Link the C++ runtime and readline statically, for the portable tarball" OFF)
if(VOIDMOTH_PORTABLE)
  string(APPEND CMAKE_CXX_FLAGS " -fno-exceptions -fno-threadsafe-statics")
  string(APPEND CMAKE_EXE_LINKER_FLAGS " -static-libstdc++ -static-libgcc")
  target_sources(voidmoth PRIVATE ${VOIDMOTH_PORTABLE_PROGRAM_SOURCES})
  if(BUILD_TESTING OR NOT DEFINED BUILD_TESTING)
    message(STATUS "Tests: not built with the portable game")
  endif()
  set(BUILD_TESTING OFF)
endif()

# The manual page, with the version filled in, compressed as distributions ship it (no name or
# time in the gzip header, so the same source gives the same bytes).
configure_file(doc/voidmoth.6 "${VOIDMOTH_PACKAGING_DIR}/voidmoth.6" @ONLY)
add_custom_command(
  OUTPUT "${VOIDMOTH_PACKAGING_DIR}/voidmoth.6.gz"
  COMMAND gzip -9nf "${VOIDMOTH_PACKAGING_DIR}/voidmoth.6" -c > "${VOIDMOTH_PACKAGING_DIR}/voidmoth.6.gz"
  DEPENDS "${VOIDMOTH_PACKAGING_DIR}/voidmoth.6"
  VERBATIM)

# The release notes, NEWS, are the one list of releases: the changelog of the package and the
# releases of the software centre's entry are made from it.
set(VOIDMOTH_CONTACT "The Void Moth makers <makers@voidmoth.invalid>")
set(VOIDMOTH_APPSTREAM_ID "invalid.voidmoth.voidmoth")
set(VOIDMOTH_NEWS_SCRIPT "${CMAKE_SOURCE_DIR}/packaging/from-news.sh")
add_custom_command(
  OUTPUT "${VOIDMOTH_PACKAGING_DIR}/changelog.gz"
  COMMAND sh "${VOIDMOTH_NEWS_SCRIPT}" changelog "${CMAKE_SOURCE_DIR}/NEWS" "${VOIDMOTH_CONTACT}"
          > "${VOIDMOTH_PACKAGING_DIR}/changelog"
  COMMAND gzip -9nf "${VOIDMOTH_PACKAGING_DIR}/changelog"
  DEPENDS "${CMAKE_SOURCE_DIR}/NEWS" "${VOIDMOTH_NEWS_SCRIPT}"
  VERBATIM)
add_custom_command(
  OUTPUT "${VOIDMOTH_PACKAGING_DIR}/${VOIDMOTH_APPSTREAM_ID}.metainfo.xml"
  COMMAND sh "${VOIDMOTH_NEWS_SCRIPT}" metainfo "${CMAKE_SOURCE_DIR}/NEWS"
          "${CMAKE_SOURCE_DIR}/packaging/voidmoth.metainfo.xml"
          > "${VOIDMOTH_PACKAGING_DIR}/${VOIDMOTH_APPSTREAM_ID}.metainfo.xml"
  DEPENDS "${CMAKE_SOURCE_DIR}/NEWS" "${VOIDMOTH_NEWS_SCRIPT}"
          "${CMAKE_SOURCE_DIR}/packaging/voidmoth.metainfo.xml"
  VERBATIM)
set(VOIDMOTH_PACKAGING_OUTPUTS
    "${VOIDMOTH_PACKAGING_DIR}/voidmoth.6.gz" "${VOIDMOTH_PACKAGING_DIR}/changelog.gz"
    "${VOIDMOTH_PACKAGING_DIR}/${VOIDMOTH_APPSTREAM_ID}.metainfo.xml")

# The icon in the sizes desktops ask for, drawn from the one scalable icon.
set(VOIDMOTH_ICON "${CMAKE_SOURCE_DIR}/packaging/voidmoth.svg")
set(VOIDMOTH_ICON_SIZES 16 22 24 32 48 64 128 256)
find_program(RSVG_CONVERT rsvg-convert)
if(RSVG_CONVERT)
  foreach(size IN LISTS VOIDMOTH_ICON_SIZES)
    set(png "${VOIDMOTH_PACKAGING_DIR}/icons/${size}x${size}/voidmoth.png")
    add_custom_command(
      OUTPUT "${png}"
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${VOIDMOTH_PACKAGING_DIR}/icons/${size}x${size}"
      COMMAND "${RSVG_CONVERT}" --width ${size} --height ${size} --output "${png}" "${VOIDMOTH_ICON}"
      DEPENDS "${VOIDMOTH_ICON}"
      VERBATIM)
    list(APPEND VOIDMOTH_PACKAGING_OUTPUTS "${png}")
    install(FILES "${png}" DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps")
  endforeach()
else()
  message(STATUS "Icons: rsvg-convert not found, only the scalable icon is installed")
endif()
add_custom_target(voidmoth_packaging ALL DEPENDS ${VOIDMOTH_PACKAGING_OUTPUTS})

# The installed tree. The desktop's files go under share/ even where the game's own data goes
# elsewhere (share/games on Debian).
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS voidmoth RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped program (cpack, cmake --install --strip) also loses the compiler's notes, as
# distributions strip.
if(CMAKE_OBJCOPY AND NOT IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}")
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/voidmoth\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endif()
install(FILES data/voidmoth.dat data/voidmoth.000 DESTINATION ${CMAKE_INSTALL_DATADIR}/voidmoth)
install(FILES "${VOIDMOTH_PACKAGING_DIR}/voidmoth.6.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES README.md "${VOIDMOTH_PACKAGING_DIR}/changelog.gz" packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The licence's full text, left out of the Debian package, whose systems hold it already
# (the copyright file points there).
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT licence)
install(FILES packaging/voidmoth.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES "${VOIDMOTH_ICON}" DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps)
install(FILES "${VOIDMOTH_PACKAGING_DIR}/${VOIDMOTH_APPSTREAM_ID}.metainfo.xml"
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
# The spelling of the game's own messages, kept as the game always wrote it: for the Debian
# package's checker only, so no other installation holds it.
install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
        RENAME voidmoth COMPONENT debian EXCLUDE_FROM_ALL)

# The packages. The version is the project's (the game's own screens keep theirs).
set(CPACK_PACKAGE_NAME voidmoth)
set(CPACK_PACKAGE_VENDOR "The Void Moth makers")
set(CPACK_PACKAGE_CONTACT "${VOIDMOTH_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "text adventure aboard the mining ship Void Moth")
# The long description as the package shows it: lines of at most 80 columns, a blank one
# between paragraphs, and no double quotation marks (the generator mangles them).
set(CPACK_PACKAGE_DESCRIPTION "\
A single-player text adventure for an 80-column console. You are a crewman
of the mining ship Void Moth: you type short commands of a verb and a noun or
two, and the game answers in text, moves you between its rooms and keeps
your score.

The story runs from a street on Earth where you sign up, through a sentence
to suspended animation and a much later awakening, to a strange world
reached through a time portal, and ends in one of a dozen ways. Up to nine
games can be saved.")
set(CPACK_RESOURCE_FILE_LICENSE "${CMAKE_SOURCE_DIR}/LICENSE")
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_FILE_NAME "voidmoth-${PROJECT_VERSION}-linux-${CMAKE_SYSTEM_PROCESSOR}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The libraries the game loads for a player at a terminal, beside those it links.
get_property(loaded_packages GLOBAL PROPERTY VOIDMOTH_LOADED_PACKAGES)
if(loaded_packages)
  list(JOIN loaded_packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
endif()

# The source tarball holds what the repository holds: no build directories, installed npm
# packages, played games or other files a build or a tool leaves in the tree.
# The patterns are written into CPack's own configuration file and read again, so each
# backslash of a pattern is written twice.
string(REGEX REPLACE "([][+.*?()^$|\\\\])" "\\\\\\\\\\1" source_pattern "${CMAKE_SOURCE_DIR}")
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME "voidmoth-${PROJECT_VERSION}")
set(CPACK_SOURCE_IGNORE_FILES
    "^${source_pattern}/\\\\.git(/|$)"
    "^${source_pattern}/build(-[^/]*)?/"
    "^${source_pattern}/play/"
    "^${source_pattern}/(.*/)?node_modules/"
    "^${source_pattern}/(.*/)?__pycache__/"
    "^${source_pattern}/(CMakeCache\\\\.txt|CMakeFiles/|_CPack_Packages/|Testing/)"
    "~$" "\\\\.swp$" "/\\\\.#")
# The Debian package takes the files of no component and the lintian overrides (not the
# licence's text); the tarballs take what cmake --install does.
set(CPACK_PROJECT_CONFIG_FILE "${VOIDMOTH_PACKAGING_DIR}/CPackProject.cmake")
file(WRITE "${CPACK_PROJECT_CONFIG_FILE}" "\
if(CPACK_GENERATOR STREQUAL \"DEB\")
  set(CPACK_INSTALL_CMAKE_PROJECTS
      \"${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/;${CMAKE_BINARY_DIR};${PROJECT_NAME};debian;/\")
endif()
")
include(CPack)
