/*
 * Loads a package file into memory and hands it to LayeredPackage::UnwrapAll, passing the path
 * along so that damage in any layer is reported against this file.
 */
#include "core/templates/PackagePayload.h"

#include "core/templates/LayeredPackage.h"
#include "core/templates/PackageError.h"

#include <QFile>

namespace album {

QByteArray ReadPackagePayload(const QString &package)
{
    QFile file(package);
    if (!file.open(QIODevice::ReadOnly))
        throw PackageError(package, QStringLiteral("cannot open: ") + file.errorString());
    // Checked before readAll, so an oversized file is never loaded.
    if (file.size() > LayeredPackage::kMaxLayerBytes)
        throw PackageError(package, QStringLiteral("file too large"));
    const QByteArray bytes = file.readAll();
    if (bytes.size() != file.size())
        throw PackageError(package, QStringLiteral("cannot read: ") + file.errorString());
    return LayeredPackage::UnwrapAll(bytes, package);
}

}  // namespace album
