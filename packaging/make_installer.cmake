# Makes Tag Cleaner's setup program (tagclean.nsi) from a folder of the
# program's files, as the ZIP holds them:
#   cmake -DFILES=FOLDER -DVERSION=1.0.0 -DPUBLISHER=NAME -DWEB_ADDRESS=URL
#         -DOUTPUT=SETUP.exe -P make_installer.cmake
# installer_package.cmake runs it for the package target; the installer's
# test runs it to make an older version to upgrade from.
cmake_minimum_required(VERSION 3.25)

foreach(input FILES VERSION PUBLISHER WEB_ADDRESS OUTPUT)
  if("${${input}}" STREQUAL "")
    message(FATAL_ERROR "make_installer.cmake: -D${input}= is missing")
  endif()
endforeach()
if(NOT VERSION MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+$")
  message(FATAL_ERROR "make_installer.cmake: version ${VERSION} is not MAJOR.MINOR.REVISION")
endif()

# A text inside an NSIS string: $ starts a variable and " ends the string.
function(nsis_text variable text)
  string(REPLACE "$" "$$" text "${text}")
  string(REPLACE "\"" "$\\\"" text "${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# The uninstaller removes the files it installed by their names, so the list
# is made here once for both. The program's folder is flat: a subfolder
# would need its own creation and removal.
file(GLOB_RECURSE names RELATIVE "${FILES}" LIST_DIRECTORIES true "${FILES}/*")
list(SORT names)
if(names STREQUAL "")
  message(FATAL_ERROR "make_installer.cmake: ${FILES} holds no file")
endif()
set(install_lines "")
set(remove_lines "")
set(bytes 0)
foreach(name IN LISTS names)
  if(IS_DIRECTORY "${FILES}/${name}" OR name MATCHES "[/$\"]")
    message(FATAL_ERROR "make_installer.cmake: ${name}: the installer takes plain files side by side")
  endif()
  file(SIZE "${FILES}/${name}" size)
  math(EXPR bytes "${bytes} + ${size}")
  string(APPEND install_lines "  File \"/oname=${name}\" \"${FILES}/${name}\"\n")
  string(APPEND remove_lines "  Delete \"$INSTDIR\\${name}\"\n")
endforeach()
set(files_nsh "${OUTPUT}.files.nsh")
file(WRITE "${files_nsh}" "\
!define FILES_BYTES ${bytes}
!macro TagcleanInstallFiles
${install_lines}!macroend
!macro TagcleanRemoveFiles
${remove_lines}!macroend
")

nsis_text(publisher "${PUBLISHER}")
nsis_text(web_address "${WEB_ADDRESS}")
execute_process(
  COMMAND makensis -V2 -WX -INPUTCHARSET UTF8 "-DVERSION=${VERSION}" "-DPUBLISHER=${publisher}"
          "-DWEB_ADDRESS=${web_address}" "-DFILES_NSH=${files_nsh}" "-DOUTPUT=${OUTPUT}"
          "${CMAKE_CURRENT_LIST_DIR}/tagclean.nsi"
  RESULT_VARIABLE status)
file(REMOVE "${files_nsh}")
if(NOT status EQUAL 0)
  file(REMOVE "${OUTPUT}")
  message(FATAL_ERROR "makensis failed (${status})")
endif()
