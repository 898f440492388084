/*
 * Makes marked pictures and JPEGs with a chosen Exif orientation, and checks colours with a
 * tolerance or as an average, which allows for JPEG losses.
 */
#include "PictureFixtures.h"

#include "core/image/ExifOrientation.h"
#include "core/image/JpegWriter.h"

#include <QFile>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>

namespace album::test {

QImage cornerMarkedPicture(int width, int height, QColor fill, QColor corner)
{
    QImage picture(width, height, QImage::Format_RGB888);
    picture.fill(fill);
    QPainter painter(&picture);
    // Integer division makes the block empty when a side is shorter than 4 pixels.
    painter.fillRect(0, 0, width / 4, height / 4, corner);
    return picture;
}

QByteArray jpegWithOrientation(const QImage &picture, int orientation, bool bigEndian, int quality)
{
    const QByteArray plain = EncodeJpeg(picture, quality);
    const QByteArray payload = MakeExifOrientationApp1(orientation, bigEndian);
    // A JPEG segment's length counts its own two bytes but not the marker: a payload of 34 bytes
    // is stored as 36, high byte first.
    const int length = int(payload.size()) + 2;
    QByteArray segment("\xff\xe1", 2);
    segment.append(char(length >> 8)).append(char(length & 0xff)).append(payload);
    return plain.left(2) + segment + plain.mid(2);
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Alpha is not compared.
bool closeTo(QRgb pixel, QColor expected, int tolerance)
{
    return std::abs(qRed(pixel) - expected.red()) <= tolerance && std::abs(qGreen(pixel) - expected.green()) <= tolerance
           && std::abs(qBlue(pixel) - expected.blue()) <= tolerance;
}

// The rectangle must lie inside the picture and hold at least one pixel, since the sums are
// divided by its area. Averages are cut down to whole values.
QColor averageColour(const QImage &picture, int x, int y, int width, int height)
{
    qint64 r = 0, g = 0, b = 0;
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) {
            const QRgb p = picture.pixel(column, row);
            r += qRed(p);
            g += qGreen(p);
            b += qBlue(p);
        }
    }
    const qint64 n = qint64(width) * height;
    return QColor(int(r / n), int(g / n), int(b / n));
}

}  // namespace album::test
