#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

namespace album {

// The frontal-face cascade of the system's OpenCV data ("opencv4/haarcascades/"
// below the shared data folders, /usr/share on Debian); empty when it is not
// installed.
QString InstalledFaceCascade();

// Finds the faces of a photo for framing: people looking roughly at the
// camera whose face is at least a sixteenth of the picture's shorter side.
// The picture is searched reduced to kFaceSearchSide on its longer side, so
// the cost does not grow with the photo. Without its cascade file (missing,
// unreadable) the finder finds nothing. One finder serves one thread.
class FaceFinder {
public:
    // Longest side the search looks at, in pixels.
    static constexpr int kFaceSearchSide = 480;

    explicit FaceFinder(const QString &cascadeFile = InstalledFaceCascade());
    ~FaceFinder();
    FaceFinder(const FaceFinder &) = delete;
    FaceFinder &operator=(const FaceFinder &) = delete;

    // Whether the cascade is loaded: without it find() returns nothing.
    bool ready() const;

    // The faces of `picture` (the photo upright, at any scale), as boxes in
    // the pixels of the photo at `photoSize`, in reading order (top to
    // bottom, then left to right).
    QList<QRect> find(const QImage &picture, QSize photoSize) const;

private:
    struct Cascade;
    std::unique_ptr<Cascade> m_cascade;
};

}  // namespace album
