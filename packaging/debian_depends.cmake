# SPDX-License-Identifier: MIT
# Read by cpack when it packs: sets CPACK_DEBIAN_PACKAGE_DEPENDS to the
# libraries MADO_BINARIES need, as dpkg-shlibdeps finds them, followed by
# MADO_EXTRA_DEPENDS.
set(work "${CPACK_TOPLEVEL_DIRECTORY}/shlibdeps")
if(NOT CPACK_TOPLEVEL_DIRECTORY)
  set(work "${CMAKE_CURRENT_LIST_DIR}/shlibdeps")
endif()
file(MAKE_DIRECTORY "${work}/debian")
# dpkg-shlibdeps insists on a control file, of which it reads nothing here.
file(WRITE "${work}/debian/control" "")
list(GET MADO_BINARIES 4 host_library)
get_filename_component(private_dir "${host_library}" DIRECTORY)
execute_process(
  COMMAND dpkg-shlibdeps -O "-l${private_dir}" --ignore-missing-info ${MADO_BINARIES}
  WORKING_DIRECTORY "${work}"
  OUTPUT_VARIABLE shlibdeps ERROR_VARIABLE shlibdeps_errors RESULT_VARIABLE status
  OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0 OR NOT shlibdeps MATCHES "^shlibs:Depends=(.+)$")
  message(FATAL_ERROR "dpkg-shlibdeps failed: ${shlibdeps_errors}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}, ${MADO_EXTRA_DEPENDS}")
