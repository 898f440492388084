#pragma once

#include <QString>

namespace album {

// The values the television-system, picture-quality and album-length settings
// store. Each is spelled here only; saved settings rely on them, so they never
// change.
inline const QString kSystemPal = QStringLiteral("PAL");
inline const QString kSystemNtsc = QStringLiteral("NTSC");
inline const QString kQualityNormal = QStringLiteral("yiban_huazhi");
inline const QString kQualityHigh = QStringLiteral("gaoqing_huazhi");
inline const QString kLengthFollowsPhotos = QStringLiteral("sui_zhaopian_tongbu");
inline const QString kLengthFollowsMusic = QStringLiteral("sui_yinyue_tongbu");

// The stored system is NTSC; anything else encodes as PAL.
inline bool isNtsc(const QString &system) { return system == kSystemNtsc; }

}  // namespace album
