/*
 * Composes a tune by adding fading sine tones into one buffer of samples. composeTune() walks
 * through the beats and picks the pitches, and play() mixes each note in, wrapping what runs past
 * the end. The random numbers are seeded with the tune's number, so a number gives the same tune
 * in every run.
 */
#include "demo-clips/Tune.h"

#include "demo-clips/Clip.h"

#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace fenniq::demo {
namespace {

struct Note {
    double start; ///< In seconds.
    int pitch;    ///< In semitones above the A of 220 Hz.
    double volume;
    double attack; ///< In seconds.
    double length;
};

void play(std::vector<float> &samples, const Note &note)
{
    // Radians per second: pitch 12 doubles 220 Hz to 440 Hz.
    const double frequency = 2 * std::numbers::pi * 220 * std::exp2(note.pitch / 12.0);
    for (size_t i = 0; i < size_t(note.length * tuneSampleRate); ++i) {
        const double time = double(i) / tuneSampleRate;
        const double left = 1 - time / note.length;
        const double tone = std::sin(frequency * time) + 0.25 * left * left * std::sin(2 * frequency * time);
        // The cube reaches zero just as the note ends, so it stops without a click. A note at
        // 19.375 s that lasts 2.4 s wraps into the first 1.775 s.
        samples[(size_t(note.start * tuneSampleRate) + i) % samples.size()] +=
            float(note.volume * std::min(1.0, time / note.attack) * left * left * left * tone);
    }
}

} // namespace

QByteArray composeTune(int number)
{
    constexpr std::array scale{0, 2, 4, 7, 9, 12, 14, 16}; // Pentatonic: no two notes clash.
    constexpr std::array roots{0, -3, -7, -5};
    constexpr int beats = 32;
    constexpr double beat = double(Clip::seconds) / beats;

    // At most four chord notes and four melody notes overlap, so the sum stays within 8 * 0.07 *
    // 1.25 = 0.7 of full scale.
    std::vector<float> samples(Clip::seconds * tuneSampleRate);
    std::mt19937 random(quint32(number) + 1);
    const int key = number % 5 - 1;
    int step = 3;
    for (int i = 0; i < beats; ++i) {
        if (i % 8 == 0) {
            // A root and its fifth every 5 s, each 7.5 s long, so that one chord fades under the
            // next.
            for (const int interval : {0, 7})
                play(samples, {i * beat, key + roots[size_t(i / 8)] + interval, 0.07, 1.0, 12 * beat});
        }
        step = std::clamp(step + int(random() % 5) - 2, 0, int(scale.size()) - 1);
        if (i % 4 == 0 || random() % 3 > 0)
            play(samples, {i * beat, key + 12 + scale[size_t(step)], 0.07, 0.012, 2.4});
    }
    return {reinterpret_cast<const char *>(samples.data()), qsizetype(samples.size() * sizeof(float))};
}

} // namespace fenniq::demo
