#pragma once

#include <QColor>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Small Lottie movies and pictures written by the player tests.
namespace album::test {

struct MovieSpec {
    int width = 200;
    int height = 100;
    int firstFrame = 0;
    int frames = 10;
    QJsonArray layers;
    QJsonArray assets;
    QJsonObject vars;
};

QJsonObject movieJson(const MovieSpec &spec);
// The movie's text with every "ty" key first, as Bodymovin writes it.
QByteArray movieText(const MovieSpec &spec);
void writeMovie(const QString &path, const MovieSpec &spec);

// An image asset naming a picture file.
QJsonObject imageAsset(const QString &id, const QString &folder, const QString &file, int w, int h);
// An image layer showing asset `refId` with its top left corner at (x, y).
QJsonObject imageLayer(int index, const QString &refId, int x, int y, int frames);
// A rectangle layer whose fill moves from `from` to `to` over frames 0 .. frames - 1
// (counted from `firstFrame`).
QJsonObject rectangleLayer(int index, QRect rect, QColor from, QColor to, int frames, int firstFrame = 0);

// A picture: left half `left`, right half `right`.
QImage twoColourPicture(QSize size, QColor left, QColor right);
// The picture's file bytes in `format` ("JPG", "PNG", "BMP").
QByteArray pictureBytes(const QImage &picture, const char *format);

// Whether `actual` is within `tolerance` of `expected` in every channel.
bool sameColour(QColor actual, QColor expected, int tolerance = 12);

}  // namespace album::test
