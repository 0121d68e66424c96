# CPack's External generator runs this after the ZIP generator (CPACK_GENERATOR
# lists them in that order): the setup program installs the ZIP's files byte
# for byte. Each strip of an executable stamps it with the time, so a second
# staging would not give the same files.
set(zip "${CPACK_PACKAGE_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.zip")
if(NOT EXISTS "${zip}")
  message(FATAL_ERROR "${zip} was not made before the setup program")
endif()
set(unpacked "${CPACK_TEMPORARY_DIRECTORY}/zip")
file(REMOVE_RECURSE "${unpacked}")
file(ARCHIVE_EXTRACT INPUT "${zip}" DESTINATION "${unpacked}")
set(setup "${CPACK_TEMPORARY_DIRECTORY}/${CPACK_TAGCLEAN_SETUP_NAME}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" "-DFILES=${unpacked}${CPACK_PACKAGING_INSTALL_PREFIX}"
          "-DVERSION=${CPACK_PACKAGE_VERSION}" "-DPUBLISHER=${CPACK_PACKAGE_VENDOR}"
          "-DWEB_ADDRESS=${CPACK_TAGCLEAN_WEB_ADDRESS}" "-DOUTPUT=${setup}"
          -P "${CMAKE_CURRENT_LIST_DIR}/make_installer.cmake"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the setup program was not made")
endif()
set(CPACK_EXTERNAL_BUILT_PACKAGES "${setup}")
