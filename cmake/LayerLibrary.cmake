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

function(album_core_layer layer)
  cmake_parse_arguments(ARG "" "" "PRIVATE_LIBS" ${ARGN})
  set(source ${PROJECT_SOURCE_DIR}/src/core/${layer})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source}/*.cpp ${source}/*.h)
  set(view ${CMAKE_BINARY_DIR}/layers/core-${layer})
  file(MAKE_DIRECTORY ${view}/core)
  file(CREATE_LINK ${source} ${view}/core/${layer} SYMBOLIC)

  set(target album_core_${layer})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${view})
  target_link_libraries(${target} PUBLIC Qt6::Core Qt6::Gui PRIVATE ${ARG_PRIVATE_LIBS})

  list(FIND ALBUM_CORE_LAYERS ${layer} index)
  if(index GREATER 0)
    math(EXPR below "${index} - 1")
    list(GET ALBUM_CORE_LAYERS ${below} below_layer)
    target_link_libraries(${target} PUBLIC album_core_${below_layer})
  endif()
endfunction()

function(album_app_layer folder)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  set(source ${PROJECT_SOURCE_DIR}/src/app/${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source}/*.cpp ${source}/*.h)
  foreach(pattern ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  set(view ${CMAKE_BINARY_DIR}/layers/app-${folder})
  file(MAKE_DIRECTORY ${view}/app)
  file(CREATE_LINK ${source} ${view}/app/${folder} SYMBOLIC)

  set(target album_app_${folder})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${view})
  target_link_libraries(${target} PUBLIC albumcore Qt6::Widgets Qt6::Multimedia)

  list(FIND ALBUM_APP_LAYERS ${folder} index)
  if(index GREATER 0)
    math(EXPR below "${index} - 1")
    list(GET ALBUM_APP_LAYERS ${below} below_folder)
    target_link_libraries(${target} PUBLIC album_app_${below_folder})
  endif()
endfunction()
