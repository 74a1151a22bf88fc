# The suite's version in one place, project(VERSION), for the programs:
# target tellix_version gives them tellix_version.h (kVersion,
# kVersionText), rewritten at every build with the checkout's git
# description.
set(TELLIX_VERSION_HEADER ${CMAKE_BINARY_DIR}/generated/tellix_version.h)
add_custom_target(tellix_version_header
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DOUTPUT=${TELLIX_VERSION_HEADER}
          -DPROJECT_VERSION=${PROJECT_VERSION} -P ${PROJECT_SOURCE_DIR}/cmake/WriteVersion.cmake
  BYPRODUCTS ${TELLIX_VERSION_HEADER}
  COMMENT "The version header")
add_library(tellix_version INTERFACE)
target_include_directories(tellix_version INTERFACE ${CMAKE_BINARY_DIR}/generated)
add_dependencies(tellix_version tellix_version_header)
