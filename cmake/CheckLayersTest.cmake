# cmake -DCHECK=CheckLayers.cmake -DWORK=folder -P CheckLayersTest.cmake
# Runs the layer check on a small tree with one fault of each kind and
# fails unless it names every one, and nothing else.

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/formats/low.h "#pragma once\n")
file(WRITE ${WORK}/formats/low.cpp "#include \"formats/low.h\"\n#include \"cli/top.h\"\n")
file(WRITE ${WORK}/pca/middle.h "#pragma once\n#include \"formats/low.h\"\n")
file(WRITE ${WORK}/pca/middle.cpp "#include \"pca/middle.h\"\n#include \"scores/upper.h\"\n")
file(WRITE ${WORK}/pca/texts.cpp "#include <QString>\n")
file(WRITE ${WORK}/scores/upper.h "#pragma once\n#include \"pca/middle.h\"\n")
file(WRITE ${WORK}/scores/upper.cpp "#include \"scores/upper.h\"\n")
file(WRITE ${WORK}/cli/top.h "#pragma once\n")
file(WRITE ${WORK}/cli/top.cpp "#include \"cli/top.h\"\n#include \"pca/middle.h\"\n")
# pca may include scores by its entry, but scores stands above it.
file(WRITE ${WORK}/layers.txt
     "layer formats||\nlayer pca|formats scores|\nlayer scores|formats pca|\n"
     "layer cli|formats pca scores|\ntests cli\nqtfree formats pca\n"
     "source plain formats/low.cpp\nsource plain pca/middle.cpp\nsource plain pca/texts.cpp\n"
     "source plain scores/upper.cpp\nsource plain cli/top.cpp\n")

execute_process(
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK} -DBINARY_DIR=${WORK}/build
          -DMANIFEST=${WORK}/layers.txt -P ${CHECK}
  RESULT_VARIABLE status ERROR_VARIABLE said)
set(expected
  "formats/low.cpp (plain) includes cli/top.h: cli stands above formats"
  "pca/middle.cpp (plain) includes scores/upper.h: scores stands above pca"
  "pca/texts.cpp (plain) includes <QString>: pca holds no Qt"
  "3 includes break the layers")
if(status EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with faults:\n${said}")
endif()
foreach(line IN LISTS expected)
  string(FIND "${said}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not say \"${line}\":\n${said}")
  endif()
endforeach()
