#pragma once

#include <vector>

namespace album::sample {

// The sample tune: 16 bars of 4 beats at 120 beats a minute (32 seconds), a
// melody over one bass note a bar. The lyrics and the karaoke script of the
// sample follow its phrases: seven phrases of two bars from second 2 on,
// after one bar of introduction, and one closing bar.
inline constexpr int kBeatsPerMinute = 120;
inline constexpr int kBeatsPerBar = 4;
inline constexpr int kBars = 16;

struct Note {
    int midi;   // MIDI note number; 0 is a rest
    int beats;
};

std::vector<Note> sampleMelody();
std::vector<Note> sampleBass();

double noteFrequency(int midi);

// The sound of the tune at `sampleRate`, mono samples between -1 and 1.
std::vector<float> renderSampleTune(int sampleRate);

}  // namespace album::sample
