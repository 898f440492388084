# Build-time measures for the project's own libraries and test programs.
#
# album_fast_build(<target> [PCH_FROM <other>]): compiles the target's sources
# in batches (unity build) and against precompiled Qt and standard headers,
# those of <other> when given (the libraries share one set of them). Turn the batches off
# with -DALBUM_UNITY_BUILD=OFF when a compiler message must point at one file
# alone. A source that cannot share a batch (two files defining the same
# file-local name) carries SKIP_UNITY_BUILD_INCLUSION.
#
# album_fast_test_build(<target>): the test programs, whose files all include
# GoogleTest and QtTest, compile those once and their sources in smaller
# batches. Their own code is built with light optimisation and line tables
# only: their time goes into the product code they call, which keeps the
# release flags.
option(ALBUM_UNITY_BUILD "Compile the libraries in batches of sources" ON)

set(ALBUM_COMMON_HEADERS
  <QString> <QStringList> <QByteArray> <QList> <QVector> <QSize> <QRect> <QPoint>
  <QFile> <QFileInfo> <QDir> <QImage> <QPainter> <QColor> <QFont> <QFontMetrics>
  <algorithm> <functional> <memory> <optional> <stdexcept> <vector> <cmath>)

# Compiles the sources of `target` in batches of `size`.
function(album_batches target size)
  if(ALBUM_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${size})
    # In a batch every source is an included file, so GCC takes a class of a
    # source that holds a file-local type for one declared in a header.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endfunction()

function(album_fast_build target)
  cmake_parse_arguments(ARG "" "PCH_FROM" "" ${ARGN})
  album_batches(${target} 16)
  if(ARG_PCH_FROM)
    target_precompile_headers(${target} REUSE_FROM ${ARG_PCH_FROM})
    # A shared set that does not fit this target's flags would be skipped
    # silently and every batch would parse the headers again.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Winvalid-pch)
    endif()
  else()
    target_precompile_headers(${target} PRIVATE ${ALBUM_COMMON_HEADERS})
  endif()
endfunction()

function(album_fast_test_build target)
  album_batches(${target} 8)
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-O1 -g1>)
  target_precompile_headers(${target} PRIVATE <gtest/gtest.h> <QTest> ${ALBUM_COMMON_HEADERS})
endfunction()
