# cmake -DSOURCE_DIR=... -DBINARY_DIR=... -DSOVERSION=... -P CheckInstall.cmake
# Installs the build into a fresh prefix and runs from there.
cmake_minimum_required(VERSION 3.25)

set(prefix ${BINARY_DIR}/install_check)
file(REMOVE_RECURSE ${prefix})

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN}\nfailed (${status}):\n${out}${err}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

run(${CMAKE_COMMAND} --install ${BINARY_DIR} --prefix ${prefix})
# Every program, shared library and module of the build, and the public
# headers.
# headers, the manual pages, the completion files and what others link the
# libraries with.
set(libraries pixolen rastola tavoro scorvel drawlen)
file(GLOB built RELATIVE ${BINARY_DIR} ${BINARY_DIR}/bin/* ${BINARY_DIR}/lib/*.so*
     ${BINARY_DIR}/share/man/man1/* ${BINARY_DIR}/share/bash-completion/completions/*)
set(expected ${built} lib/cmake/Tellix/TellixConfig.cmake lib/cmake/Tellix/TellixConfigVersion.cmake)
foreach(library ${libraries})
  list(APPEND expected include/tellix/${library}.h lib/pkgconfig/${library}.pc)
endforeach()
foreach(file ${expected})
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(GLOB tools RELATIVE ${BINARY_DIR}/tools ${BINARY_DIR}/tools/*)
foreach(tool ${tools})
  if(EXISTS ${prefix}/bin/${tool})
    message(FATAL_ERROR "the developer's tool ${tool} is installed in bin/")
  endif()
endforeach()

# Each library is known by its versioned SONAME, the file of that name a
# link to the release's; the module by its own name.
foreach(library ${libraries})
  run(readelf -d ${prefix}/lib/lib${library}.so)
  if(NOT output MATCHES "\\(SONAME\\)[^\n]*\\[lib${library}\\.so\\.${SOVERSION}\\]")
    message(FATAL_ERROR "lib${library}.so has not the SONAME lib${library}.so.${SOVERSION}:\n${output}")
  endif()
  if(NOT EXISTS ${prefix}/lib/lib${library}.so.${SOVERSION})
    message(FATAL_ERROR "not installed: lib/lib${library}.so.${SOVERSION}")
  endif()
endforeach()
run(readelf -d ${prefix}/lib/libtellix_drawing.so)
if(NOT output MATCHES "\\(SONAME\\)[^\n]*\\[libtellix_drawing\\.so\\]")
  message(FATAL_ERROR "libtellix_drawing.so has not its own name as its SONAME:\n${output}")
endif()

# The installed programs load the installed libraries, not the build's.
run(ldd ${prefix}/bin/tellix)
foreach(library pixolen rastola tavoro scorvel drawlen)
  if(output MATCHES "lib${library}\\.so\\.${SOVERSION} => ([^ ]+)")
    file(REAL_PATH ${CMAKE_MATCH_1} loaded)
    file(REAL_PATH ${prefix}/lib/lib${library}.so installed)
    if(NOT loaded STREQUAL installed)
      message(FATAL_ERROR "the installed tellix loads ${loaded}, not ${installed}")
    endif()
  endif()
endforeach()
if(NOT output MATCHES "libtavoro\\.so\\.${SOVERSION} => ")
  message(FATAL_ERROR "the installed tellix does not link libtavoro:\n${output}")
endif()

set(failure "")
# From the chain codes to the pages, the last through the module of the
# commands that draw.
foreach(step efa pca contours pages)
  if(step STREQUAL "efa")
    set(command efa ${SOURCE_DIR}/samples/leaves.chc -o ${prefix}/leaves.nef)
  elseif(step STREQUAL "pca")
    set(command pca ${prefix}/leaves.nef -o ${prefix}/leaves.pcr)
  elseif(step STREQUAL "contours")
    set(command contours ${prefix}/leaves.pcr -o ${prefix}/leaves.pcc)
  else()
    set(command pages ${prefix}/leaves.pcc -o ${prefix}/leaves.pdf)
  endif()
  execute_process(COMMAND ${prefix}/bin/tellix ${command} RESULT_VARIABLE status
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    set(failure "installed tellix ${step} failed (${status}):\n${out}${err}")
    break()
  endif()
endforeach()

# A C program of a caller's own that links every library, built against
# the installed tree through pkg-config and through the CMake package: one
# call, a missing channel file being status 3.
set(caller ${prefix}/caller)
file(MAKE_DIRECTORY ${caller})
file(WRITE ${caller}/caller.c [=[
#include <tellix/drawlen.h>
#include <tellix/pixolen.h>
#include <tellix/rastola.h>
#include <tellix/scorvel.h>
#include <tellix/tavoro.h>

int main(void) {
  /* Every library is needed at load time. */
  volatile int linked = RastolaConv != 0 && Tavoro != 0 && Scorvel != 0 && Drawlen != 0;
  return linked && LookupFilter("missing", 0, 0, 0, 0) == 3 ? 0 : 1;
}
]=])
file(WRITE ${caller}/CMakeLists.txt [=[
cmake_minimum_required(VERSION 3.25)
project(caller LANGUAGES C)
find_package(Tellix 1 REQUIRED)
add_executable(caller caller.c)
target_link_libraries(caller PRIVATE Tellix::pixolen Tellix::rastola Tellix::tavoro Tellix::scorvel
                      Tellix::drawlen)
]=])
find_program(CC NAMES cc gcc REQUIRED)
if(NOT failure)
  set(ENV{PKG_CONFIG_PATH} ${prefix}/lib/pkgconfig)
  execute_process(COMMAND pkg-config --cflags --libs ${libraries} RESULT_VARIABLE status
                  OUTPUT_VARIABLE flags ERROR_VARIABLE err OUTPUT_STRIP_TRAILING_WHITESPACE)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  if(status EQUAL 0)
    execute_process(COMMAND ${CC} ${caller}/caller.c ${flags} -Wl,-rpath,${prefix}/lib
                            -o ${caller}/by_pkg_config
                    RESULT_VARIABLE status ERROR_VARIABLE err)
  endif()
  if(status EQUAL 0)
    execute_process(COMMAND ${caller}/by_pkg_config RESULT_VARIABLE status)
  endif()
  if(NOT status EQUAL 0)
    set(failure "a C caller built with pkg-config failed (${status}):\n${err}")
  endif()
endif()
if(NOT failure)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${caller} -B ${caller}/build -DCMAKE_C_COMPILER=${CC}
                          -DCMAKE_PREFIX_PATH=${prefix}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(status EQUAL 0)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${caller}/build
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  endif()
  if(status EQUAL 0)
    execute_process(COMMAND ${caller}/build/caller RESULT_VARIABLE status)
  endif()
  if(NOT status EQUAL 0)
    set(failure "a C caller built with find_package(Tellix) failed (${status}):\n${out}${err}")
  endif()
endif()
if(failure)
  message(FATAL_ERROR "${failure}")
endif()
if(NOT EXISTS ${prefix}/leaves.pdf)
  message(FATAL_ERROR "the installed tellix wrote no pages")
endif()
file(REMOVE_RECURSE ${prefix})
