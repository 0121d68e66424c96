# The program's version from src/Version.h, the one place it is written:
# the project, the packages' names and everything CMake makes read it here.
# Sets TAGCLEAN_VERSION ("1.0.0"). The header's text and its numbers feed
# different things (--version and the About window, the version resource),
# so a header where they disagree stops the configure step.
file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/../src/Version.h" tagclean_version_lines
     REGEX "^#define TAGCLEAN_VERSION_")
foreach(part MAJOR MINOR REVISION TEXT)
  set(tagclean_version_${part} "")
  foreach(line IN LISTS tagclean_version_lines)
    if(line MATCHES "^#define TAGCLEAN_VERSION_${part} +\"?([0-9.]+)\"?$")
      set(tagclean_version_${part} "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(tagclean_version_${part} STREQUAL "")
    message(FATAL_ERROR "src/Version.h has no TAGCLEAN_VERSION_${part}")
  endif()
endforeach()
set(TAGCLEAN_VERSION
    "${tagclean_version_MAJOR}.${tagclean_version_MINOR}.${tagclean_version_REVISION}")
if(NOT tagclean_version_TEXT STREQUAL TAGCLEAN_VERSION)
  message(FATAL_ERROR "src/Version.h: TAGCLEAN_VERSION_TEXT \"${tagclean_version_TEXT}\" "
                      "is not its numbers ${TAGCLEAN_VERSION}")
endif()
