# Writes tellix_version.h (OUTPUT) from PROJECT_VERSION and the git
# description of SOURCE_DIR, when there is one. Run at every build; the
# header changes, and what includes it is rebuilt, only when the text does.
set(TELLIX_VERSION_TEXT "${PROJECT_VERSION}")
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS "${SOURCE_DIR}/.git")
  execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" describe --always --dirty
                  OUTPUT_VARIABLE description OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE failed ERROR_QUIET)
  if(NOT failed AND description)
    set(TELLIX_VERSION_TEXT "${PROJECT_VERSION} (git ${description})")
  endif()
endif()
configure_file("${SOURCE_DIR}/cmake/tellix_version.h.in" "${OUTPUT}" @ONLY)
