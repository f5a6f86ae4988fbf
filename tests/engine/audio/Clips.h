#pragma once
// Clips made in code, in the mixer's format, with sample values easy to check in mixed output.
#include <cmath>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"

namespace wl::testsupport {

inline std::shared_ptr<AudioClip> MakeClip(int frames, float (*value)(int frame)) {
  std::vector<float> s;
  for (int i = 0; i < frames; ++i) s.insert(s.end(), {value(i), value(i)});
  return std::make_shared<AudioClip>("test", std::move(s));
}

// Every frame 0.25, so voices summing show as multiples of it.
inline std::shared_ptr<AudioClip> Constant(int frames = Audio::kSampleRate) {
  return MakeClip(frames, [](int) { return 0.25f; });
}

// Frame i holds i / 1000, so the output tells which frame was read.
inline std::shared_ptr<AudioClip> Ramp(int frames) {
  return MakeClip(frames, [](int i) { return i / 1000.0f; });
}

constexpr float kToneHz = 441;
inline std::shared_ptr<AudioClip> Tone(int frames = Audio::kSampleRate) {
  return MakeClip(frames, [](int i) { return 0.5f * std::sin(2 * kPi * kToneHz * i / Audio::kSampleRate); });
}

// Rising zero crossings of the left channel per second.
inline float Frequency(const std::vector<float>& stereo) {
  int crossings = 0;
  for (size_t i = 2; i < stereo.size(); i += 2)
    if (stereo[i - 2] < 0 && stereo[i] >= 0) ++crossings;
  return crossings / (static_cast<float>(stereo.size() / 2) / Audio::kSampleRate);
}

}  // namespace wl::testsupport
