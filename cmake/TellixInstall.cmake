# cmake --install puts every program in bin/, every shared library and
# module in lib/ (where the programs' RPATH $ORIGIN/../lib finds it) and
# every library's public C header in include/tellix/. Programs and
# libraries are found among the targets once all exist: a new program in
# build/bin is installed with no rule of its own. Tests, benchmarks and
# tools (built into folders of their own) are not.

# lib/pkgconfig/NAME.pc for the export library `target`, with its prefix
# found from where the file lies, so that any install prefix works.
function(_tellix_install_pkg_config target)
  get_target_property(name ${target} OUTPUT_NAME)
  set(TELLIX_PC_NAME ${name})
  get_target_property(TELLIX_PC_DESCRIPTION ${target} TELLIX_DESCRIPTION)
  set(pc ${CMAKE_BINARY_DIR}/pkgconfig/${name}.pc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/library.pc.in ${pc} @ONLY)
  install(FILES ${pc} DESTINATION lib/pkgconfig)
endfunction()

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
      install(TARGETS ${target} EXPORT TellixTargets LIBRARY DESTINATION lib)
      get_target_property(header ${target} TELLIX_PUBLIC_HEADER)
      if(header)
        install(FILES ${header} DESTINATION include/tellix)
      endif()
      _tellix_install_pkg_config(${target})
    endif()
  endforeach()

  # find_package(Tellix) gives the libraries as Tellix::pixolen, ...
  install(EXPORT TellixTargets NAMESPACE Tellix:: DESTINATION lib/cmake/Tellix)
  include(CMakePackageConfigHelpers)
  write_basic_package_version_file(${CMAKE_BINARY_DIR}/TellixConfigVersion.cmake
                                   COMPATIBILITY SameMajorVersion)
  install(FILES ${PROJECT_SOURCE_DIR}/cmake/TellixConfig.cmake
                ${CMAKE_BINARY_DIR}/TellixConfigVersion.cmake
          DESTINATION lib/cmake/Tellix)

  # The installed tree works from where it is: the command line analyses
  # the sample through the installed libraries, and a program built against
  # an installed header and library runs.
  add_test(NAME install_check
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DBINARY_DIR=${CMAKE_BINARY_DIR}
            -DSOVERSION=${TELLIX_SOVERSION} -P ${PROJECT_SOURCE_DIR}/cmake/CheckInstall.cmake)
endfunction()
