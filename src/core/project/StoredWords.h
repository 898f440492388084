#pragma once

#include <QString>

namespace album {

// Words the project tables store for kinds and states. Saved tables rely on
// them, so they never change.
inline const QString kStoredNone = QStringLiteral("wu");                 // no flag, no binding
inline const QString kStoredLandscapePhoto = QStringLiteral("heng_zhao");
inline const QString kStoredPortraitPhoto = QStringLiteral("shu_zhao");

}  // namespace album
