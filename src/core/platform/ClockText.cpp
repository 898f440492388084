/*
 * Converts between whole seconds and "mm:ss" texts.
 */
#include "core/platform/ClockText.h"

namespace album {

QString twoDigits(long long value)
{
    return value < 10 ? QLatin1Char('0') + QString::number(value) : QString::number(value);
}

QString clockTextOfSeconds(long long seconds)
{
    // Hours are dropped: 3725 seconds are 62 minutes and 5 seconds, which gives "02:05".
    return twoDigits((seconds / 60) % 60) + QLatin1Char(':') + twoDigits(seconds % 60);
}

std::optional<int> clockTextSeconds(const QString &text)
{
    if (text.size() != 5 || text[2] != QLatin1Char(':'))
        return std::nullopt;
    // Digits are checked one by one because toInt() would also accept a sign or a space, as in
    // "+5:10".
    for (int i : {0, 1, 3, 4}) {
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9'))
            return std::nullopt;
    }
    const int minutes = text.left(2).toInt();
    const int seconds = text.mid(3, 2).toInt();
    if (minutes > 59 || seconds > 59)
        return std::nullopt;
    return minutes * 60 + seconds;
}

}  // namespace album
