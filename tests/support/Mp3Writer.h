#pragma once

#include <QString>

namespace album::test {

// What WriteMp3 encodes: `seconds` of a 440 Hz tone (or silence) in mono.
struct Mp3Spec {
    double seconds = 1.0;
    int sampleRate = 44100;
    int bitRate = 64000;
    bool silence = false;
    // The Xing/LAME header that states the length; without it the length
    // can only be found by decoding.
    bool lengthHeader = true;
};

// Encodes a real MP3 file at `path` with libmp3lame; fails the test on error.
void WriteMp3(const QString &path, const Mp3Spec &spec);

// The samples of `seconds` at `sampleRate` in milliseconds, as the decoder
// counts them.
qint64 SamplesMilliseconds(double seconds, int sampleRate);

}  // namespace album::test
