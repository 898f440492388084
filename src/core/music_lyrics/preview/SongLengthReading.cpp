/*
 * Turns a SongReadError from the probe into a returned message; other exceptions still reach the
 * caller.
 */
#include "core/music_lyrics/preview/SongLengthReading.h"

#include "core/music_lyrics/import/SongProbe.h"

namespace album {

SongLengthReading ReadSongLength(const QString &path)
{
    try {
        return {ProbeSongLength(path), {}};
    } catch (const SongReadError &error) {
        return {0, error.text()};
    }
}

}  // namespace album
