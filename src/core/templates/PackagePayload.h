#pragma once

#include <QByteArray>
#include <QString>

namespace album {

// The payload of the package file `package` (all its layers unwrapped in
// memory; no scratch files). Throws PackageError naming the package when it
// is missing, unreadable or damaged.
QByteArray ReadPackagePayload(const QString &package);

}  // namespace album
