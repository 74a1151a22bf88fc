# tellix_add_export_library(<target> <output name> HEADER <public header>
#                           EXPORT <symbol>... SOURCES <files...> LIBS <libs...>)
# builds a shared library lib<output name>.so whose only dynamic symbols are
# the named C exports: hidden visibility keeps our own symbols in, and a
# version script also keeps in those the standard library's headers would
# export. The public header is installed with the library.
function(tellix_add_export_library target output)
  cmake_parse_arguments(ARG "" "HEADER" "EXPORT;SOURCES;LIBS" ${ARGN})
  list(JOIN ARG_EXPORT "; " symbols)
  set(map ${CMAKE_CURRENT_BINARY_DIR}/${output}.map)
  file(WRITE ${map} "{\n  global: ${symbols};\n  local: *;\n};\n")
  add_library(${target} SHARED ${ARG_SOURCES})
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${output} LINK_DEPENDS ${map}
                                             TELLIX_PUBLIC_HEADER ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_HEADER})
  target_link_options(${target} PRIVATE "LINKER:--version-script=${map}")
  target_link_libraries(${target} PRIVATE ${ARG_LIBS})
endfunction()
