// Template packages: the layered zlib wrapping, one layer and all of them.
#include "FuzzSupport.h"

#include "core/templates/LayeredPackage.h"
#include "core/templates/PackageError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = album::fuzz::bytesOf(data, size);
    try {
        QByteArray layer(bytes.constData(), bytes.size());
        album::LayeredPackage::UnwrapLayer(layer, QStringLiteral("fuzz.rar"));
    } catch (const album::PackageError &) {
    }
    try {
        album::LayeredPackage::UnwrapAll(bytes, QStringLiteral("fuzz.rar"));
    } catch (const album::PackageError &) {
    }
    return 0;
}
