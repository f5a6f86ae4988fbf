/*
 * Builds sound in float buffers by adding decaying harmonics to them, and supplies the noise
 * filter, fades and level control that finish a sound. Plucks are summed into what the wave
 * already holds, so they can overlap and be added in any order. Sums may pass 1 along the way,
 * which is why normalize belongs after the last layer. BandPass keeps state between samples, while
 * the other functions work only on the wave they are given.
 */
#include "audio/Synth.h"

#include <algorithm>
#include <cmath>

#include "core/Vec2.h"

namespace assetgen {

Wave silence(float seconds) {
    Wave w;
    w.samples.assign(static_cast<std::size_t>(seconds * static_cast<float>(kSampleRate)), 0.0f);
    return w;
}

// `start` must not be negative, and with `wrap` the wave must not be empty, since positions are
// taken modulo its length. A tail longer than the loop simply laps it again.
void addPluck(Wave& wave, float start, const Pluck& p, bool wrap) {
    constexpr int kPartials = 6;
    constexpr double kSlideSeconds = 0.4;
    const double dt = 1.0 / kSampleRate;
    const auto total = static_cast<long>(wave.samples.size());
    const long first = static_cast<long>(start * static_cast<float>(kSampleRate));
    // Until the fundamental has fallen below a thousandth.
    const long length = static_cast<long>(6.9 * p.decay * kSampleRate);
    // Each harmonic is a rotating phasor with its own exponential fall.
    double re[kPartials], im[kPartials], env[kPartials], fall[kPartials], freq[kPartials];
    for (int k = 0; k < kPartials; ++k) {
        const double n = k + 1.0;
        freq[k] = p.frequency * n * (1.0 + 0.0008 * n * n);  // slightly stretched, as on a real string
        re[k] = 1.0;
        im[k] = 0.0;
        // Brightness leaves the fundamental alone: the second harmonic weighs 2^-1.3 = 0.41 times
        // brightness.
        env[k] = std::pow(n, -1.3) * (k == 0 ? 1.0 : p.brightness);
        // Loss per sample. The second harmonic decays 1 + 0.7 * 3 = 3.1 times as fast as the
        // fundamental.
        fall[k] = std::exp(-dt * (1.0 + 0.7 * (n * n - 1.0)) / p.decay);
    }
    double rotC[kPartials] = {}, rotS[kPartials] = {};
    for (long i = 0; i < length; ++i) {
        long at = first + i;
        if (at >= total) {
            if (!wrap) {
                break;
            }
            at %= total;
        }
        const double t = static_cast<double>(i) * dt;
        // Sines and cosines are costly, so the rotation is refreshed only while the slide lasts.
        // At 0.4 s about 0.3% of the bend is left and the last values stay in use. The first pass
        // always fills them.
        if (t < kSlideSeconds) {
            const double bend = 1.0 - p.slide * std::exp(-t / 0.07);
            for (int k = 0; k < kPartials; ++k) {
                rotC[k] = std::cos(kTau * freq[k] * bend * dt);
                rotS[k] = std::sin(kTau * freq[k] * bend * dt);
            }
        }
        double sum = 0.0;
        for (int k = 0; k < kPartials; ++k) {
            // Held apart because the next line still needs the old re[k].
            const double r = re[k] * rotC[k] - im[k] * rotS[k];
            im[k] = re[k] * rotS[k] + im[k] * rotC[k];
            re[k] = r;
            sum += env[k] * im[k];
            env[k] *= fall[k];
        }
        // Repeated rotation lets rounding errors build up, so each phasor is brought back to unit
        // length every 1024 samples.
        if ((i & 1023) == 0) {
            for (int k = 0; k < kPartials; ++k) {
                const double len = std::sqrt(re[k] * re[k] + im[k] * im[k]);
                re[k] /= len;
                im[k] /= len;
            }
        }
        const double attack = std::min(1.0, t / 0.003);
        wave.samples[static_cast<std::size_t>(at)] += static_cast<float>(p.gain * attack * sum);
    }
}

// Call once per sample, in order, with q above zero; a larger q narrows the band. Each update uses
// the value just computed, so the three steps cannot be swapped.
float BandPass::process(float input, float centreHz, float q) {
    const float f = 2.0f * std::sin(kPi * std::min(centreHz, 8000.0f) / static_cast<float>(kSampleRate));
    const float high = input - low_ - band_ / q;
    band_ += f * high;
    low_ += f * band_;
    return band_;
}

void normalize(Wave& wave, float peak) {
    float loudest = 0.0f;
    for (const float s : wave.samples) {
        loudest = std::max(loudest, std::fabs(s));
    }
    // A silent or empty wave is left as it is, which avoids dividing by zero.
    if (loudest > 0.0f) {
        for (float& s : wave.samples) {
            s *= peak / loudest;
        }
    }
}

void fadeEdges(Wave& wave, float inSeconds, float outSeconds) {
    const auto n = wave.samples.size();
    const auto in = static_cast<std::size_t>(inSeconds * static_cast<float>(kSampleRate));
    const auto out = static_cast<std::size_t>(outSeconds * static_cast<float>(kSampleRate));
    // The first sample becomes exactly 0. A fade of zero samples skips the loop and its division,
    // and min() keeps a long fade inside a short wave.
    for (std::size_t i = 0; i < std::min(in, n); ++i) {
        wave.samples[i] *= static_cast<float>(i) / static_cast<float>(in);
    }
    for (std::size_t i = 0; i < std::min(out, n); ++i) {
        wave.samples[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
    }
}

}  // namespace assetgen
