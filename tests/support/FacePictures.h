#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

namespace album::test {

// The face fixture: a real face (tests/image/faces/data/astronaut-face.jpg,
// 120 × 144, cut from the public-domain NASA portrait scikit-image ships as
// "astronaut"); null when the file is missing.
QImage faceFixture();
// Where the face itself is in the fixture (what the frontal cascade finds).
inline constexpr QRect kFixtureFace{21, 36, 79, 79};

// A photo-like picture of `size` (a soft grey gradient) with the fixture
// scaled by `scale` pasted with its top-left corner at `at`. `face` receives
// the face's box in the picture.
QImage pictureWithFace(QSize size, QPoint at, double scale, QRect *face);

// The installed face cascade, or a message for GTEST_SKIP when it is missing.
QString faceCascadeOrSkipReason(bool *found);

}  // namespace album::test
