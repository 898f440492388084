# Run as: cmake -DSOURCE_DIR=<source root> -P cmake/CheckLayers.cmake
#
# Reads every quoted include under src/ and names each one that breaks the
# layer order of cmake/Layers.cmake: a core file that includes a window
# header, or a file that includes a header of a layer above its own (a core
# layer above a core file's, a window folder above a window file's; a window
# file may use any core layer). Fails when it finds any.
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

set(faults "")

# Checks the files of src/<side>/ against the folder order in the list named
# `order`; counts them in <side>_count.
function(check_side side order)
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/${side}/*.h ${SOURCE_DIR}/src/${side}/*.cpp)
  # The program's main.cpp sits above all the window folders.
  list(FILTER files EXCLUDE REGEX "^app/main\\.cpp$")
  foreach(file ${files})
    string(REGEX MATCH "^${side}/([^/]+)/" _ ${file})
    set(own ${CMAKE_MATCH_1})
    list(FIND ${order} "${own}" own_index)
    if(own_index LESS 0)
      string(APPEND faults "  ${file}: folder '${own}' is in no layer\n")
      continue()
    endif()
    file(STRINGS ${SOURCE_DIR}/src/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
    foreach(line ${lines})
      string(REGEX MATCH "\"([^\"]+)\"" _ "${line}")
      set(included ${CMAKE_MATCH_1})
      if(side STREQUAL "core" AND included MATCHES "^app/")
        string(APPEND faults "  ${file}: the core includes a window header: ${included}\n")
      elseif(included MATCHES "^${side}/([^/]+)/")
        list(FIND ${order} ${CMAKE_MATCH_1} used_index)
        if(used_index LESS 0)
          string(APPEND faults "  ${file}: includes a folder that is in no layer: ${included}\n")
        elseif(used_index GREATER own_index)
          string(APPEND faults "  ${file}: layer '${own}' includes the higher layer: ${included}\n")
        endif()
      endif()
    endforeach()
  endforeach()
  list(LENGTH files count)
  set(${side}_count ${count} PARENT_SCOPE)
  set(faults "${faults}" PARENT_SCOPE)
endfunction()

check_side(core ALBUM_CORE_LAYERS)
check_side(app ALBUM_APP_LAYERS)

if(faults)
  message(FATAL_ERROR "Includes against the layer order:\n${faults}")
endif()
message(STATUS "${core_count} core files and ${app_count} window files keep the layer order")
