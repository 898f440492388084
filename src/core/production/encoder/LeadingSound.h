#pragma once

#include <QString>

namespace album {

// Sound of a fixed length that plays before the songs (the opening video's
// own sound): the file's first sound stream, cut at the length or padded
// with silence to it; all silence when the file has no sound.
struct LeadingSound {
    QString path;
    long long frames = 0;  // album frames, 25 per second; 0: none

    bool isSet() const { return frames > 0; }
    // The length in samples at `sampleRate`.
    long long samples(int sampleRate) const { return frames * sampleRate / 25; }
};

}  // namespace album
