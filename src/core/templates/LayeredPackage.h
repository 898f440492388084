#pragma once

#include <QByteArray>
#include <QString>

namespace album {

// A template package: a payload wrapped in nested layers. One layer is a
// 32-bit signed little-endian length L of its payload followed by one zlib
// stream that inflates to exactly L bytes; that payload is the next layer.
namespace LayeredPackage {

// Layers of every shipped package.
inline constexpr int kLayerCount = 23;
// Largest payload length we believe for one layer: no more than this many
// times its compressed size (deflate cannot do better than about 1032:1),
// and never more than kMaxLayerBytes.
inline constexpr qint64 kMaxExpansion = 1032;
inline constexpr qint64 kMaxLayerBytes = qint64(512) * 1024 * 1024;

// Replaces `layer` by the payload of its outer layer. An empty layer stays
// empty. Throws PackageError naming `file` when the layer is damaged.
void UnwrapLayer(QByteArray &layer, const QString &file);

// Reads the package `source`, writes the 22 intermediate layers as
// scratchBase + "-" + k + ".rar" (k = 1..22) and the payload to `target`.
// Throws PackageError naming the file that could not be read or unwrapped.
void UnwrapPackage(const QString &source, const QString &scratchBase, const QString &target);

// The payload alone, unwrapped in memory (all 23 layers).
QByteArray UnwrapAll(const QByteArray &package, const QString &file);

// Wraps one layer around `payload`.
QByteArray WrapLayer(const QByteArray &payload);
// Wraps `layers` layers around `payload`: the inverse of UnwrapAll.
QByteArray Pack(const QByteArray &payload, int layers = kLayerCount);
// Packs `payload` into the package file `target`, creating its folder.
// Throws PackageError when the file cannot be written.
void WritePackage(const QByteArray &payload, const QString &target, int layers = kLayerCount);

}  // namespace LayeredPackage

}  // namespace album
