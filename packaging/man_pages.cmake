# Run at install time: the man pages, filled in with the folders of this installation, gzipped.
# The prefix is known only now (`cmake --install --prefix`, cpack's /usr), so a page names the
# folder its help pages are really installed in. The install code sets the TOLVIX_MAN_* values.
# SPDX-License-Identifier: GPL-3.0-or-later
foreach(dir DOCDIR MANDIR)
  set(full "${TOLVIX_MAN_${dir}}")
  if(NOT IS_ABSOLUTE "${full}")
    set(full "${CMAKE_INSTALL_PREFIX}/${full}")
  endif()
  set(CMAKE_INSTALL_FULL_${dir} "${full}")
endforeach()
set(TOLVIX_RELEASE_DATE "${TOLVIX_MAN_RELEASE_DATE}")
set(PROJECT_VERSION "${TOLVIX_MAN_VERSION}")

foreach(page tolvix tolvix-sim)
  set(made "${TOLVIX_MAN_BINARY_DIR}/${page}.6")
  configure_file("${TOLVIX_MAN_SOURCE_DIR}/${page}.6.in" "${made}" @ONLY)
  execute_process(COMMAND gzip -9 -n -c "${made}" OUTPUT_FILE "${made}.gz" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip ${made}: ${failed}")
  endif()
  file(INSTALL DESTINATION "${CMAKE_INSTALL_FULL_MANDIR}/man6" TYPE FILE FILES "${made}.gz")
endforeach()
