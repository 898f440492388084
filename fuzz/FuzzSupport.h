#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace album::fuzz {

// The fuzzer's input as bytes (no copy).
inline QByteArray bytesOf(const uint8_t *data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
}

// A file of this process holding `bytes`, for readers that open a path. The
// same file is rewritten for every input.
QString inputFile(const QByteArray &bytes, const char *extension);

// A QGuiApplication on the offscreen platform, for readers that measure text.
void ensureGuiApplication();

}  // namespace album::fuzz
