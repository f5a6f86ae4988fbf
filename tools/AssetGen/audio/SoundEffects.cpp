// Short effects: a woodblock click, a blade whoosh, a bowstring twang, a
// casting shimmer, a rising level-up arpeggio and a two-note pickup chime.
#include "audio/SoundEffects.h"

#include <cmath>

#include "audio/Synth.h"
#include "core/Vec2.h"

namespace assetgen {

namespace {

float at(std::size_t i) { return static_cast<float>(i) / static_cast<float>(kSampleRate); }

}  // namespace

// Two decaying tones carry the knock, and a noise burst with a 2 ms time constant gives the first
// contact. The 1750 Hz tone dies faster than the 920 Hz one (10 ms against 22 ms), so the click
// darkens as it fades.
Wave clickSound() {
    Wave w = silence(0.09f);
    Rng rng(1u);
    for (std::size_t i = 0; i < w.samples.size(); ++i) {
        const float t = at(i);
        w.samples[i] = 0.7f * std::sin(kTau * 1750.0f * t) * std::exp(-t / 0.010f) +
                       0.5f * std::sin(kTau * 920.0f * t) * std::exp(-t / 0.022f) +
                       0.3f * rng.range(-1.0f, 1.0f) * std::exp(-t / 0.002f);
    }
    // Fading comes before normalising because a fade may lower the loudest sample; in this order
    // the final peak is exactly 0.8.
    fadeEdges(w, 0.0005f, 0.01f);
    normalize(w, 0.8f);
    return w;
}

Wave swingSound() {
    Wave w = silence(0.34f);
    Rng rng(2u);
    // The filter remembers its last outputs, so one instance has to run through the whole loop in
    // sample order.
    BandPass air;
    for (std::size_t i = 0; i < w.samples.size(); ++i) {
        // Progress from 0 to just under 1. The divisor must match the length given to silence(),
        // or the sweep ends early or is cut off.
        const float k = at(i) / 0.34f;
        // The pitch of the air rises as the blade speeds up, then falls away.
        const float centre = 500.0f + 2600.0f * std::sin(k * kPi) * std::sin(k * kPi);
        // The same squared sine drives loudness and pitch: at k = 0.25 it is 0.5, giving half
        // volume and a centre of 1800 Hz.
        const float body = std::pow(std::sin(k * kPi), 2.0f);
        w.samples[i] = air.process(rng.range(-1.0f, 1.0f), centre, 2.5f) * body;
    }
    fadeEdges(w, 0.002f, 0.02f);
    normalize(w, 0.75f);
    return w;
}

Wave bowSound() {
    Wave w = silence(0.5f);
    // This pluck would ring for 6.9 * 0.09 = 0.62 s, longer than the wave. Without wrap, addPluck
    // stops at the end and the closing fade hides the cut.
    addPluck(w, 0.0f, Pluck{196.0f, 0.6f, 0.09f, 1.4f, 0.0f});
    addPluck(w, 0.0f, Pluck{98.0f, 0.5f, 0.06f, 0.3f, 0.0f});
    Rng rng(3u);
    BandPass snap;
    for (std::size_t i = 0; i < w.samples.size(); ++i) {
        const float t = at(i);
        w.samples[i] += 0.6f * snap.process(rng.range(-1.0f, 1.0f), 3200.0f, 1.5f) * std::exp(-t / 0.015f);
    }
    fadeEdges(w, 0.0005f, 0.05f);
    normalize(w, 0.8f);
    return w;
}

Wave castSound() {
    Wave w = silence(0.9f);
    const float notes[] = {1046.5f, 1318.5f, 1568.0f, 1760.0f, 2093.0f};
    for (int n = 0; n < 5; ++n) {
        const float start = 0.05f * static_cast<float>(n);
        for (std::size_t i = static_cast<std::size_t>(start * kSampleRate); i < w.samples.size(); ++i) {
            const float t = at(i) - start;
            const float swell = std::min(1.0f, t / 0.08f) * std::exp(-t / 0.35f);
            const float tremolo = 0.75f + 0.25f * std::sin(kTau * 9.0f * t);
            // The glide sits inside the phase, so the pitch heard is its derivative, notes[n] * (1
            // + 0.04 t): 2% sharp after half a second, not 1%.
            w.samples[i] += 0.2f * swell * tremolo * std::sin(kTau * notes[n] * (1.0f + 0.02f * t) * t);
        }
    }
    Rng rng(4u);
    BandPass sparkle;
    for (std::size_t i = 0; i < w.samples.size(); ++i) {
        const float t = at(i);
        w.samples[i] += 0.25f * sparkle.process(rng.range(-1.0f, 1.0f), 6000.0f, 3.0f) * std::exp(-t / 0.3f);
    }
    fadeEdges(w, 0.004f, 0.1f);
    normalize(w, 0.7f);
    return w;
}

Wave levelUpSound() {
    Wave w = silence(1.6f);
    // C major pentatonic, climbing an octave and a half.
    const float notes[] = {523.25f, 587.33f, 659.26f, 783.99f, 880.0f, 1046.5f, 1174.7f, 1318.5f};
    // The bound must match the length of notes. The last note starts at 7 * 0.075 = 0.525 s,
    // leaving a short gap before the chord at 0.65 s.
    for (int n = 0; n < 8; ++n) {
        addPluck(w, 0.075f * static_cast<float>(n), Pluck{notes[n], 0.35f, 0.35f, 0.9f, 0.0f});
    }
    for (const float f : {1046.5f, 1318.5f, 1568.0f}) {
        addPluck(w, 0.65f, Pluck{f, 0.3f, 0.6f, 0.5f, 0.0f});
    }
    fadeEdges(w, 0.001f, 0.2f);
    normalize(w, 0.8f);
    return w;
}

Wave pickupSound() {
    Wave w = silence(0.32f);
    // A fifth upward, quick and bright, so it reads under the fight.
    addPluck(w, 0.0f, Pluck{1318.5f, 0.3f, 0.12f, 0.7f, 0.0f});
    // Starts while the first note still rings. Both tails outlast the 0.32 s wave, so the fade
    // below is needed to end without a click.
    addPluck(w, 0.06f, Pluck{1975.5f, 0.3f, 0.18f, 0.7f, 0.0f});
    fadeEdges(w, 0.001f, 0.05f);
    normalize(w, 0.7f);
    return w;
}

}  // namespace assetgen
