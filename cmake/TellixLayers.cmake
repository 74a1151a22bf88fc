# Which folder may include whose headers.
#
# Floors. The table lists the folders from the ground up: a folder stands on
# those listed before it. Every include of a plain or a window file goes to
# its own folder or down, to a folder listed before its own, so the folders'
# include graph has no arrow up and therefore no circle. A library's folder
# holds that library and the plain units it shares; a program's windows live
# beside its plain units only while every folder the windows use stands
# below that folder. The analysis program's windows use the score and
# contour libraries, which stand on pca/, so they have a folder of their own
# (tavoro/) above those; the converter's, the chain coder's and the print
# program's windows use only folders below their own (the command line that
# shares their plain units stands above), so they stay beside them. The
# folders of pure computation (TELLIX_QT_FREE) include no Qt header at all,
# in their plain files.
#
# Kinds. Every target is a window target
# when it links the platform layer (tellix_ui), a test target when it links
# GoogleTest or Google Benchmark or is a developer's tool (a program built
# outside build/bin), and a plain (non-window) target otherwise;
# a header takes the kind of the .cpp file of its name. A header with no .cpp
# file is plain when its folder has plain targets and what it includes is fit
# for a plain file, else a window (or, in a folder with no windows, a test)
# header; in a testing/ folder it is a test header.
#
# A file may include the headers of its own folder and of the folders (or
# the single headers) its entry names for its kind. A plain file never
# includes a window header, even of its own folder or of a folder it may
# use, nor a header of Qt Widgets. Tests may use what their folder's windows
# may, the test support, the command line and the plain headers of every
# folder (to make and read the files of other units), and stand on no floor.
# The layer_check step of the build fails on any other include, so a
# forbidden include fails the build, and names the file and the include.
#
# One entry a line: "<folder>|<plain may include>|<window may include>".
set(TELLIX_LAYERS
  "formats||"
  "ui|formats|formats"
  "converter|formats|formats ui"
  "viewers|formats ui/panel_mapping.h|formats ui"
  "imaging|formats|"
  "bitmaps|formats imaging|"
  "tracing|formats imaging bitmaps|formats imaging/pixolen.h bitmaps/rastola.h ui"
  "pca|formats|"
  "scores|formats pca|"
  "contours|formats pca|"
  "tavoro|formats pca|formats pca scores/scorvel.h contours/drawlen.h ui"
  "printing|formats|formats ui"
  "analysis|formats pca|"
  "plots|formats analysis ui/command_application.h|"
  "cli|formats ui/command_application.h ui/program_options.h converter viewers imaging bitmaps tracing pca scores contours tavoro printing analysis plots|"
  "tools|formats imaging bitmaps|formats imaging bitmaps ui converter viewers tracing pca printing"
  "fuzz|formats converter viewers imaging bitmaps tracing pca scores contours printing analysis plots|"
  "test_support|formats pca|"
)
set(TELLIX_TEST_LAYERS test_support cli)
set(TELLIX_QT_FREE formats imaging bitmaps pca scores contours analysis)

# Whether `target` links `wanted`, directly or through other targets.
function(_tellix_links target wanted result)
  set(seen "")
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(type ${current} TYPE)
    set(links "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${current} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    foreach(link IN LISTS links)
      if(link IN_LIST wanted)
        set(${result} TRUE PARENT_SCOPE)
        return()
      endif()
      list(APPEND queue ${link})
    endforeach()
  endwhile()
  set(${result} FALSE PARENT_SCOPE)
endfunction()

function(_tellix_targets_below dir result)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _tellix_targets_below(${sub} below)
    list(APPEND targets ${below})
  endforeach()
  set(${result} ${targets} PARENT_SCOPE)
endfunction()

# Writes every target's kind and sources for the check, and registers it.
function(tellix_add_layer_check)
  _tellix_targets_below(${PROJECT_SOURCE_DIR} targets)
  set(manifest "")
  foreach(entry IN LISTS TELLIX_LAYERS)
    string(APPEND manifest "layer ${entry}\n")
  endforeach()
  string(REPLACE ";" " " testLayers "${TELLIX_TEST_LAYERS}")
  string(APPEND manifest "tests ${testLayers}\n")
  string(REPLACE ";" " " qtFree "${TELLIX_QT_FREE}")
  string(APPEND manifest "qtfree ${qtFree}\n")
  # The class headers of Qt Widgets (QWidget, QDialog, ...), which no plain
  # file includes.
  get_target_property(qtDirs Qt6::Widgets INTERFACE_INCLUDE_DIRECTORIES)
  foreach(qtDir IN LISTS qtDirs)
    if(qtDir MATCHES "/QtWidgets$")
      file(GLOB widgets RELATIVE ${qtDir} ${qtDir}/Q*)
      list(FILTER widgets EXCLUDE REGEX "\\.h$")
      string(REPLACE ";" " " widgets "${widgets}")
      string(APPEND manifest "widgets ${widgets}\n")
    endif()
  endforeach()
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    _tellix_links(${target} "GTest::gtest;GTest::gtest_main;benchmark::benchmark" test)
    _tellix_links(${target} "tellix_ui" window)
    # A developer's tool (a program built outside build/bin) counts as a test.
    if(type STREQUAL "EXECUTABLE")
      get_target_property(folder ${target} RUNTIME_OUTPUT_DIRECTORY)
      if(NOT folder STREQUAL CMAKE_RUNTIME_OUTPUT_DIRECTORY)
        set(test TRUE)
      endif()
    endif()
    if(test)
      set(kind test)
    elseif(window OR target STREQUAL "tellix_ui")
      set(kind window)
    else()
      set(kind plain)
    endif()
    get_target_property(dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
      if(source MATCHES "\\.cpp$")
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} NORMALIZE OUTPUT_VARIABLE path)
        file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${path})
        string(APPEND manifest "source ${kind} ${relative}\n")
      endif()
    endforeach()
  endforeach()
  set(file ${CMAKE_BINARY_DIR}/layers.txt)
  file(WRITE ${file} "${manifest}")
  # The check runs as a step of every build, again whenever a source of the
  # table's folders changes.
  set(tree "")
  foreach(entry IN LISTS TELLIX_LAYERS)
    string(REGEX MATCH "^[^|]+" folder "${entry}")
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp
                                              ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    list(APPEND tree ${found})
  endforeach()
  set(checked ${CMAKE_BINARY_DIR}/layers.checked)
  set(check ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake)
  add_custom_command(OUTPUT ${checked}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DBINARY_DIR=${CMAKE_BINARY_DIR}
            -DMANIFEST=${file} -P ${check}
    COMMAND ${CMAKE_COMMAND} -E touch ${checked}
    DEPENDS ${tree} ${file} ${check}
    COMMENT "Checking every include against the layer table"
    VERBATIM)
  add_custom_target(layer_check ALL DEPENDS ${checked})
  add_test(NAME layer_check_finds_faults
    COMMAND ${CMAKE_COMMAND} -DCHECK=${check} -DWORK=${CMAKE_BINARY_DIR}/layer_check_test
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayersTest.cmake)
endfunction()
