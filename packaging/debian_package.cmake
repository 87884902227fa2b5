# SPDX-License-Identifier: MIT
# The Debian package mado, built by CPack from the install rules:
#   cpack --config <build>/CPackConfig.cmake -G DEB   (scripts/build-deb does it all)
# The maintainer named in the package and its changelog. The default is the
# upstream project itself; a distributor sets their own, e.g.
#   cmake -DMADO_MAINTAINER="Jane Packager <jane@example.org>" ...
set(MADO_MAINTAINER "mado upstream <upstream@mado.invalid>" CACHE STRING
  "Maintainer of the Debian package, as \"Name <address>\"")

# The changelog a native Debian package carries, compressed as dpkg expects.
configure_file(changelog.in "${CMAKE_CURRENT_BINARY_DIR}/changelog" @ONLY)
set(changelog_gz "${CMAKE_CURRENT_BINARY_DIR}/changelog.gz")
add_custom_command(OUTPUT "${changelog_gz}"
  COMMAND gzip -n -9 -c "${CMAKE_CURRENT_BINARY_DIR}/changelog" > "${changelog_gz}"
  DEPENDS "${CMAKE_CURRENT_BINARY_DIR}/changelog" VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS "${changelog_gz}")
install(FILES "${changelog_gz}" DESTINATION "${CMAKE_INSTALL_DOCDIR}")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mado)
set(CPACK_PACKAGE_VENDOR "The mado developers")
set(CPACK_PACKAGE_CONTACT "${MADO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${MADO_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "four small desktop programs with a Japanese user interface")
# The long description: a line for each program of the registry, then the
# runtime they share.
set(description "")
foreach(target IN LISTS MADO_PROGRAMS)
  mado_program_get(executable ${target} EXECUTABLE)
  mado_program_get(summary ${target} SUMMARY)
  string(APPEND description "${executable}: ${summary}.\n")
endforeach()
set(CPACK_PACKAGE_DESCRIPTION
  "${description}They run on their own forms runtime on Qt 6 Widgets, on X11 and Wayland.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# CPack's own dpkg-shlibdeps step misreads programs with Japanese names, so
# the library dependencies are computed when packing, from the built files
# (debian_depends.cmake), and joined to what no library link tells: the
# Japanese font, the soundfont the sound service plays with, and Qt's
# platform plugins.
set(MADO_EXTRA_DEPENDS "fonts-ipafont-gothic, timgm6mb-soundfont | fluid-soundfont-gm, qt6-qpa-plugins")
set(mado_binaries)
foreach(target IN LISTS MADO_PROGRAMS ITEMS device_context host winmm kernel32 msimg32)
  list(APPEND mado_binaries "$<TARGET_FILE:${target}>")
endforeach()
file(GENERATE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/cpack_project.cmake" CONTENT
"set(MADO_BINARIES \"${mado_binaries}\")
set(MADO_EXTRA_DEPENDS \"${MADO_EXTRA_DEPENDS}\")
include(\"${CMAKE_CURRENT_SOURCE_DIR}/debian_depends.cmake\")
")
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_BINARY_DIR}/cpack_project.cmake")
include(CPack)
