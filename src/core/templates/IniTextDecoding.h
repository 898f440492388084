#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace album {

// Parameter texts are written in UTF-8 or in the Chinese code page (GBK).
// Bytes that are valid UTF-8 are read as UTF-8 (a leading byte-order mark is
// dropped), anything else as GBK.
QString DecodeIniBytes(const QByteArray &bytes);

// GBK through iconv; nothing when iconv has no GBK or the bytes are not GBK.
std::optional<QString> DecodeGbkWithIconv(const QByteArray &bytes);
// GBK through Qt's converters, when this Qt build offers GBK.
std::optional<QString> DecodeGbkWithQt(const QByteArray &bytes);

}  // namespace album
