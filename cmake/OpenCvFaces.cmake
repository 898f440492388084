# The parts of OpenCV that face finding uses (Debian's libopencv-core-dev,
# libopencv-imgproc-dev and libopencv-objdetect-dev, which ship neither a
# pkg-config file nor a CMake package of their own): the imported target
# OpenCvFaces.
find_path(OPENCV_FACES_INCLUDE_DIR opencv2/objdetect.hpp PATH_SUFFIXES opencv4 REQUIRED)
add_library(OpenCvFaces INTERFACE IMPORTED)
foreach(module objdetect imgproc core)
  find_library(OPENCV_${module}_LIBRARY opencv_${module} REQUIRED)
  target_link_libraries(OpenCvFaces INTERFACE ${OPENCV_${module}_LIBRARY})
endforeach()
target_include_directories(OpenCvFaces SYSTEM INTERFACE ${OPENCV_FACES_INCLUDE_DIR})
