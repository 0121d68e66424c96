# CPack's External generator runs this with the program's folder staged as
# the ZIP holds it: the setup program is made from the same files.
set(staged "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(setup "${CPACK_TEMPORARY_DIRECTORY}/${CPACK_TAGCLEAN_SETUP_NAME}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" "-DFILES=${staged}" "-DVERSION=${CPACK_PACKAGE_VERSION}"
          "-DPUBLISHER=${CPACK_PACKAGE_VENDOR}" "-DWEB_ADDRESS=${CPACK_TAGCLEAN_WEB_ADDRESS}"
          "-DOUTPUT=${setup}" -P "${CMAKE_CURRENT_LIST_DIR}/make_installer.cmake"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the setup program was not made")
endif()
set(CPACK_EXTERNAL_BUILT_PACKAGES "${setup}")
