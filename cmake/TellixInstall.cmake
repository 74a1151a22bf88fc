# cmake --install puts every program in bin/, every shared library and
# module in lib/ (where the programs' RPATH $ORIGIN/../lib finds it) and
# every library's public C header in include/tellix/. Programs and
# libraries are found among the targets once all exist: a new program in
# build/bin is installed with no rule of its own. Tests, benchmarks and
# tools (built into folders of their own) are not.

function(tellix_install_all)
  _tellix_targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      get_target_property(folder ${target} RUNTIME_OUTPUT_DIRECTORY)
      if(folder STREQUAL CMAKE_RUNTIME_OUTPUT_DIRECTORY)
        install(TARGETS ${target} RUNTIME DESTINATION bin)
      endif()
    elseif(type STREQUAL "MODULE_LIBRARY")
      install(TARGETS ${target} LIBRARY DESTINATION lib)
    elseif(type STREQUAL "SHARED_LIBRARY")
      install(TARGETS ${target} LIBRARY DESTINATION lib)
      get_target_property(header ${target} TELLIX_PUBLIC_HEADER)
      if(header)
        install(FILES ${header} DESTINATION include/tellix)
      endif()
    endif()
  endforeach()

  # The installed tree works from where it is: the command line analyses
  # the sample through the installed libraries, and a program built against
  # an installed header and library runs.
  add_test(NAME install_check
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DBINARY_DIR=${CMAKE_BINARY_DIR}
            -DCXX=${CMAKE_CXX_COMPILER} -P ${PROJECT_SOURCE_DIR}/cmake/CheckInstall.cmake)
endfunction()
