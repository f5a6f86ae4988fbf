// A calm 32 s loop: guzheng-like plucks on the C gong pentatonic over a soft
// drone. Every note tail and echo wraps round to the start, and the drone
// fits a whole number of cycles, so the end joins the beginning seamlessly.
#include <cmath>
#include <vector>

#include "audio/SoundEffects.h"
#include "audio/Synth.h"
#include "core/Vec2.h"

namespace assetgen {

namespace {

constexpr float kBeat = 0.5f;   // 120 beats a minute, 4 beats a bar, 16 bars
constexpr int kBars = 16;

// Scale degree (0 = C4) to frequency, five notes an octave.
float degree(int d) {
    static const int semitones[5] = {0, 2, 4, 7, 9};
    const int octave = d >= 0 ? d / 5 : (d - 4) / 5;
    const int step = d - octave * 5;
    return 261.63f * std::pow(2.0f, static_cast<float>(octave) + static_cast<float>(semitones[step]) / 12.0f);
}

// Rhythms of one bar, in eighths; 0 is a rest.
const std::vector<std::vector<int>> kRhythms{
    {2, 2, 1, 1, 2}, {3, 1, 2, 2}, {1, 1, 2, 4}, {2, 1, 1, 2, 0, 2}, {4, 2, 2}, {2, 2, 2, 2}};

// Snaps a frequency so it completes whole cycles over the loop.
float loopable(float hz) { return std::round(hz * kMusicSeconds) / kMusicSeconds; }

void melody(Wave& w) {
    Rng rng(2024u);
    int d = 5;
    for (int bar = 0; bar < kBars; ++bar) {
        const float barStart = static_cast<float>(bar) * 4.0f * kBeat;
        const bool phraseEnd = bar % 4 == 3;
        if (bar % 8 == 0) {
            // A quick upward sweep across the strings opens each half.
            for (int g = 0; g < 5; ++g) {
                addPluck(w, barStart + 0.045f * static_cast<float>(g), Pluck{degree(g), 0.12f, 0.5f, 0.9f, 0.0f}, true);
            }
        }
        const std::vector<int>& rhythm = phraseEnd ? kRhythms[4] : kRhythms[static_cast<std::size_t>(rng.below(static_cast<int>(kRhythms.size())))];
        float t = barStart + (bar % 8 == 0 ? kBeat : 0.0f);
        for (std::size_t n = 0; n < rhythm.size() && t < barStart + 4.0f * kBeat; ++n) {
            const int eighths = rhythm[n];
            if (eighths == 0) {
                t += kBeat * 0.5f;
                continue;
            }
            d += rng.below(5) - 2;
            d = d < 2 ? 2 + rng.below(2) : (d > 11 ? 11 - rng.below(2) : d);
            if (phraseEnd && n + 1 == rhythm.size()) {
                d = bar == kBars - 1 ? 5 : 9;  // rest on the tonic, or on the fifth mid-way
            }
            const float slide = rng.unit() < 0.25f ? 0.035f : 0.0f;
            addPluck(w, t, Pluck{degree(d), 0.32f, 0.35f + 0.12f * static_cast<float>(eighths), 1.0f, slide}, true);
            t += kBeat * 0.5f * static_cast<float>(eighths);
        }
    }
}

void bass(Wave& w) {
    const int roots[4] = {-5, -7, -8, -5};  // C3, A2, G2, C3
    for (int bar = 0; bar < kBars; ++bar) {
        const float start = static_cast<float>(bar) * 4.0f * kBeat;
        const int root = roots[(bar / 2) % 4];
        addPluck(w, start, Pluck{degree(root), 0.3f, 1.1f, 0.6f, 0.0f}, true);
        addPluck(w, start + 2.0f * kBeat, Pluck{degree(root + 3), 0.16f, 0.8f, 0.5f, 0.0f}, true);
    }
}

void drone(Wave& w) {
    const float low = loopable(65.41f), fifth = loopable(98.0f), swell = 2.0f / kMusicSeconds;
    for (std::size_t i = 0; i < w.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double breathe = 0.65 + 0.35 * std::sin(kTau * swell * t);
        w.samples[i] += static_cast<float>(breathe * (0.09 * std::sin(kTau * low * t) + 0.05 * std::sin(kTau * fifth * t) +
                                                     0.02 * std::sin(kTau * 2.0 * fifth * t)));
    }
}

// Two echoes that wrap round the loop like everything else.
void echo(Wave& w) {
    const std::vector<float> dry = w.samples;
    const std::size_t n = dry.size();
    for (const auto& [delay, gain] : {std::pair{0.375f, 0.28f}, std::pair{0.75f, 0.14f}}) {
        const auto d = static_cast<std::size_t>(delay * kSampleRate);
        for (std::size_t i = 0; i < n; ++i) {
            w.samples[i] += gain * dry[(i + n - d) % n];
        }
    }
}

}  // namespace

Wave backgroundMusic() {
    Wave w = silence(kMusicSeconds);
    melody(w);
    bass(w);
    echo(w);
    drone(w);
    normalize(w, 0.6f);
    return w;
}

}  // namespace assetgen
