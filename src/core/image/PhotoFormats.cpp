/*
 * Holds the suffix list for choosing files; the readers go by a file's first bytes instead.
 */
#include "core/image/PhotoFormats.h"

namespace album {

QStringList photoFileSuffixes()
{
    return {QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("heic"), QStringLiteral("heif"),
            QStringLiteral("avif"), QStringLiteral("png"),  QStringLiteral("webp"), QStringLiteral("tif"),
            QStringLiteral("tiff"), QStringLiteral("bmp")};
}

}  // namespace album
