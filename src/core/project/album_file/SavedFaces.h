#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QRect>

#include <optional>

namespace album {

// A photo's faces as a photo entry of album.json keeps them ("faces"): plain
// numbers, four a face (x, y, width, height in the upright photo's pixels).
QJsonArray SavedFaces(const QList<QRect> &faces);

// The faces of a saved "faces" value; nothing when it is missing or not a
// list of whole numbers four a face (the photo is then searched again).
// Boxes without area or off the photo's top-left corner are left out, and
// no more than PhotoFaces::kMostFaces are read.
std::optional<QList<QRect>> RestoredFaces(const QJsonValue &saved);

}  // namespace album
