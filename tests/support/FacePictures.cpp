/*
 * Makes test photos whose face position is known, by pasting a scaled face crop onto a drawn
 * background. The background, the pasted crop and the reported box share one coordinate system, so
 * a test can compare a finder's result with the box.
 */
#include "FacePictures.h"

#include "TestSupport.h"

#include "core/image/faces/FaceFinder.h"

#include <QPainter>

#include <cmath>

namespace album::test {

QImage faceFixture()
{
    return QImage(sourceFolder() + QStringLiteral("tests/image/faces/data/astronaut-face.jpg"));
}

QImage pictureWithFace(QSize size, QPoint at, double scale, QRect *face)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // The ramp runs from 90 at the top left to at most 188 at the bottom right, so no
            // channel overflows.
            const int grey = 90 + 60 * x / size.width() + 40 * y / size.height();
            line[x] = qRgb(grey, grey + 5, grey + 10);
        }
    }
    const QImage fixture = faceFixture();
    const QSize pasted(int(std::lround(fixture.width() * scale)), int(std::lround(fixture.height() * scale)));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(at, pasted), fixture);
    painter.end();
    // At scale 2 and position (10, 20) the box becomes (52, 92) with size 158 × 158.
    if (face)
        *face = QRect(at.x() + int(std::lround(kFixtureFace.x() * scale)),
                      at.y() + int(std::lround(kFixtureFace.y() * scale)),
                      int(std::lround(kFixtureFace.width() * scale)), int(std::lround(kFixtureFace.height() * scale)));
    return picture;
}

QString faceCascadeOrSkipReason(bool *found)
{
    const QString cascade = InstalledFaceCascade();
    *found = !cascade.isEmpty();
    return *found ? cascade
                  : QStringLiteral("the face cascade of opencv-data is not installed "
                                   "(opencv4/haarcascades/haarcascade_frontalface_alt2.xml)");
}

}  // namespace album::test
