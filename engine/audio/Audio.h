#pragma once
// The sound output: one device fed by the engine's own mixer, a master volume and a mute switch.
// Without a device (headless runs, or none available) sources keep their bookkeeping and the
// game runs silently.
#include <vector>

namespace wl {

class Audio {
 public:
  static constexpr int kSampleRate = 48000;

  // Opens the output device unless headless. A missing device logs one warning and is not fatal.
  static void Init(bool headless);
  static void Shutdown();
  static bool deviceOpen();

  static void SetMasterVolume(float volume);  // 0..1
  static float masterVolume();
  // The window mutes while it has no focus.
  static void SetMuted(bool muted);
  static bool muted();

  // Voices sounding now, over all sources (one-shots count one each).
  static int playingVoiceCount();

  // Runs the mixer offline for `frames` frames and returns them as interleaved stereo; voices
  // advance exactly as they would on a device. For tests and headless checks.
  static std::vector<float> MixForTest(int frames);
};

}  // namespace wl
