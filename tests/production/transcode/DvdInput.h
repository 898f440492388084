#pragma once

// Short DVD albums for the converter tests: MPEG-2 program streams as the
// DVD encoder writes them (PAL or NTSC pictures, AC-3 or MP2 sound, the DVD
// navigation packets), made with the ffmpeg program.

#include <QString>

namespace album::test {

struct DvdInput {
    bool ntsc = false;         // 720x480 at 30000/1001 instead of 720x576 at 25
    bool mp2 = false;          // MP2 sound instead of AC-3
    bool withSound = true;
    bool withPictures = true;
    double seconds = 3;
    double soundDelay = 0;     // the sound starts this late, silent before
};

// Writes `input` to `path`; empty on success, else ffmpeg's complaint.
QString writeDvdInput(const QString &path, const DvdInput &input);

// The loudest sample between `from` and `to` seconds of a file's sound, in
// dB (-91 for silence), as ffmpeg's volume detector measures it; not a
// number when it could not be measured.
double loudestSound(const QString &path, double from, double to);

}  // namespace album::test
