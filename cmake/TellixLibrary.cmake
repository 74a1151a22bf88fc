# The version of the libraries' exports, their SONAME's number
# (libpixolen.so.1): raised when an export changes so that a program built
# against the old one would break. The file names carry the release
# (libpixolen.so.1.3).
set(TELLIX_SOVERSION 1)

# tellix_add_export_library(<target> <output name> HEADER <public header>
#                           DESCRIPTION <one line> EXPORT <symbol>...
#                           SOURCES <files...> LIBS <libs...>)
# builds a shared library lib<output name>.so whose only dynamic symbols are
# the named C exports: hidden visibility keeps our own symbols in, and a
# version script also keeps in those the standard library's headers would
# export. The public header is installed with the library, which others
# find as the imported target Tellix::<output name> of the CMake package
# and through the pkg-config file <output name>.pc (TellixInstall.cmake).
function(tellix_add_export_library target output)
  cmake_parse_arguments(ARG "" "HEADER;DESCRIPTION" "EXPORT;SOURCES;LIBS" ${ARGN})
  list(JOIN ARG_EXPORT "; " symbols)
  set(map ${CMAKE_CURRENT_BINARY_DIR}/${output}.map)
  file(WRITE ${map} "{\n  global: ${symbols};\n  local: *;\n};\n")
  add_library(${target} SHARED ${ARG_SOURCES})
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${output} EXPORT_NAME ${output}
                                             VERSION ${PROJECT_VERSION} SOVERSION ${TELLIX_SOVERSION}
                                             LINK_DEPENDS ${map}
                                             TELLIX_PUBLIC_HEADER ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_HEADER}
                                             TELLIX_DESCRIPTION "${ARG_DESCRIPTION}")
  # Installed, the header is <tellix/NAME.h>.
  target_include_directories(${target} INTERFACE $<INSTALL_INTERFACE:include>)
  target_link_options(${target} PRIVATE "LINKER:--version-script=${map}")
  target_link_libraries(${target} PRIVATE ${ARG_LIBS})
endfunction()
