# Run as: cmake -DSOURCE_DIR=<source root> -P cmake/CheckLayers.cmake
#
# Reads every quoted include under src/ and names each one that breaks the
# layer order of cmake/Layers.cmake: a core file that includes a window
# header, or a file that includes a header of a layer above its own. Fails
# when it finds any.
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

set(faults "")
file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/core/*.h ${SOURCE_DIR}/src/core/*.cpp)
foreach(file ${files})
  string(REGEX MATCH "^core/([^/]+)/" _ ${file})
  set(own ${CMAKE_MATCH_1})
  list(FIND ALBUM_CORE_LAYERS ${own} own_index)
  if(own_index LESS 0)
    string(APPEND faults "  ${file}: folder '${own}' is in no layer\n")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/src/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
  foreach(line ${lines})
    string(REGEX MATCH "\"([^\"]+)\"" _ "${line}")
    set(included ${CMAKE_MATCH_1})
    if(included MATCHES "^app/")
      string(APPEND faults "  ${file}: the core includes a window header: ${included}\n")
    elseif(included MATCHES "^core/([^/]+)/")
      list(FIND ALBUM_CORE_LAYERS ${CMAKE_MATCH_1} used_index)
      if(used_index GREATER own_index)
        string(APPEND faults "  ${file}: layer '${own}' includes the higher layer: ${included}\n")
      endif()
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes against the layer order:\n${faults}")
endif()
list(LENGTH files count)
message(STATUS "${count} core files keep the layer order")
