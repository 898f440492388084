#include "core/image/PhotoFormats.h"

namespace album {

QStringList photoFileSuffixes()
{
    return {QStringLiteral("jpg"), QStringLiteral("jpeg")};
}

}  // namespace album
