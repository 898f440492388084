/*
 * Recognises karaoke command lines and splits them in one scan from left to right, by quotes into
 * values and by brackets into units. Both splitters return nothing, instead of a partial result,
 * when a delimiter lacks its partner.
 */
#include "core/music_lyrics/ksc/KaraokeScriptSyntax.h"

namespace album {

namespace {

const QLatin1StringView kAddCommand("karaoke.add");
constexpr QChar kQuote = QLatin1Char('\'');

}  // namespace

bool isKaraokeAddLine(const QString &line) { return line.startsWith(kAddCommand, Qt::CaseSensitive); }

std::optional<KaraokeAddValues> karaokeAddValues(const QString &line)
{
    QStringList values;
    // Position of the quote waiting for its partner, or -1 between values.
    qsizetype open = -1;
    for (qsizetype n = 0; n < line.size(); ++n) {
        if (line[n] != kQuote)
            continue;
        if (open < 0) {
            open = n;
        } else {
            values.append(line.mid(open + 1, n - open - 1));
            open = -1;
        }
    }
    if (open >= 0 || values.size() < 4)
        return std::nullopt;
    return KaraokeAddValues{values[0], values[1], values[2], values[3]};
}

std::optional<QStringList> karaokeUnits(const QString &lyric)
{
    QStringList units;
    for (qsizetype n = 0; n < lyric.size(); ++n) {
        if (lyric[n] != QLatin1Char('[')) {
            // A surrogate pair is one character.
            if (lyric[n].isHighSurrogate() && n + 1 < lyric.size() && lyric[n + 1].isLowSurrogate()) {
                units.append(lyric.mid(n, 2));
                ++n;
            } else {
                units.append(QString(lyric[n]));
            }
            continue;
        }
        const qsizetype close = lyric.indexOf(QLatin1Char(']'), n + 1);
        if (close < 0)
            return std::nullopt;
        // "[]" gives an empty unit that still uses up a duration value. A "[" inside a group is
        // plain text: "[a[b]" gives "a[b".
        units.append(lyric.mid(n + 1, close - n - 1));
        n = close;
    }
    return units;
}

}  // namespace album
