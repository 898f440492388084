#pragma once

#include <QString>

#include <optional>

namespace album {

// Seconds of a start or end time "mm:ss" (two digits each, 00 to 59), or
// nothing for any other text.
std::optional<int> clockTextSeconds(const QString &text);

}  // namespace album
