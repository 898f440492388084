/*
 * Keeps a short tune as note lists and renders it to mono sound. renderSampleTune makes a silent
 * buffer for all bars, and addVoice then adds melody and bass into it, with pitches from
 * noteFrequency. Notes carry no start times, so each begins where the previous one ends, and both
 * lists have to total 64 beats to stay together.
 */
#include "SampleMelody.h"

#include <cmath>
#include <numbers>

namespace album::sample {

std::vector<Note> sampleMelody()
{
    return {
        {0, 4},                                  // introduction
        {64, 1}, {67, 1}, {69, 2}, {67, 1}, {64, 1}, {62, 2},  // 春风轻轻吹过
        {60, 1}, {62, 1}, {64, 1}, {67, 1}, {69, 3}, {67, 1},  // 小河弯弯流淌
        {64, 1}, {62, 1}, {60, 2}, {62, 1}, {64, 1}, {67, 2},  // 我在桥边等你
        {64, 2}, {62, 2}, {60, 4},                             // 月光亮
        {67, 1}, {69, 1}, {72, 2}, {69, 1}, {67, 1}, {64, 2},  // 星星眨着眼睛
        {62, 1}, {64, 1}, {67, 1}, {69, 1}, {67, 4},           // 一起唱首歌
        {64, 1}, {67, 1}, {62, 2}, {60, 1}, {62, 1}, {64, 2},  // 明天会更美好
        {60, 4},                                               // close
    };
}

std::vector<Note> sampleBass()
{
    // One root for each bar; with fewer values the array would be filled up with 0, which plays as
    // a rest.
    const int roots[kBars] = {48, 48, 43, 48, 41, 48, 43, 43, 48, 41, 45, 41, 43, 45, 43, 48};
    std::vector<Note> bass;
    for (int root : roots)
        bass.push_back({root, kBeatsPerBar});
    return bass;
}

double noteFrequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

namespace {

// Adds one voice: sine notes with a short attack and a gentle decay, and a
// little of the octave above for colour.
void addVoice(std::vector<float> &out, const std::vector<Note> &notes, int sampleRate, double level)
{
    const double beatSeconds = 60.0 / kBeatsPerMinute;
    std::size_t start = 0;
    for (const Note &note : notes) {
        const auto length = static_cast<std::size_t>(note.beats * beatSeconds * sampleRate);
        if (note.midi > 0) {
            const double frequency = noteFrequency(note.midi);
            const double attack = 0.01 * sampleRate;
            const double release = 0.05 * sampleRate;
            for (std::size_t n = 0; n < length && start + n < out.size(); ++n) {
                const double t = double(n) / sampleRate;
                double envelope = std::exp(-1.6 * t);
                // Fades of 10 ms in and 50 ms out avoid clicks at the note's ends; at 44100 Hz
                // they take 441 and 2205 samples.
                envelope *= std::min(1.0, n / attack);
                envelope *= std::min(1.0, (length - n) / release);
                const double phase = 2.0 * std::numbers::pi * frequency * t;
                out[start + n] += float(level * envelope * (std::sin(phase) + 0.25 * std::sin(2.0 * phase)));
            }
        }
        // Rests advance the position too, which is how they become silence.
        start += length;
    }
}

}  // namespace

std::vector<float> renderSampleTune(int sampleRate)
{
    const double seconds = double(kBars * kBeatsPerBar) * 60.0 / kBeatsPerMinute;
    std::vector<float> out(static_cast<std::size_t>(seconds * sampleRate), 0.0f);
    // An octave tone of 0.25 raises a voice's peak to at most 1.25 times its level, so both
    // together stay below (0.45 + 0.2) * 1.25 = 0.8125 and cannot clip.
    addVoice(out, sampleMelody(), sampleRate, 0.45);
    addVoice(out, sampleBass(), sampleRate, 0.2);
    return out;
}

}  // namespace album::sample
