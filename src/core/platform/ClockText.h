#pragma once

#include <QString>

#include <optional>

namespace album {

// A number with a leading "0" when it is below 10 ("7" becomes "07").
QString twoDigits(long long value);

// "mm:ss" of a count of whole seconds: minutes taken modulo 60, each part
// written with a leading "0" when below 10. A negative count thereby reads
// like "00:0-1", a text no running clock shows.
QString clockTextOfSeconds(long long seconds);

// Seconds of a start or end time "mm:ss" (two digits each, 00 to 59), or
// nothing for any other text.
std::optional<int> clockTextSeconds(const QString &text);

}  // namespace album
