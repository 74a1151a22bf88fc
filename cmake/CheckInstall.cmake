# cmake -DSOURCE_DIR=... -DBINARY_DIR=... -DCXX=... -P CheckInstall.cmake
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
file(GLOB built RELATIVE ${BINARY_DIR} ${BINARY_DIR}/bin/* ${BINARY_DIR}/lib/*.so)
foreach(file ${built} include/tellix/pixolen.h include/tellix/rastola.h include/tellix/tavoro.h
             include/tellix/scorvel.h include/tellix/drawlen.h)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

# The installed programs load the installed libraries, not the build's.
run(ldd ${prefix}/bin/tellix)
foreach(library pixolen rastola tavoro scorvel drawlen)
  if(output MATCHES "lib${library}\\.so => ([^ ]+)")
    file(REAL_PATH ${CMAKE_MATCH_1} loaded)
    file(REAL_PATH ${prefix}/lib/lib${library}.so installed)
    if(NOT loaded STREQUAL installed)
      message(FATAL_ERROR "the installed tellix loads ${loaded}, not ${installed}")
    endif()
  endif()
endforeach()
if(NOT output MATCHES "libtavoro\\.so => ")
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

# One library call from a program of the caller's own, built against the
# installed header: a missing channel file is status 3.
if(NOT failure)
  file(WRITE ${prefix}/caller.cpp
       "#include <tellix/pixolen.h>\nint main() { return LookupFilter(\"missing\", 0, 0, 0, 0) == 3 ? 0 : 1; }\n")
  execute_process(COMMAND ${CXX} ${prefix}/caller.cpp -I${prefix}/include -L${prefix}/lib -lpixolen
                          -Wl,-rpath,${prefix}/lib -o ${prefix}/caller
                  RESULT_VARIABLE status ERROR_VARIABLE err)
  if(status EQUAL 0)
    execute_process(COMMAND ${prefix}/caller RESULT_VARIABLE status)
  endif()
  if(NOT status EQUAL 0)
    set(failure "a caller of the installed libpixolen failed (${status}):\n${err}")
  endif()
endif()
if(failure)
  message(FATAL_ERROR "${failure}")
endif()
if(NOT EXISTS ${prefix}/leaves.pdf)
  message(FATAL_ERROR "the installed tellix wrote no pages")
endif()
file(REMOVE_RECURSE ${prefix})
