#pragma once

#include <cstdint>

#include "audio/Wave.h"
#include "core/Rng.h"

namespace assetgen {

// Blank sound of the given length.
Wave silence(float seconds);

// A plucked silk string (guzheng-like): harmonics that die away faster the
// higher they are, and an optional slide up into the note.
struct Pluck {
    float frequency = 440.0f;
    float gain = 0.5f;
    float decay = 1.2f;      // seconds for the fundamental to fall to ~1/e
    float brightness = 1.0f; // weight of the upper harmonics
    float slide = 0.0f;      // start this fraction below pitch, gliding up
};
// Adds a pluck starting at `start` seconds; with `wrap` the tail that runs
// past the end continues from the beginning (for loops).
void addPluck(Wave& wave, float start, const Pluck& pluck, bool wrap = false);

// Two-pole state-variable filter, band-pass output.
class BandPass {
public:
    float process(float input, float centreHz, float q);

private:
    float low_ = 0.0f;
    float band_ = 0.0f;
};

// Scales so the loudest sample reaches `peak`.
void normalize(Wave& wave, float peak);
// Short linear fades so no sound starts or stops with a click.
void fadeEdges(Wave& wave, float inSeconds, float outSeconds);

}  // namespace assetgen
