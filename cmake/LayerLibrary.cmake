# album_core_layer(<layer> [PRIVATE_LIBS ...]) builds src/core/<layer>/ into the
# static library album_core_<layer>, linked to the layer just below it.
# album_app_layer(<folder> [EXCLUDE <regex>...]) does the same for the window
# folder src/app/<folder>/: the library album_app_<folder>, linked to the
# folder just below it in ALBUM_APP_LAYERS and to the whole core.
#
# Every layer gets its own include view: build/layers/core-<layer>/core/<layer>
# (build/layers/app-<folder>/app/<folder> for the windows)
# is a link to its source folder, and the view's root is the layer's public
# include directory. A file therefore compiles against "core/<layer>/..." of
# its own layer and of the layers below (reached through the link chain), and
# an include of a higher layer's header fails to build.
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

# The library album_<side>_<folder> of src/<side>/<folder>/ (less the sources
# matching EXCLUDE), with its include view, linked to the folder below it in
# the list named by ORDER.
function(album_layer_library side folder)
  cmake_parse_arguments(ARG "" "ORDER" "EXCLUDE" ${ARGN})
  set(source ${PROJECT_SOURCE_DIR}/src/${side}/${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source}/*.cpp ${source}/*.h)
  foreach(pattern ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  set(view ${CMAKE_BINARY_DIR}/layers/${side}-${folder})
  file(MAKE_DIRECTORY ${view}/${side})
  file(CREATE_LINK ${source} ${view}/${side}/${folder} SYMBOLIC)

  set(target album_${side}_${folder})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${view})

  list(FIND ${ARG_ORDER} ${folder} index)
  if(index GREATER 0)
    math(EXPR below "${index} - 1")
    list(GET ${ARG_ORDER} ${below} below_folder)
    target_link_libraries(${target} PUBLIC album_${side}_${below_folder})
  endif()
endfunction()

function(album_core_layer layer)
  cmake_parse_arguments(ARG "" "" "PRIVATE_LIBS" ${ARGN})
  album_layer_library(core ${layer} ORDER ALBUM_CORE_LAYERS)
  target_link_libraries(album_core_${layer} PUBLIC Qt6::Core Qt6::Gui PRIVATE ${ARG_PRIVATE_LIBS})
endfunction()

function(album_app_layer folder)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  album_layer_library(app ${folder} ORDER ALBUM_APP_LAYERS EXCLUDE ${ARG_EXCLUDE})
  target_link_libraries(album_app_${folder} PUBLIC albumcore Qt6::Widgets Qt6::Multimedia)
endfunction()
